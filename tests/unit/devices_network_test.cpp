#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "probes/devices/network.h"

namespace corvane {
namespace {

struct AddressCase {
  const char* address;
  const char* line;
};

// One address for every provider row, in table order, then the edges.
constexpr AddressCase kAddresses[] = {
    {"169.254.3.4", "169.254.3.4 [windows default]"},
    {"255.255.255.255", "255.255.255.255 [default]"},
    {"0.0.0.0", "0.0.0.0 [default]"},
    {"62.4.10.1", "62.4.10.1 [Turboline Skynet Belgium]"},
    {"24.132.7.8", "24.132.7.8 [Chello Amsterdam Netherlands]"},
    {"62.108.1.1", "62.108.1.1 [A2000 Netherlands]"},
    {"62.158.1.1", "62.158.1.1 [T-Online Germany]"},
    {"147.251.9.9", "147.251.9.9 [ContacTel Czech Republic]"},
    {"192.168.1.10", "192.168.1.10 [private network]"},
    {"195.114.2.3", "195.114.2.3 [Sonera Netherlands]"},
    {"206.167.4.5", "206.167.4.5 [Sherbrooke University Canada]"},
    {"212.46.1.1", "212.46.1.1 [Chello Eindhoven Netherlands]"},
    {"212.83.1.1", "212.83.1.1 [Chello Eindhoven Netherlands]"},
    {"212.92.1.1", "212.92.1.1 [Chello Eindhoven Netherlands]"},
    {"212.127.0.1", "212.127.0.1 [Sonera Netherlands]"},
    {"212.187.3.3", "212.187.3.3 [Chello Eindhoven Netherlands]"},
    {"213.46.1.1", "213.46.1.1 [Chello Amsterdam Netherlands]"},
    {"213.51.1.1", "213.51.1.1 [@Home Internet Provider]"},
    {"213.224.1.1", "213.224.1.1 [Pandora Belgium]"},
    {"169.1.2.3", "169.1.2.3 [windows default]"},  // three characters decide
    {"169", "169 [windows default]"},
    {"62.45.1.1", "62.45.1.1"},  // "62.45" is not "62.4."
    {"62.4", "62.4"},            // shorter than the prefix
    {"24.13.2.1", "24.13.2.1"},
    {"212.1.1.1", "212.1.1.1"},
    {"10.0.0.1", "10.0.0.1"},
    {"", ""},
};

TEST(AddressLineText, AppendsTheTagOfTheMatchingProvider) {
  for (const AddressCase& c : kAddresses) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(c.line, AddressLineText(c.address));
  }
}

TEST(ProviderTags, AreEmptyForAnAddressOfNoProvider) {
  EXPECT_EQ("", ProviderTags("10.0.0.1"));
  EXPECT_EQ(" [private network]", ProviderTags("192.168.0.5"));
}

TEST(LastAddress, ShowsTheLastAddressOfTheHost) {
  EXPECT_EQ("192.168.1.10", LastAddress({"10.0.0.1", "192.168.1.10"}));
  EXPECT_EQ("10.0.0.1", LastAddress({"10.0.0.1"}));
  EXPECT_EQ("", LastAddress({}));
  EXPECT_EQ("192.168.1.10 [private network]",
            AddressLineText(LastAddress({"10.0.0.1", "192.168.1.10"})));
}

}  // namespace
}  // namespace corvane
