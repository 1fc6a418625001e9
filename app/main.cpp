// Corvane: an inventory of the machine it runs on, on one report page.
#include <windows.h>

#include "app/DeviceLibraries.h"
#include "app/FaultGuard.h"
#include "app/MergeMode.h"
#include "app/ReportMode.h"
#include "app/SplashForm.h"
#include "app/SysForm.h"
#include "app/command_line.h"
#include "components/LinkCursors.h"
#include "framework/Application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const corvane::LaunchRequest request =
      corvane::ParseLaunchArguments(corvane::SplitCommandLine(commandLine ? commandLine : ""));
  switch (request.mode) {
    case corvane::LaunchMode::Report: return corvane::RunReportMode(request.reportPath);
    case corvane::LaunchMode::Merge:
      return corvane::RunMergeMode(request.mergeFolder, request.mergeTable);
    case corvane::LaunchMode::BadArguments: return corvane::RejectArguments(request.problem);
    case corvane::LaunchMode::Interactive: break;
  }
  corvane::EndProgramOnFaultWithMessage(corvane::kExitAfterFault);
  corvane::TApplication application;
  try {
    application.SetTitle("Corvane");
    corvane::RegisterLinkCursors();
    corvane::SysForm = application.CreateForm<corvane::TSysForm>();
    corvane::SplashForm = application.CreateForm<corvane::TSplashForm>();
    // Ready before the first press of "Get Info", without holding up the window.
    corvane::LoadDeviceLibrariesWhenShown(application);
    application.Run();
  } catch (...) {
    // Start-up failed: say why rather than vanish.
    application.HandleException(&application);
  }
  corvane::SplashForm = nullptr;
  corvane::SysForm = nullptr;
  return 0;
}
