#include "system/late_bound.h"

namespace corvane {

namespace {

HMODULE LoadedLibrary(const char* library) {
  HMODULE module = GetModuleHandleA(library);
  if (!module) module = LoadLibraryA(library);  // never freed: it stays for the program's life
  return module;
}

}  // namespace

void LoadLateBoundLibrary(const char* library) { LoadedLibrary(library); }

FARPROC LateBoundFunction(const char* library, const char* function) {
  HMODULE module = LoadedLibrary(library);
  return module ? GetProcAddress(module, function) : nullptr;
}

}  // namespace corvane
