// Proves the chain end to end: the harness's Windows personality reaches the
// program through GetVersionEx, and a registry fixture is imported before it runs.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Two tests check the harness from inside the program: one compares GetVersionExA output with the
// table row named by CORVANE_WINE_VERSION, the other reads a registry value that must already be
// imported.
struct Personality {
  const char* name;
  DWORD major, minor, platform;
  const char* servicePack;  // nullptr: not checked
};

// Rows for 9x personalities leave servicePack null, so only NT rows compare szCSDVersion.
constexpr Personality kPersonalities[] = {
    {"win95", 4, 0, VER_PLATFORM_WIN32_WINDOWS, nullptr},
    {"win98", 4, 10, VER_PLATFORM_WIN32_WINDOWS, nullptr},
    {"winme", 4, 90, VER_PLATFORM_WIN32_WINDOWS, nullptr},
    {"nt40", 4, 0, VER_PLATFORM_WIN32_NT, "Service Pack 6a"},
    {"win2k", 5, 0, VER_PLATFORM_WIN32_NT, "Service Pack 4"},
};

// Returns null when the variable is unset or matches no row name exactly, case included.
const Personality* ExpectedPersonality() {
  const char* name = std::getenv("CORVANE_WINE_VERSION");
  if (!name) return nullptr;
  for (const Personality& p : kPersonalities)
    if (std::string(name) == p.name) return &p;
  return nullptr;
}

TEST(Harness, ShowsThePersonalityItWasAskedFor) {
  const Personality* expected = ExpectedPersonality();
  // ASSERT ends the test here, so expected is never dereferenced as null.
  ASSERT_NE(nullptr, expected) << "CORVANE_WINE_VERSION names no known personality";
  SCOPED_TRACE(expected->name);

  OSVERSIONINFOA info;
  ZeroMemory(&info, sizeof info);
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExA(&info));
  EXPECT_EQ(expected->major, info.dwMajorVersion);
  EXPECT_EQ(expected->minor, info.dwMinorVersion);
  EXPECT_EQ(expected->platform, info.dwPlatformId);
  if (expected->servicePack) {
    EXPECT_STREQ(expected->servicePack, info.szCSDVersion);
  }
}

TEST(Harness, ImportsRegistryFixturesBeforeTheProgramRuns) {
  HKEY key = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Corvane Test\\Smoke", 0,
                                         KEY_READ, &key));
  // Zero-filling keeps text terminated when the stored value lacks a terminator; size is in-out,
  // capacity before and bytes written after.
  char text[64] = {};
  DWORD size = sizeof text;
  DWORD type = 0;
  EXPECT_EQ(ERROR_SUCCESS,
            RegQueryValueExA(key, "Greeting", nullptr, &type, reinterpret_cast<BYTE*>(text), &size));
  // Closed before the checks; the EXPECTs above never return early, so an opened handle is always
  // released.
  RegCloseKey(key);
  EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
  EXPECT_STREQ("imported by the harness", text);
}

}  // namespace
