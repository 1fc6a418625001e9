// Hooks that a GUI test puts into the running program through gui_inject:
// each exported routine points the program's own import of one system call
// at a version that gives the state the test needs, which Wine cannot be set
// up to give (a platform id it does not know, a registry value larger than a
// process can hold, a fault inside a system call). The program itself is not
// changed.
#include <windows.h>

namespace {

using GetVersionExCall = BOOL(WINAPI*)(LPOSVERSIONINFOA);
using RegQueryValueExCall = LONG(WINAPI*)(HKEY, LPCSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
using GetProcAddressCall = FARPROC(WINAPI*)(HMODULE, LPCSTR);
using FlushFileBuffersCall = BOOL(WINAPI*)(HANDLE);

GetVersionExCall g_getVersionEx = nullptr;        // the system's own
RegQueryValueExCall g_regQueryValueEx = nullptr;  // the system's own
GetProcAddressCall g_getProcAddress = nullptr;    // the system's own
FlushFileBuffersCall g_flushFileBuffers = nullptr;  // the system's own

constexpr DWORD kUnknownPlatform = 3;
constexpr DWORD kFakeMajor = 9;
constexpr DWORD kFakeMinor = 9;
constexpr char kOwnerValueName[] = "RegisteredOwner";
constexpr DWORD kHugeValueSize = 0x7FFFFFFF;  // more than a 32-bit process can allocate

// Points every slot of the program's import table that holds `function` of
// `module` at the routine whose address is `replacement`, and gives the
// system's own routine in `original`. Returns the number of slots changed.
template <typename Call>
int RedirectImport(const char* module, const char* function, Call replacement, Call* original) {
  HMODULE library = GetModuleHandleA(module);
  const auto target =
      reinterpret_cast<DWORD_PTR>(library ? GetProcAddress(library, function) : nullptr);
  if (!target) return 0;
  *original = reinterpret_cast<Call>(target);
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  int changed = 0;
  for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       entry->Name != 0; ++entry) {
    for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
         slot->u1.Function != 0; ++slot) {
      if (slot->u1.Function != target) continue;
      DWORD protection = 0;
      VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE, &protection);
      slot->u1.Function = reinterpret_cast<DWORD_PTR>(replacement);
      VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, protection, &protection);
      ++changed;
    }
  }
  return changed;
}

// The real record, then a platform id of no known family and version 9.9.
BOOL WINAPI VersionOfUnknownPlatform(LPOSVERSIONINFOA info) {
  const BOOL result = g_getVersionEx(info);
  info->dwPlatformId = kUnknownPlatform;
  info->dwMajorVersion = kFakeMajor;
  info->dwMinorVersion = kFakeMinor;
  return result;
}

// "RegisteredOwner" claims a size no process can hold; every other value is real.
LONG WINAPI QueryWithHugeOwner(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type,
                               LPBYTE data, LPDWORD size) {
  if (!name || lstrcmpiA(name, kOwnerValueName) != 0)
    return g_regQueryValueEx(key, name, reserved, type, data, size);
  if (type) *type = REG_SZ;
  if (size) *size = kHugeValueSize;
  return data ? ERROR_MORE_DATA : ERROR_SUCCESS;
}

// "RegisteredOwner" is read through a pointer to nowhere: a fault in the
// middle of the environment section, as a broken driver or system library
// could give.
LONG WINAPI QueryThatFaultsOnOwner(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type,
                                   LPBYTE data, LPDWORD size) {
  if (!name || lstrcmpiA(name, kOwnerValueName) != 0)
    return g_regQueryValueEx(key, name, reserved, type, data, size);
  volatile DWORD* nowhere = nullptr;
  return static_cast<LONG>(*nowhere);
}

constexpr DWORD kBufferTooSmall = 0x3003;  // FNERR_BUFFERTOOSMALL

BOOL WINAPI SaveDialogThatFails(void*) { return FALSE; }
DWORD WINAPI BufferTooSmall() { return kBufferTooSmall; }

// The program asks for the Save As dialog by name when it is first wanted; it
// gets one that fails as for a name longer than its buffer.
FARPROC WINAPI ProcAddressOfFailingDialog(HMODULE module, LPCSTR name) {
  const bool byName = reinterpret_cast<DWORD_PTR>(name) > 0xFFFF;
  if (byName && lstrcmpA(name, "GetSaveFileNameA") == 0)
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(SaveDialogThatFails));
  if (byName && lstrcmpA(name, "CommDlgExtendedError") == 0)
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(BufferTooSmall));
  return g_getProcAddress(module, name);
}

// Writing to the file went well, but what was written never reaches the
// disk: a share whose server went away before the file was closed.
BOOL WINAPI FlushThatFails(HANDLE) {
  SetLastError(ERROR_NETNAME_DELETED);
  return FALSE;
}

}  // namespace

// Thread routines for CreateRemoteThread; each answers the number of import slots changed.
extern "C" __declspec(dllexport) DWORD WINAPI HookUnknownPlatform(void*) {
  return RedirectImport<GetVersionExCall>("kernel32.dll", "GetVersionExA",
                                          VersionOfUnknownPlatform, &g_getVersionEx);
}

extern "C" __declspec(dllexport) DWORD WINAPI HookFaultingRegistryValue(void*) {
  return RedirectImport<RegQueryValueExCall>("advapi32.dll", "RegQueryValueExA",
                                             QueryThatFaultsOnOwner, &g_regQueryValueEx);
}

extern "C" __declspec(dllexport) DWORD WINAPI HookFailingSaveDialog(void*) {
  return RedirectImport<GetProcAddressCall>("kernel32.dll", "GetProcAddress",
                                            ProcAddressOfFailingDialog, &g_getProcAddress);
}

extern "C" __declspec(dllexport) DWORD WINAPI HookFailingFlush(void*) {
  return RedirectImport<FlushFileBuffersCall>("kernel32.dll", "FlushFileBuffers", FlushThatFails,
                                              &g_flushFileBuffers);
}

extern "C" __declspec(dllexport) DWORD WINAPI HookHugeRegistryValue(void*) {
  return RedirectImport<RegQueryValueExCall>("advapi32.dll", "RegQueryValueExA",
                                             QueryWithHugeOwner, &g_regQueryValueEx);
}
