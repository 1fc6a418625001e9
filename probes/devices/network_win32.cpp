#include <windows.h>
// After windows.h, which it builds on.
#include <winsock.h>

#include <cstring>

#include "system/late_bound.h"
#include "probes/devices/device_libraries.h"
#include "probes/devices/network.h"

namespace corvane {
namespace {

constexpr WORD kSocketsVersion = 0x0101;
constexpr int kHostNameSize = 64;

// The sockets library's functions, bound when the address is first asked for.
struct SocketFunctions {
  template <class Function>
  static Function Bind(const char* name) {
    return LateBound<Function>(kSocketsLibrary, name);
  }
  decltype(&WSAStartup) startup = Bind<decltype(&WSAStartup)>("WSAStartup");
  decltype(&WSACleanup) cleanup = Bind<decltype(&WSACleanup)>("WSACleanup");
  decltype(&gethostname) hostName = Bind<decltype(&gethostname)>("gethostname");
  decltype(&gethostbyname) hostByName = Bind<decltype(&gethostbyname)>("gethostbyname");
  decltype(&inet_ntoa) dotted = Bind<decltype(&inet_ntoa)>("inet_ntoa");

  bool Complete() const { return startup && cleanup && hostName && hostByName && dotted; }
};

// Every address of the local host's entry, in the entry's order.
std::vector<std::string> LocalHostAddresses(const SocketFunctions& sockets) {
  char name[kHostNameSize + 1] = {};  // one more byte keeps a full-length name terminated
  sockets.hostName(name, kHostNameSize);
  const hostent* host = sockets.hostByName(name);
  std::vector<std::string> addresses;
  if (!host || host->h_addrtype != AF_INET) return addresses;
  for (char** entry = host->h_addr_list; *entry; ++entry) {
    in_addr address;
    std::memcpy(&address, *entry, sizeof address);
    if (const char* dotted = sockets.dotted(address)) addresses.push_back(dotted);
  }
  return addresses;
}

}  // namespace

std::string GetIPAddress() {
  const SocketFunctions sockets;
  WSADATA data;
  if (!sockets.Complete() || sockets.startup(kSocketsVersion, &data) != 0) return std::string();
  const std::string address = LastAddress(LocalHostAddresses(sockets));
  sockets.cleanup();
  return address;
}

}  // namespace corvane
