// The application's message loop and its idle step: the message and idle
// hooks, the work that waits for the main form to show, and the control under
// the mouse.
#include "framework/Application.h"

#include <utility>

namespace corvane {
namespace {

// The first windowed control of the tree, depth first, that has no window yet.
TWinControl* FirstWithoutWindow(TWinControl* control) {
  if (!control->HandleAllocated()) return control;
  for (TControl* child : control->Controls()) {
    if (!child->IsWindowed()) continue;
    if (TWinControl* missing = FirstWithoutWindow(static_cast<TWinControl*>(child))) return missing;
  }
  return nullptr;
}

bool IsMouseMessage(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

bool IsKeyDown(const MSG& message) {
  return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
}

}  // namespace

TControl* FindControlAtScreenPoint(POINT point) {
  HWND window = WindowFromPoint(point);
  TWinControl* windowed = TWinControl::FromHandle(window);
  if (!windowed) return nullptr;
  POINT client = point;
  ScreenToClient(window, &client);
  if (TControl* child = windowed->ControlAtPos(client, true)) return child;
  return windowed;
}

void TApplication::Run() {
  if (mainForm_) mainForm_->Show();
  while (!terminated_) HandleMessage();
}

void TApplication::HandleMessage() {
  MSG message;
  if (!ProcessMessage(message) && DoIdle()) WaitMessage();
}

void TApplication::ProcessMessages() {
  MSG message;
  while (ProcessMessage(message)) {
  }
}

void TApplication::Terminate() {
  if (!terminated_) PostQuitMessage(0);
}

bool TApplication::ProcessMessage(MSG& message) {
  if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  if (IsMouseMessage(message.message)) mouseMessageSinceLook_ = true;
  if (message.message == WM_QUIT) {
    terminated_ = true;
    return true;
  }
  bool handled = false;
  if (OnMessage) {
    const TMessageEvent hook = OnMessage;  // the hook may replace itself
    GuardSystemCall(this, [&] { hook(message, handled); });
  }
  if (!handled && !PreviewKey(message)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return true;
}

bool TApplication::PreviewKey(const MSG& message) {
  if (!IsKeyDown(message)) return false;
  CancelHint();
  // Every window of ours, system controls included, knows its control.
  TForm* form = GetParentForm(TWinControl::FromHandle(message.hwnd));
  return form && form->PreviewKey(message);
}

bool TApplication::DoIdle() {
  DoMouseIdle();
  TControlCanvas::FreeAllContexts();
  const bool moreShownWork = DoShownWork();
  bool done = true;
  if (OnIdle) {
    const TIdleEvent hook = OnIdle;
    GuardSystemCall(this, [&] { hook(this, done); });
  }
  return done && !moreShownWork;
}

// What waits for the main form to show and paint runs after that, one piece
// per idle step, so that a message that comes meanwhile (input, a repaint, a
// question from another program) waits for one piece at most: first the
// windows that the forms left unmade while hidden (a page shown later, a form
// not shown yet), one window a step, so that what shows later shows at once;
// then the work handed to AfterShown. True while pieces remain.
bool TApplication::DoShownWork() {
  if (!mainForm_ || !mainForm_->Visible()) return false;
  if (!formsFinished_) {
    if (TWinControl* missing = FirstFormControlWithoutWindow()) {
      GuardSystemCall(this, [missing] { missing->HandleNeeded(); });
      // A window the system refuses now is asked for again when its control shows.
      if (!missing->HandleAllocated()) formsFinished_ = true;
      return true;
    }
    formsFinished_ = true;
  }
  if (afterShown_.empty()) return false;
  const std::function<void()> work = std::move(afterShown_.front());
  afterShown_.pop_front();
  GuardSystemCall(this, work);
  return !afterShown_.empty();
}

TWinControl* TApplication::FirstFormControlWithoutWindow() const {
  for (TComponent* component : Components()) {
    auto* form = dynamic_cast<TForm*>(component);
    if (TWinControl* missing = form ? FirstWithoutWindow(form) : nullptr) return missing;
  }
  return nullptr;
}

void TApplication::AfterShown(std::function<void()> work) { afterShown_.push_back(std::move(work)); }

// Raises mouse-leave and mouse-enter when the control under the mouse changed.
// The look asks the system where the mouse is and which window lies there. It
// is left out while the mouse is outside every window of ours and no mouse
// message came since the last look: the mouse reaches a window of ours, or a
// window of ours comes under the mouse, with a mouse move from the system.
void TApplication::DoMouseIdle() {
  if (!mouseControl_ && !mouseMessageSinceLook_) return;
  mouseMessageSinceLook_ = false;
  POINT cursor;
  if (!GetCursorPos(&cursor)) return;
  TControl* control = FindControlAtScreenPoint(cursor);
  if (control == mouseControl_) return;
  TControl* previous = mouseControl_;
  mouseControl_ = control;
  if (previous) previous->MouseLeave();
  if (mouseControl_) mouseControl_->MouseEnter();
  HintControlChanged(mouseControl_);
}

void TApplication::ControlDestroyed(TControl* control) {
  if (mouseControl_ == control) {
    mouseControl_ = nullptr;
    mouseMessageSinceLook_ = true;  // the mouse is still over a window of ours: look again
  }
  if (hintControl_ == control) CancelHint();
}

}  // namespace corvane
