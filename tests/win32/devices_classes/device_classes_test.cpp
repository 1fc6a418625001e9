// The device-class lookups against the registry's class keys, for both
// families. The fixtures name their class keys "01 ..." to "08 ...", so they
// come before Wine's own class keys ("{4D36E96E-...}") in enumeration order.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "probes/devices/classes/device_class.h"
#include "probes/devices/classes/display_lists.h"
#include "probes/devices/classes/input_devices.h"
#include "probes/os/version.h"
#include "tests/win32/os/scratch_registry.h"

namespace corvane {
namespace {

using Texts = std::vector<std::string>;

// One row per OS family: where its device class keys live, and which monitor class name it uses
// against the one the other family uses.
struct Family {
  bool ntFamily;
  const char* root;
  const char* monitorClass;
  const char* otherFamilysMonitorClass;
};

// Holds one row for each value of ntFamily, so the loop in ThisFamily always finds a row and its
// fallback is not reached.
constexpr Family kFamilies[] = {
    {true, "System\\CurrentControlSet\\Control\\Class", "Monitor", "Monitors"},
    {false, "System\\CurrentControlSet\\Services\\Class", "Monitors", "Monitor"},
};

const Family& ThisFamily() {
  const bool ntFamily = ReadVersionRecord().IsNtFamily();
  for (const Family& family : kFamilies)
    if (family.ntFamily == ntFamily) return family;
  return kFamilies[0];
}

// Builds a full key path under the family's class root, e.g. Under(nt, "08 Mouse\\0001") gives
// "System\\CurrentControlSet\\Control\\Class\\08 Mouse\\0001".
std::string Under(const Family& family, const std::string& path) {
  return std::string(family.root) + "\\" + path;
}

TEST(ClassLookups, MatchTheWholeNameWithItsCaseAndUseOnlyTheFirstClass) {
  const Family& family = ThisFamily();
  struct Case {
    const char* className;
    std::string expected;
  };
  // The class name must match exactly, case included. "Keyboard" gives the key under "04 Keyboard"
  // and "keyboard" the one under "01 keyboard lower case". Upper case, a prefix and a trailing
  // space find nothing and give an empty path.
  const Case kCases[] = {
      {"Keyboard", Under(family, "04 Keyboard\\0001")},
      {"keyboard", Under(family, "01 keyboard lower case\\0000")},
      {"KEYBOARD", ""},
      {"Key", ""},
      {"Keyboard ", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.className);
    EXPECT_EQ(c.expected, GetDeviceKey(c.className, ""));
  }
}

TEST(ClassLookups, RequiredValueSkipsDeviceKeysWithoutIt) {
  const Family& family = ThisFamily();
  // With no required value the result is 0001. Naming DriverDesc skips to 0000, and a value no key
  // has gives an empty path.
  EXPECT_EQ(Under(family, "08 Mouse\\0001"), GetDeviceKey("Mouse", ""));
  EXPECT_EQ(Under(family, "08 Mouse\\0000"), GetDeviceKey("Mouse", "DriverDesc"));
  EXPECT_EQ("", GetDeviceKey("Mouse", "NoSuchValue"));
}

TEST(ClassLookups, KeyboardAndMouseLinesShowTheLastDeviceKey) {
  const InputDeviceLines lines = ReadInputDeviceLines();
  EXPECT_EQ(ProbedText("Keyboard B"), lines.keyboard);
  // The last mouse key has no description: a missing value reads as empty text.
  EXPECT_EQ(ProbedText(""), lines.mouse);
}

TEST(ClassLookups, MonitorListSkipsKeysWithoutATextDescription) {
  const Family& family = ThisFamily();
  // The list is filled first to show that the call replaces its contents rather than appending to
  // them.
  Texts list = {"left from an earlier list"};
  GetMonitorList(ReadVersionRecord(), list);
  EXPECT_EQ((Texts{"Monitor A", "Monitor B"}), list);

  // GetDeviceList returns the class key it read from and fills the list with the same two
  // monitors.
  EXPECT_EQ(Under(family, std::string("06 ") + family.monitorClass),
            GetDeviceList(family.monitorClass, list));
  EXPECT_EQ((Texts{"Monitor A", "Monitor B"}), list);

  // The other family's monitor class name matches no class, so the call returns an empty path and
  // also empties the list.
  EXPECT_EQ("", GetDeviceList(family.otherFamilysMonitorClass, list));
  EXPECT_EQ(Texts{}, list);
}

TEST(ClassLookups, AdapterListComesFromTheDisplayClass) {
  Texts list = {"left from an earlier list"};
  GetAdapterList(ReadVersionRecord(), list);
  EXPECT_EQ(Texts{"Corvane Display Adapter"}, list);
}

// Keys under HARDWARE are volatile, and a registry file can only add stable
// ones, so the map's entry is made here; the adapter key comes from the fixture.
class VolatileVideoMap {
 public:
  // Opens the key with REG_OPTION_VOLATILE, so it is not kept across a restart. It stores the
  // adapter path under the device name and closes the handle at once; only created_ is kept for
  // the destructor.
  VolatileVideoMap(const char* device, const char* adapterKey) {
    created_ = RegCreateKeyExA(HKEY_LOCAL_MACHINE, kVideoMap, 0, nullptr, REG_OPTION_VOLATILE,
                               KEY_SET_VALUE, nullptr, &key_, nullptr) == ERROR_SUCCESS;
    if (created_) {
      RegSetValueExA(key_, device, 0, REG_SZ, reinterpret_cast<const BYTE*>(adapterKey),
                     static_cast<DWORD>(strlen(adapterKey) + 1));
      RegCloseKey(key_);
    }
  }
  ~VolatileVideoMap() {
    // Deletes the whole VIDEO key, and only when this object created it.
    if (created_) RegDeleteKeyA(HKEY_LOCAL_MACHINE, kVideoMap);
  }
  bool created() const { return created_; }

 private:
  static constexpr char kVideoMap[] = "HARDWARE\\DEVICEMAP\\VIDEO";
  HKEY key_ = nullptr;
  bool created_ = false;
};

TEST(Nt4Adapters, VideoDeviceMapNamesTheAdapterKey) {
  const VolatileVideoMap map(
      "\\Device\\Video0",
      "\\REGISTRY\\Machine\\System\\ControlSet001\\Services\\corvane\\Device0");
  ASSERT_TRUE(map.created());
  Texts list;
  GetAdapterList(ReadVersionRecord(), list);
  EXPECT_EQ(Texts{"Corvane VGA"}, list);
}

// Wine's own video device map cannot hold several cases at once; these are
// shown on scratch keys that mirror the paths.
TEST(Nt4Adapters, AdapterStringThatIsNotBinaryOrTooLongListsNothing) {
  // The last root matches no fixture, so even a missing tree must leave the list empty.
  for (const char* root : {"Adapter string as text", "Adapter string too long", "No such case"}) {
    SCOPED_TRACE(root);
    ScratchRegistry registry(std::string("SOFTWARE\\Corvane Test\\") + root);
    Texts list = {"left from an earlier list"};
    CollectVideoMapAdapter(registry, list);
    EXPECT_EQ(Texts{}, list);
  }
}

// Hostile video device map entries and adapter strings, each on its own
// scratch root (fixtures nt40_video_entry_*.reg and nt40_adapter_string_*.reg;
// the two 64 KB values are written by WriteLongVideoMapValues).
struct VideoMapCase {
  const char* root;
  Texts adapters;
};

// Each root is a scratch tree with its own VIDEO map and adapter key. adapters is the whole list
// expected after collection, and an empty list means nothing is reported for that case.
const VideoMapCase kVideoMapCases[] = {
    {"Video entry not text", {}},
    {"Video entry empty", {}},
    {"Video entry naming no key", {}},
    {"Video entry 300 characters long", {}},
    {"Video entry without Machine", {"Hostile VGA"}},
    {"Video entry absent", {}},
    {"Video entry 64 KB long", {}},
    {"Adapter string unterminated", {"Hostile VGA"}},
    {"Adapter string list unterminated", {"S3Trio64"}},
    {"Adapter string high-bit", {"V\xe9-N\x01"}},
    {"Adapter string empty", {""}},
    {"Adapter string absent", {}},
    {"Adapter string 64 KB long", {}},
};

// Writes exactly data.size() bytes, so a REG_SZ caller must append its own '\0'. A failed ASSERT
// here returns from this helper only, not from the calling test.
void WriteScratchValue(const std::string& key, const char* name, DWORD type,
                       const std::string& data) {
  const std::string path = "SOFTWARE\\Corvane Test\\" + key;
  HKEY opened = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0,
                                           KEY_SET_VALUE, nullptr, &opened, nullptr));
  EXPECT_EQ(ERROR_SUCCESS, RegSetValueExA(opened, name, 0, type,
                                          reinterpret_cast<const BYTE*>(data.data()),
                                          static_cast<DWORD>(data.size())));
  RegCloseKey(opened);
}

// Too large for a fixture file.
void WriteLongVideoMapValues() {
  std::string path = "\\REGISTRY\\Machine\\";
  // Each pass adds two characters, so the path is 18 + 35000 × 2 = 70018 characters, plus the NUL
  // written below. That is longer than 64 KB.
  for (int i = 0; i < 35000; ++i) path += "\\A";
  WriteScratchValue("Video entry 64 KB long\\HARDWARE\\DEVICEMAP\\VIDEO", "\\Device\\Video0",
                    REG_SZ, path + '\0');
  const std::string adapterKey = "\\REGISTRY\\Machine\\SYSTEM\\Hostile\\Video\\Device0";
  WriteScratchValue("Adapter string 64 KB long\\HARDWARE\\DEVICEMAP\\VIDEO", "\\Device\\Video0",
                    REG_SZ, adapterKey + '\0');
  // 70000 bytes of REG_BINARY, also over 64 KB, under the key that the VIDEO entry above names.
  WriteScratchValue("Adapter string 64 KB long\\SYSTEM\\Hostile\\Video\\Device0",
                    "HardwareInformation.AdapterString", REG_BINARY, std::string(70000, 'A'));
}

TEST(Nt4Adapters, HostileVideoMapEntriesAndAdapterStrings) {
  // Written before the loop so that the two "64 KB long" rows find their values when their scratch
  // roots are opened.
  WriteLongVideoMapValues();
  for (const VideoMapCase& row : kVideoMapCases) {
    SCOPED_TRACE(row.root);
    ScratchRegistry registry(std::string("SOFTWARE\\Corvane Test\\") + row.root);
    // Pre-filled to show that each collection replaces the list, including the rows that expect
    // nothing.
    Texts list = {"left from an earlier list"};
    CollectVideoMapAdapter(registry, list);
    EXPECT_EQ(row.adapters, list);
  }
}

TEST(EmptyClasses, KeyboardAndMouseAreUnknown) {
  const InputDeviceLines lines = ReadInputDeviceLines();
  // With no device keys, both lines show the fixed text "Unknown?!" rather than an empty string.
  EXPECT_EQ(ProbedText("Unknown?!"), lines.keyboard);
  EXPECT_EQ(ProbedText("Unknown?!"), lines.mouse);
}

TEST(EmptyClasses, ListsAreEmpty) {
  const VersionRecord version = ReadVersionRecord();
  Texts list = {"left from an earlier list"};
  GetMonitorList(version, list);
  EXPECT_EQ(Texts{}, list);
  list = {"left from an earlier list"};
  GetAdapterList(version, list);
  EXPECT_EQ(Texts{}, list);
  // A class with no keys gives an empty path.
  EXPECT_EQ("", GetDeviceList("Ports (COM & LPT)", list));
}

}  // namespace
}  // namespace corvane
