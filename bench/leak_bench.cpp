// Runs "Get Info" many times and the 500 ms refresh many more in one process,
// with the buttons' hover looks and the balloon hint shown along the way, and
// prints what the program holds before and after: the GDI objects, contexts,
// icons, windows and global blocks its owners hold, and its private memory.
// After each count it waits for the driving script, which counts the
// process's open descriptors from the host side meanwhile.
//   corvane_leak_bench RUNS TICKS HANDSHAKE_FOLDER
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/SplashForm.h"
#include "app/SysForm.h"
#include "components/BalloonHint.h"
#include "components/HoverButton.h"
#include "components/LinkCursors.h"
#include "framework/Application.h"
#include "framework/GdiOwners.h"
#include "framework/Timer.h"

namespace corvane {
namespace {

constexpr DWORD kHandshakeWaitMs = 60000;

size_t PrivateKilobytes() {
  PROCESS_MEMORY_COUNTERS_EX counters = {};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(),
                            reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                            sizeof counters)) {
    return 0;
  }
  // Wine leaves PrivateUsage at 0; the commit charge is the same figure on Windows.
  return (counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage) / 1024;
}

void PrintHeld(const char* when) {
  const TLiveHandles live = LiveHandles();
  std::printf(
      "%s: gdi objects %d, device contexts %d, icons %d, windows %d, global blocks %d, "
      "private memory %zu KB\n",
      when, live.gdiObjects, live.deviceContexts, live.icons, live.windows, live.globalBlocks,
      PrivateKilobytes());
  std::fflush(stdout);
}

bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Tells the script that a count is printed and waits until it has counted too.
void HandOverToScript(const std::string& folder, const char* phase) {
  const std::string ready = folder + "\\" + phase + ".ready";
  const std::string go = folder + "\\" + phase + ".go";
  HANDLE file = CreateFileA(ready.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  const DWORD start = GetTickCount();
  while (!FileExists(go) && GetTickCount() - start < kHandshakeWaitMs) Sleep(20);
}

// The hover, pressed and normal looks of a button, without its click.
void ExerciseButton(TControl& button) {
  button.MouseEnter();
  button.MouseDown(TMouseButton::mbLeft, ssLeft, 5, 5);
  button.MouseLeave();
}

void ShowHintOnce(TApplication& application, TSysForm& form) {
  auto* hint = dynamic_cast<TRegionHint*>(application.HintWindow());
  if (!hint) return;
  const POINT cursor = form.HoverButton1->ClientToScreen({20, 10});
  SetCursorPos(cursor.x, cursor.y);
  std::string text = form.HoverButton1->Hint();
  bool canShow = true;
  THintInfo info;
  if (application.OnShowHint) application.OnShowHint(text, canShow, info);
  const RECT rect = hint->CalcHintRect(GetSystemMetrics(SM_CXSCREEN), text);
  hint->ActivateHint(rect, text);
  UpdateWindow(hint->Handle());
  hint->ReleaseHandle();
}

void OneRound(TApplication& application, TSysForm& form) {
  form.Button1Click(nullptr);
  application.ProcessMessages();
  ExerciseButton(*form.HoverButton1);
  ExerciseButton(*form.HoverButton3);
  ShowHintOnce(application, form);
  application.ProcessMessages();
  application.DoIdle();
}

void Tick(TApplication& application, TSysForm& form) {
  form.CorvaneTimer->Tick();
  application.ProcessMessages();
  application.DoIdle();
}

int Run(int runs, int ticks, const std::string& folder) {
  TApplication application;
  application.SetTitle("Corvane");
  RegisterLinkCursors();
  SysForm = application.CreateForm<TSysForm>();
  SplashForm = application.CreateForm<TSplashForm>();
  SysForm->Show();
  application.ProcessMessages();
  // The first round makes what stays for the program's life: the page, the
  // timer, the fonts of every field.
  OneRound(application, *SysForm);
  Tick(application, *SysForm);
  PrintHeld("before");
  HandOverToScript(folder, "before");
  for (int i = 1; i < runs; ++i) OneRound(application, *SysForm);
  for (int i = 1; i < ticks; ++i) Tick(application, *SysForm);
  std::printf("did %d runs of \"Get Info\" and %d refresh ticks\n", runs, ticks);
  PrintHeld("after");
  HandOverToScript(folder, "after");
  SplashForm = nullptr;
  SysForm = nullptr;
  return 0;
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: corvane_leak_bench RUNS TICKS HANDSHAKE_FOLDER\n");
    return 2;
  }
  return corvane::Run(std::max(1, std::atoi(argv[1])), std::max(1, std::atoi(argv[2])), argv[3]);
}
