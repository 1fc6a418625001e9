// The application's hints: which control's hint shows, when it shows and
// hides, and the hint window that shows it.
#include "framework/Application.h"

#include <algorithm>
#include <utility>

#include "framework/HintWindow.h"

namespace corvane {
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

}  // namespace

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

void TApplication::SetHintWindowClass(THintWindowClass hintWindowClass) {
  hintWindowClass_ = std::move(hintWindowClass);
}

void TApplication::HintWindowDestroyed(THintWindow* window) {
  if (window != hintWindow_) return;
  HideHint();
  hintWindow_ = nullptr;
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
