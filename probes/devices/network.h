#pragma once
// The address line: the host's dotted address and a guess at its network provider.

#include <string>
#include <vector>

namespace corvane {

// A row matches when the address begins with its whole prefix; the prefix's
// length is the number of characters compared.
struct ProviderRow {
  const char* prefix;
  const char* tag;
};

// The provider table, in its order.
std::vector<ProviderRow> ProviderRows();

// The tags of every provider row whose prefix begins the address (at most one matches).
std::string ProviderTags(const std::string& address);

// The address followed by its provider tags; empty when there is no address.
std::string AddressLineText(const std::string& address);

// The last of the host entry's addresses, which is the one shown; empty for none.
std::string LastAddress(const std::vector<std::string>& addresses);

// The dotted address of the local host through the version 1.1 socket layer,
// or empty text when the name lookup fails. Win32 only.
std::string GetIPAddress();

}  // namespace corvane
