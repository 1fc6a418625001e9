// The application's end: what it made goes with it, and nothing it made is
// reached after it went. Closed from outside while a hint shows, the
// application goes with its components, the hint window first, and must not
// reach into that window afterwards, when the form's controls go.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <new>

#include "framework/Application.h"
#include "framework/GdiOwners.h"
#include "framework/HintWindow.h"
#include "framework/Panel.h"
#include "tests/win32/framework/plain_main_form.h"
#include "tests/win32/message_pump.h"

namespace corvane {
namespace {

// A visible window that nothing of the program's should ever hide.
class SentinelWindow {
 public:
  SentinelWindow()
      : window_(CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "sentinel", WS_POPUP | WS_VISIBLE, 0, 0,
                                20, 20, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr)) {}
  ~SentinelWindow() {
    if (window_) DestroyWindow(window_);
  }
  SentinelWindow(const SentinelWindow&) = delete;
  SentinelWindow& operator=(const SentinelWindow&) = delete;

  HWND Get() const { return window_; }

 private:
  HWND window_;
};

// A hint window living in one fixed block that is never given back: on
// deletion the block is filled with a canary, as a debug heap fills a freed
// block. The canary is the sentinel's handle, so that whatever reads a window
// handle out of the destroyed object and calls the system with it lands on the
// sentinel, where the harm can be seen.
class CanaryHintWindow : public THintWindow {
 public:
  using THintWindow::THintWindow;

  static void* operator new(std::size_t size);
  static void operator delete(void* block);

  static HWND canary;
};

HWND CanaryHintWindow::canary = nullptr;
alignas(CanaryHintWindow) unsigned char g_block[sizeof(CanaryHintWindow)];
bool g_blockInUse = false;

void* CanaryHintWindow::operator new(std::size_t size) {
  if (g_blockInUse || size > sizeof(g_block)) throw std::bad_alloc();
  g_blockInUse = true;
  return g_block;
}

void CanaryHintWindow::operator delete(void*) {
  std::fill_n(reinterpret_cast<HWND*>(g_block), sizeof(g_block) / sizeof(HWND), canary);
  g_blockInUse = false;
}

// What an outside close (the system menu, the task manager) does to the
// program, with the hint of a control showing: WM_CLOSE ends the loop, and the
// application is destroyed as the program's end destroys it.
TEST(ClosingWithAHintUp, TheApplicationDoesNotReachIntoTheDestroyedHintWindow) {
  const SentinelWindow sentinel;
  ASSERT_TRUE(IsWindowVisible(sentinel.Get()));
  {
    TApplication application;
    auto* form = CreatePlainMainForm(application);
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(20, 20, 100, 40);
    panel->SetHint("the panel's hint");
    panel->SetShowHint(true);
    // Made after the main form, as the form's own start-up makes it: the
    // application destroys it before the form and its controls.
    application.SetHintWindowClass(HintWindowClassOf<CanaryHintWindow>());
    application.SetShowHint(false);
    application.SetShowHint(true);
    application.SetHintPause(50);
    application.SetHintHidePause(60000);
    form->Show();
    const POINT overPanel = panel->ClientToScreen({50, 20});
    SetCursorPos(overPanel.x, overPanel.y);
    HWND hint = application.HintWindow()->Handle();
    for (int waited = 0; waited < 2000 && !IsWindowVisible(hint); waited += 50) {
      PumpMessages(application, 50);
    }
    ASSERT_TRUE(IsWindowVisible(hint)) << "the hint shows before the close";

    CanaryHintWindow::canary = sentinel.Get();
    PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
    application.ProcessMessages();
    ASSERT_TRUE(application.Terminated());
  }
  EXPECT_TRUE(IsWindowVisible(sentinel.Get()))
      << "the application hid a window through the destroyed hint window's memory";
}

// The hidden window goes with the application, and its window class after it.
TEST(ApplicationEnd, TakesItsHiddenWindowAndItsWindowClassWithIt) {
  const int windowsBefore = LiveHandles().windows;
  HWND hidden = nullptr;
  char className[64] = "";
  {
    TApplication application;
    hidden = application.Handle();
    ASSERT_TRUE(IsWindow(hidden));
    ASSERT_GT(GetClassNameA(hidden, className, sizeof(className)), 0);
  }
  EXPECT_FALSE(IsWindow(hidden));
  EXPECT_EQ(windowsBefore, LiveHandles().windows);
  WNDCLASSA windowClass;
  EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(nullptr), className, &windowClass))
      << className << " is still registered";
}

}  // namespace
}  // namespace corvane
