#include "framework/Application.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "framework/HintWindow.h"

namespace corvane {

TApplication* Application = nullptr;

namespace {

// The first line of a hint is what shows; a '|' starts the long part.
std::string ShortHint(const std::string& hint) { return hint.substr(0, hint.find('|')); }

// The control itself, or the nearest parent, that has a hint to show.
TControl* HintTarget(TControl* control) {
  for (; control; control = control->Parent()) {
    if (control->ShowHint() && !ShortHint(control->Hint()).empty()) return control;
  }
  return nullptr;
}

// Starts a one-shot timer afresh; a pause of nothing is the system's shortest.
void StartOneShot(TTimer& timer, int milliseconds) {
  timer.SetEnabled(false);
  timer.SetInterval(static_cast<unsigned>(std::max(milliseconds, 1)));
  timer.SetEnabled(true);
}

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

// The text of the exception being handled now.
std::string CurrentExceptionText() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "An unexpected error occurred.";
  }
}

}  // namespace

void HandleCurrentException(TObject* sender) noexcept {
  if (Application) Application->HandleException(sender);
}

TForm* GetParentForm(TControl* control) {
  while (control && control->Parent()) control = control->Parent();
  return dynamic_cast<TForm*>(control);
}

TControl* FindControlAtScreenPoint(POINT point) {
  HWND window = WindowFromPoint(point);
  TWinControl* windowed = TWinControl::FromHandle(window);
  if (!windowed) return nullptr;
  POINT client = point;
  ScreenToClient(window, &client);
  if (TControl* child = windowed->ControlAtPos(client, true)) return child;
  return windowed;
}

TApplication::TApplication() : TComponent(nullptr) {
  Application = this;
  SetUpHintTimers();
  hintWindowClass_ = HintWindowClassOf<THintWindow>();
  SetShowHint(true);
}

TApplication::~TApplication() {
  DestroyComponents();
  mainForm_ = nullptr;
  CancelHint();  // the hint timers stop while the application is whole
  if (Application == this) Application = nullptr;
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

void TApplication::HandleException(TObject* sender) noexcept {
  try {
    const std::string message = CurrentExceptionText();
    if (OnException) {
      const TExceptionEvent handler = OnException;
      handler(sender, message);
    } else {
      ShowException(message);
    }
  } catch (...) {
    // A failing report must not take the program down with it.
  }
}

// One box at a time: a paint that fails again behind the box would otherwise
// stack boxes without end.
void TApplication::ShowException(const std::string& message) {
  if (showingException_) return;
  showingException_ = true;
  HWND owner = mainForm_ && mainForm_->HandleAllocated() ? mainForm_->Handle() : nullptr;
  MessageBoxA(owner, message.c_str(), Title().c_str(), MB_OK | MB_ICONSTOP | MB_TASKMODAL);
  showingException_ = false;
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

void TApplication::SetUpHintTimers() {
  hintShowTimer_.SetEnabled(false);
  hintShowTimer_.SetOnTimer([this](TObject*) { ActivateHint(); });
  hintHideTimer_.SetEnabled(false);
  hintHideTimer_.SetOnTimer([this](TObject*) { HideHint(); });
}

void TApplication::SetShowHint(bool showHint) {
  if (showHint == showHint_) return;
  showHint_ = showHint;
  if (showHint_) {
    hintWindow_ = hintWindowClass_ ? hintWindowClass_(this) : nullptr;
  } else {
    CancelHint();
    delete hintWindow_;  // its destructor lets go of it
  }
}

void TApplication::HintWindowDestroyed(THintWindow* window) {
  if (window != hintWindow_) return;
  HideHint();
  hintWindow_ = nullptr;
}

void TApplication::SetHintWindowClass(THintWindowClass hintWindowClass) {
  hintWindowClass_ = std::move(hintWindowClass);
}

void TApplication::HintControlChanged(TControl* control) {
  TControl* target = HintTarget(control);
  if (target == hintControl_) return;
  const bool wasShowing = hintShowing_;
  HideHint();
  hintControl_ = target;
  if (!showHint_ || !hintControl_) return;
  StartOneShot(hintShowTimer_, wasShowing ? hintShortPause_ : hintPause_);
}

void TApplication::ActivateHint() {
  hintShowTimer_.SetEnabled(false);
  if (!hintControl_ || !hintWindow_) return;
  POINT cursor;
  GetCursorPos(&cursor);
  THintInfo info;
  info.HintControl = hintControl_;
  info.CursorPos = hintControl_->ScreenToClient(cursor);
  info.CursorRect = hintControl_->ClientRect();
  info.HintPos = {cursor.x, cursor.y + GetSystemMetrics(SM_CYCURSOR) / 2 + 4};
  info.HintMaxWidth = GetSystemMetrics(SM_CXSCREEN);
  std::string text = ShortHint(hintControl_->Hint());
  bool canShow = true;
  if (OnShowHint) {
    const TShowHintEvent hook = OnShowHint;
    hook(text, canShow, info);
  }
  if (!canShow || text.empty() || !hintWindow_) return;
  RECT rect = hintWindow_->CalcHintRect(info.HintMaxWidth, text);
  OffsetRect(&rect, info.HintPos.x, info.HintPos.y);
  hintWindow_->ActivateHint(rect, text);
  hintShowing_ = true;
  StartOneShot(hintHideTimer_, hintHidePause_);
}

void TApplication::HideHint() {
  hintShowTimer_.SetEnabled(false);
  hintHideTimer_.SetEnabled(false);
  if (hintShowing_ && hintWindow_) hintWindow_->ReleaseHandle();
  hintShowing_ = false;
}

void TApplication::CancelHint() {
  HideHint();
  hintControl_ = nullptr;
}

}  // namespace corvane
