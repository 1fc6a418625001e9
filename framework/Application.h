#pragma once
// The application object: forms, the message loop with its hooks, timers and
// the hints shown over controls.

#include <windows.h>

#include <deque>
#include <functional>
#include <string>

#include "framework/Component.h"
#include "framework/Form.h"
#include "framework/Timer.h"
#include "framework/UtilityWindow.h"

namespace corvane {

class THintWindow;

struct THintInfo {
  TControl* HintControl = nullptr;
  POINT HintPos = {0, 0};     // screen position of the hint's top-left corner
  int HintMaxWidth = 0;
  TColor HintColor = clInfoBk;
  RECT CursorRect = {0, 0, 0, 0};  // in the hint control's coordinates
  POINT CursorPos = {0, 0};        // in the hint control's coordinates
};

// Called with every message taken from the queue, before it is dispatched.
using TMessageEvent = std::function<void(MSG& message, bool& handled)>;
// Called each time the queue has run empty; done starts true, and the loop
// waits for the next message only when it is still true afterwards.
using TIdleEvent = std::function<void(TObject* sender, bool& done)>;
// Called before a hint is measured and shown; it may change the text, veto the
// hint, or change the hint information.
using TShowHintEvent = std::function<void(std::string& hintText, bool& canShow, THintInfo& info)>;
// Makes the application's hint window; the window belongs to the given owner.
using THintWindowClass = std::function<THintWindow*(TComponent* owner)>;
// Told about an exception that a call from the system raised; the program goes on.
using TExceptionEvent = std::function<void(TObject* sender, const std::string& message)>;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  const std::string& Title() const { return utilityWindow_.Title(); }
  void SetTitle(const std::string& title) { utilityWindow_.SetTitle(title); }

  // Builds a form from its layout; the first one made is the main form.
  template <class Form>
  Form* CreateForm() {
    auto* form = new Form(this);
    if (!mainForm_) mainForm_ = form;
    form->LoadLayout();
    return form;
  }
  TForm* MainForm() const { return mainForm_; }

  // Shows the main form and runs the message loop until Terminate.
  void Run();
  // Takes and dispatches one message; with none waiting, goes idle.
  void HandleMessage();
  // Dispatches every waiting message, without going idle.
  void ProcessMessages();
  // The idle step of the loop; returns the done flag.
  bool DoIdle();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // A hidden window for timers and the task-bar title.
  HWND Handle() { return utilityWindow_.Handle(); }

  // Work that need not hold up the main form's first showing: it runs once, at
  // an idle step after the main form has shown and painted, in the order given.
  void AfterShown(std::function<void()> work);

  TMessageEvent OnMessage;
  TIdleEvent OnIdle;
  TShowHintEvent OnShowHint;
  // Replaces the message box that reports an exception.
  TExceptionEvent OnException;

  // Reports the exception being handled now (call it inside a catch block):
  // to OnException when set, else in a message box with the title.
  void HandleException(TObject* sender) noexcept;
  void ShowException(const std::string& message);

  int HintPause() const { return hintPause_; }
  void SetHintPause(int milliseconds) { hintPause_ = milliseconds; }
  int HintShortPause() const { return hintShortPause_; }
  void SetHintShortPause(int milliseconds) { hintShortPause_ = milliseconds; }
  int HintHidePause() const { return hintHidePause_; }
  void SetHintHidePause(int milliseconds) { hintHidePause_ = milliseconds; }
  // Off destroys the hint window; on makes a new one of the hint window class.
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool showHint);
  const THintWindowClass& HintWindowClass() const { return hintWindowClass_; }
  void SetHintWindowClass(THintWindowClass hintWindowClass);
  THintWindow* HintWindow() const { return hintWindow_; }
  void CancelHint();
  // Forgets the hint window when it goes, by whatever path: the application
  // destroys its components newest first, and a hint window made after the
  // main form goes before the form's controls, whose going hides the hint.
  void HintWindowDestroyed(THintWindow* window);

  // The control under the mouse as of the last idle step.
  TControl* MouseControl() const { return mouseControl_; }
  // Forgets a control that is going away.
  void ControlDestroyed(TControl* control);

  void StartTimer(TTimer* timer, UINT milliseconds) { utilityWindow_.StartTimer(timer, milliseconds); }
  void StopTimer(TTimer* timer) { utilityWindow_.StopTimer(timer); }

 private:
  bool ProcessMessage(MSG& message);
  bool DoShownWork();
  TWinControl* FirstFormControlWithoutWindow() const;
  bool PreviewKey(const MSG& message);
  void DoMouseIdle();
  void SetUpHintTimers();
  void HintControlChanged(TControl* control);
  void ActivateHint();
  void HideHint();

  TForm* mainForm_ = nullptr;  // owned as a component
  bool terminated_ = false;
  TUtilityWindow utilityWindow_{this};  // owns the hidden window, its class and the timer ids
  // One-shot timers that show and hide the hint; not components of the
  // application, and declared after the window that carries them.
  TTimer hintShowTimer_{nullptr};
  TTimer hintHideTimer_{nullptr};
  int hintPause_ = 500;
  int hintShortPause_ = 50;
  int hintHidePause_ = 2500;
  bool showHint_ = false;
  THintWindowClass hintWindowClass_;
  THintWindow* hintWindow_ = nullptr;  // owned as a component
  TControl* mouseControl_ = nullptr;   // not owned
  bool mouseMessageSinceLook_ = true;
  TControl* hintControl_ = nullptr;    // not owned
  bool hintShowing_ = false;
  bool showingException_ = false;
  bool formsFinished_ = false;
  std::deque<std::function<void()>> afterShown_;
};

// The one application object of the program.
extern TApplication* Application;

// Hands the exception being handled now to the application (dropped without one).
void HandleCurrentException(TObject* sender) noexcept;

// Runs code that the system called (a window procedure, a timer, a hook): an
// exception stops here and is reported, instead of unwinding into the system.
template <class Call>
void GuardSystemCall(TObject* sender, Call&& call) noexcept {
  try {
    call();
  } catch (...) {
    HandleCurrentException(sender);
  }
}

// The form that contains a control, or nullptr.
TForm* GetParentForm(TControl* control);
// The control of ours under a screen point: a graphic child where there is one.
TControl* FindControlAtScreenPoint(POINT point);

}  // namespace corvane
