#pragma once
// Functions of system libraries that the program does not need to show its
// main window (the shell for the web address, the Save As dialog, the device
// probes' libraries): such a library loads when one of its functions is first
// wanted, or when asked to ahead of that, not with the program, and stays for
// the program's life.

#include <windows.h>

namespace corvane {

// Loads the library now when it is not loaded yet, ahead of its first function.
void LoadLateBoundLibrary(const char* library);

// The function of that name in the library, loading the library first when
// it is not loaded yet; nullptr when the library or the function is missing.
FARPROC LateBoundFunction(const char* library, const char* function);

template <class Function>
Function LateBound(const char* library, const char* function) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(LateBoundFunction(library, function)));
}

}  // namespace corvane
