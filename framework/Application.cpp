// The application object's life, and the reports of exceptions that calls from
// the system raised. The message loop, the hints and the hidden window with its
// timers live beside it (ApplicationLoop.cpp, ApplicationHints.cpp,
// UtilityWindow.cpp).
#include "framework/Application.h"

#include <exception>

#include "framework/HintWindow.h"

namespace corvane {

TApplication* Application = nullptr;

namespace {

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

TApplication::TApplication() : TComponent(nullptr) {
  Application = this;
  SetUpHintTimers();
  hintWindowClass_ = HintWindowClassOf<THintWindow>();
  SetShowHint(true);
}

// The components go first, the hint window among them; the hidden window and
// its class go with the members, after the hint timers.
TApplication::~TApplication() {
  DestroyComponents();
  mainForm_ = nullptr;
  CancelHint();  // the hint timers stop while the application is whole
  if (Application == this) Application = nullptr;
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

}  // namespace corvane
