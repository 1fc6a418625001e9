// Times "Get Info" in the real main window: from the moment the program takes
// the button's release off its queue until the window is enabled again, with
// the time of each step of the run in between. The first press of a process
// is shown apart from the later ones, which are summed up by their medians.
//   corvane_run_bench [PRESSES]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/DeviceLibraries.h"
#include "app/SplashForm.h"
#include "app/SysForm.h"
#include "bench/bench_timing.h"
#include "components/HoverButton.h"
#include "components/LinkCursors.h"
#include "framework/Application.h"

namespace corvane {
namespace {

struct Step {
  std::string name;
  double seconds;
};

// One press as the hooks saw it.
struct Press {
  double released = 0;  // the release taken off the queue
  double enabled = 0;   // the main window told it is enabled again
  double lastStep = 0;
  std::vector<Step> steps;
};

HWND g_window = nullptr;
Press g_press;

LRESULT CALLBACK TakenMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE && message->hwnd == g_window &&
      message->message == WM_LBUTTONUP) {
    g_press.released = g_press.lastStep = Now();
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK SentMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message->hwnd == g_window && message->message == WM_ENABLE &&
      message->wParam) {
    g_press.enabled = Now();
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void StepDone(const char* step) {
  const double now = Now();
  g_press.steps.push_back({step, now - g_press.lastStep});
  g_press.lastStep = now;
}

// Lets the window settle: paints, the refresh, the idle step, for a while.
void Settle(TApplication& application, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  do {
    application.ProcessMessages();
    application.DoIdle();
    Sleep(10);
  } while (GetTickCount() - start < milliseconds);
}

// Presses and releases "Get Info" as the mouse would, through the queue.
Press PressGetInfo(TApplication& application, TSysForm& form) {
  const POINT client = {form.HoverButton1->Left() + form.HoverButton1->Width() / 2,
                        form.HoverButton1->Top() + form.HoverButton1->Height() / 2};
  POINT screen = client;
  ClientToScreen(g_window, &screen);
  SetCursorPos(screen.x, screen.y);
  const LPARAM at = MAKELPARAM(client.x, client.y);
  g_press = Press();
  PostMessageA(g_window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(g_window, WM_LBUTTONUP, 0, at);
  application.ProcessMessages();
  return g_press;
}

double Seconds(const Press& press) { return press.enabled - press.released; }

void PrintPress(const char* what, const Press& press) {
  std::printf("%s: %.1f ms from the release until the window is enabled;", what,
              Seconds(press) * 1e3);
  for (const Step& step : press.steps) std::printf(" %s %.1f", step.name.c_str(), step.seconds * 1e3);
  std::printf(" (ms)\n");
}

int Run(int presses) {
  TApplication application;
  application.SetTitle("Corvane");
  RegisterLinkCursors();
  SysForm = application.CreateForm<TSysForm>();
  SplashForm = application.CreateForm<TSplashForm>();
  LoadDeviceLibrariesWhenShown(application);  // as the program does
  SysForm->Show();
  g_window = SysForm->Handle();
  Settle(application, 500);
  SysForm->OnRunStep = StepDone;
  const DWORD thread = GetCurrentThreadId();
  HHOOK taken = SetWindowsHookExA(WH_GETMESSAGE, TakenMessage, nullptr, thread);
  HHOOK sent = SetWindowsHookExA(WH_CALLWNDPROC, SentMessage, nullptr, thread);
  if (!taken || !sent) {
    std::fprintf(stderr, "bench: no message hooks\n");
    return 1;
  }

  Press first;
  std::vector<Press> later;
  for (int i = 0; i < presses; ++i) {
    const Press press = PressGetInfo(application, *SysForm);
    if (press.enabled <= press.released || press.released == 0) {
      std::fprintf(stderr, "bench: press %d never ran or never ended\n", i + 1);
      return 1;
    }
    if (i == 0) {
      first = press;
    } else {
      later.push_back(press);
    }
    Settle(application, 300);
  }
  UnhookWindowsHookEx(taken);
  UnhookWindowsHookEx(sent);

  PrintPress("first press", first);
  // The floor is the clock measurement's busy wait of one second.
  std::printf("collection run, first press: %.3f x its 1 s floor (goal <= 1.02)\n",
              Seconds(first));
  if (!later.empty()) {
    std::vector<double> totals;
    for (const Press& press : later) totals.push_back(Seconds(press));
    Press median;
    median.enabled = Median(totals);
    for (size_t s = 0; s < later.front().steps.size(); ++s) {
      std::vector<double> times;
      for (const Press& press : later) times.push_back(press.steps[s].seconds);
      median.steps.push_back({later.front().steps[s].name, Median(times)});
    }
    char what[64];
    std::snprintf(what, sizeof what, "later presses, median of %zu", later.size());
    PrintPress(what, median);
    std::printf("spread of the later presses: %.1f to %.1f ms\n",
                *std::min_element(totals.begin(), totals.end()) * 1e3,
                *std::max_element(totals.begin(), totals.end()) * 1e3);
    std::printf("collection run, later presses: %.3f x its 1 s floor (goal <= 1.02)\n",
                median.enabled);
  }
  SplashForm = nullptr;
  SysForm = nullptr;
  return 0;
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  return corvane::Run(presses);
}
