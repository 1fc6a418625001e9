#pragma once
// Functions of system libraries that the program needs only when the user
// asks for something (the shell for the web address, the Save As dialog):
// such a library loads when one of its functions is first wanted, not with
// the program, and stays for the program's life.

#include <windows.h>

namespace corvane {

// The function of that name in the library, loading the library first when
// it is not loaded yet; nullptr when the library or the function is missing.
FARPROC LateBoundFunction(const char* library, const char* function);

template <class Function>
Function LateBound(const char* library, const char* function) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(LateBoundFunction(library, function)));
}

}  // namespace corvane
