#pragma once
// TKeyState: tells its owner when the toggle keys (Num Lock, Scroll Lock, Caps
// Lock, Insert) may have changed - at once when one of them is pressed, and
// every time the application's message queue runs empty. It does not compare
// old and new states; the owner reads them through the four queries.

#include <windows.h>

#include <cstdint>

#include "framework/Application.h"
#include "framework/Component.h"
#include "framework/Hooks.h"

namespace corvane {

class TKeyState : public TComponent {
 public:
  // Installs itself as the application's message and idle hook.
  explicit TKeyState(TComponent* owner);
  // Takes its hooks back: the ones it replaced return to the application.
  ~TKeyState() override;

  TNotifyEvent OnNumLock;
  TNotifyEvent OnScrollLock;
  TNotifyEvent OnCapsLock;
  TNotifyEvent OnInsert;

  // Each refreshes the keyboard state and reads the key's toggle bit; within
  // one idle step the state is read once (see AppIdle).
  bool NumLockOn();
  bool ScrollLockOn();
  bool CapsLockOn();
  bool InsertOn();

  void AppMessage(MSG& message, bool& handled);
  void AppIdle(TObject* sender, bool& done);

 private:
  bool ToggledOn(int virtualKey);

  uint8_t KeyboardState[256] = {};
  bool inIdleStep_ = false;      // raising the events of an idle step
  bool readThisIdleStep_ = false;  // KeyboardState was read during this idle step
  TMessageEvent SavedMessageHook;
  TIdleEvent SavedIdleHook;
  THookRegistration messageHook_;
  THookRegistration idleHook_;
};

}  // namespace corvane
