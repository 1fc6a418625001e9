#include <windows.h>
// After windows.h, which it builds on.
#include <winsock.h>

#include <cstring>

#include "probes/devices/network.h"

namespace corvane {
namespace {

constexpr WORD kSocketsVersion = 0x0101;
constexpr int kHostNameSize = 64;

// Every address of the local host's entry, in the entry's order.
std::vector<std::string> LocalHostAddresses() {
  char name[kHostNameSize + 1] = {};  // one more byte keeps a full-length name terminated
  gethostname(name, kHostNameSize);
  const hostent* host = gethostbyname(name);
  std::vector<std::string> addresses;
  if (!host || host->h_addrtype != AF_INET) return addresses;
  for (char** entry = host->h_addr_list; *entry; ++entry) {
    in_addr address;
    std::memcpy(&address, *entry, sizeof address);
    if (const char* dotted = inet_ntoa(address)) addresses.push_back(dotted);
  }
  return addresses;
}

}  // namespace

std::string GetIPAddress() {
  WSADATA data;
  if (WSAStartup(kSocketsVersion, &data) != 0) return std::string();
  const std::string address = LastAddress(LocalHostAddresses());
  WSACleanup();
  return address;
}

}  // namespace corvane
