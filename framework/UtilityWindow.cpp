// The application's hidden window, its class, and the timers it carries.
#include "framework/UtilityWindow.h"

#include "framework/Application.h"
#include "framework/Timer.h"

namespace corvane {
namespace {

// Used both to register the class and to create the window, so the two names always match.
constexpr const char kClassName[] = "TApplication";

}  // namespace

HWND TUtilityWindow::Handle() {
  if (!window_) {
    HINSTANCE module = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WndProc;
    windowClass.hInstance = module;
    windowClass.lpszClassName = kClassName;
    class_.Register(windowClass);
    window_.Reset(CreateWindowExA(WS_EX_TOOLWINDOW, kClassName, title_.c_str(), WS_POPUP, 0, 0, 0,
                                  0, nullptr, nullptr, module, nullptr));
    // The pointer is stored only after creation, so messages sent during CreateWindowExA find null
    // and go to DefWindowProcA.
    if (window_) SetWindowLongPtrA(window_.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  return window_.Get();
}

void TUtilityWindow::SetTitle(const std::string& title) {
  title_ = title;
  if (window_) SetWindowTextA(window_.Get(), title_.c_str());
}

LRESULT CALLBACK TUtilityWindow::WndProc(HWND window, UINT message, WPARAM wParam,
                                         LPARAM lParam) {
  auto* utility = reinterpret_cast<TUtilityWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message == WM_TIMER && utility) {
    GuardSystemCall(utility->sender_, [&] { utility->TimerMessage(wParam); });
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void TUtilityWindow::StartTimer(TTimer* timer, UINT milliseconds) {
  // Each start takes a fresh id after dropping the old one, so a WM_TIMER still queued for the old
  // id finds no entry.
  StopTimer(timer);
  const UINT_PTR id = nextTimerId_++;
  timers_[id] = timer;
  SetTimer(Handle(), id, milliseconds, nullptr);
}

void TUtilityWindow::StopTimer(TTimer* timer) {
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->second == timer) {
      // Uses the stored window rather than Handle(), so stopping never creates the window.
      KillTimer(window_.Get(), it->first);
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
}

void TUtilityWindow::TimerMessage(UINT_PTR id) {
  if (auto found = timers_.find(id); found != timers_.end()) found->second->Tick();
}

}  // namespace corvane
