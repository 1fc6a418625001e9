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

// The address that agrees with a row's prefix in all but its last character,
// that last one changed to a character that begins no row's prefix there.
std::string NearMiss(const std::string& prefix) {
  const std::string head = prefix.substr(0, prefix.size() - 1);
  for (char c : std::string("0123456789.")) {
    const std::string address = head + c + "7.7";
    bool beginsARow = false;
    for (const ProviderRow& row : ProviderRows()) {
      const std::string other = row.prefix;
      if (address.compare(0, other.size(), other) == 0) beginsARow = true;
    }
    if (!beginsARow) return address;
  }
  return std::string();
}

// An address one character beside a prefix is no address of that provider:
// every character of a prefix counts.
TEST(ProviderTags, NeedTheWholePrefixOfEveryRow) {
  for (const ProviderRow& row : ProviderRows()) {
    SCOPED_TRACE(row.prefix);
    const std::string address = NearMiss(row.prefix);
    ASSERT_FALSE(address.empty()) << "no near miss beside this prefix";
    EXPECT_EQ("", ProviderTags(address)) << address;
    EXPECT_EQ(row.tag, ProviderTags(std::string(row.prefix) + "1.2")) << "the prefix itself";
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
