// Corvane: an inventory of the machine it runs on, on one report page.
#include <windows.h>

#include "app/SplashForm.h"
#include "app/SysForm.h"
#include "components/LinkCursors.h"
#include "framework/Application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  corvane::TApplication application;
  try {
    application.SetTitle("Corvane");
    corvane::RegisterLinkCursors();
    corvane::SysForm = application.CreateForm<corvane::TSysForm>();
    corvane::SplashForm = application.CreateForm<corvane::TSplashForm>();
    application.Run();
  } catch (...) {
    // Start-up failed: say why rather than vanish.
    application.HandleException(&application);
  }
  corvane::SplashForm = nullptr;
  corvane::SysForm = nullptr;
  return 0;
}
