#include "framework/LateBound.h"

namespace corvane {

FARPROC LateBoundFunction(const char* library, const char* function) {
  HMODULE module = GetModuleHandleA(library);
  if (!module) module = LoadLibraryA(library);  // never freed: it stays for the program's life
  return module ? GetProcAddress(module, function) : nullptr;
}

}  // namespace corvane
