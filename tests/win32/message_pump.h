#pragma once
// Runs the application's loop for a while without blocking, as Run would:
// every waiting message dispatched, then an idle step.

#include <windows.h>

#include "framework/Application.h"

namespace corvane {

inline void PumpMessages(TApplication& application, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  do {
    application.ProcessMessages();
    application.DoIdle();
    Sleep(5);
  } while (GetTickCount() - start < milliseconds);
}

}  // namespace corvane
