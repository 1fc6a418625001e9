/*
 * Tags a dotted address with guesses from a fixed table of text prefixes and picks the address
 * shown from the host entry's list.
 */
#include "probes/devices/network.h"

#include <iterator>

namespace corvane {
namespace {

// Rows are tested in table order, and every matching row appends its tag, so the order of the tags
// follows the table.
constexpr ProviderRow kProviders[] = {
    {"169", " [windows default]"},
    {"255", " [default]"},
    {"0.0", " [default]"},
    {"62.4.", " [Turboline Skynet Belgium]"},
    {"24.132.", " [Chello Amsterdam Netherlands]"},
    {"62.108.", " [A2000 Netherlands]"},
    {"62.158.", " [T-Online Germany]"},
    {"147.251", " [ContacTel Czech Republic]"},
    {"192.168", " [private network]"},
    {"195.114", " [Sonera Netherlands]"},
    {"206.167", " [Sherbrooke University Canada]"},
    {"212.46.", " [Chello Eindhoven Netherlands]"},
    {"212.83.", " [Chello Eindhoven Netherlands]"},
    {"212.92.", " [Chello Eindhoven Netherlands]"},
    {"212.127", " [Sonera Netherlands]"},
    {"212.187", " [Chello Eindhoven Netherlands]"},
    {"213.46.", " [Chello Amsterdam Netherlands]"},
    {"213.51.", " [@Home Internet Provider]"},
    {"213.224", " [Pandora Belgium]"},
};

bool BeginsWith(const std::string& text, const std::string& prefix) {
  // compare limits itself to the text's length, so an address shorter than a prefix never matches
  // it, and an empty address matches no row.
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::vector<ProviderRow> ProviderRows() {
  return std::vector<ProviderRow>(std::begin(kProviders), std::end(kProviders));
}

std::string ProviderTags(const std::string& address) {
  std::string tags;
  for (const ProviderRow& row : kProviders)
    if (BeginsWith(address, row.prefix)) tags += row.tag;
  return tags;
}

std::string AddressLineText(const std::string& address) { return address + ProviderTags(address); }

std::string LastAddress(const std::vector<std::string>& addresses) {
  // The emptiness check avoids calling back() on an empty list.
  return addresses.empty() ? std::string() : addresses.back();
}

}  // namespace corvane
