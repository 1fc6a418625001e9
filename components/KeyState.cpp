#include "components/KeyState.h"

namespace corvane {
namespace {

constexpr uint8_t kToggleBit = 0x01;

}  // namespace

TKeyState::TKeyState(TComponent* owner) : TComponent(owner) {
  if (Designing() || !Application) return;
  SavedMessageHook = Application->OnMessage;
  SavedIdleHook = Application->OnIdle;
  messageHook_ = InstallHook(Application->OnMessage, [this](MSG& message, bool& handled) {
    AppMessage(message, handled);
  });
  idleHook_ = InstallHook(Application->OnIdle, [this](TObject* sender, bool& done) {
    AppIdle(sender, done);
  });
}

TKeyState::~TKeyState() = default;

bool TKeyState::ToggledOn(int virtualKey) {
  if (!(inIdleStep_ && readThisIdleStep_)) {
    GetKeyboardState(KeyboardState);  // its result is not examined: the last state read counts
    readThisIdleStep_ = inIdleStep_;
  }
  return (KeyboardState[virtualKey] & kToggleBit) != 0;
}

bool TKeyState::NumLockOn() { return ToggledOn(VK_NUMLOCK); }
bool TKeyState::ScrollLockOn() { return ToggledOn(VK_SCROLL); }
bool TKeyState::CapsLockOn() { return ToggledOn(VK_CAPITAL); }
bool TKeyState::InsertOn() { return ToggledOn(VK_INSERT); }

// Raises the event of a toggle key's press; the hook that was there before
// sees key-down messages only.
void TKeyState::AppMessage(MSG& message, bool& handled) {
  if (message.message != WM_KEYDOWN || Designing()) return;
  switch (message.wParam) {
    case VK_CAPITAL: Raise(OnCapsLock, this); break;
    case VK_INSERT: Raise(OnInsert, this); break;
    case VK_NUMLOCK: Raise(OnNumLock, this); break;
    case VK_SCROLL: Raise(OnScrollLock, this); break;
    default: break;
  }
  if (SavedMessageHook) SavedMessageHook(message, handled);
}

// Every idle step may follow a toggle the key-down path did not see. A
// thread's keyboard state changes only as it takes messages from its queue,
// and none is taken while the step's handlers run, so the state is read once
// for all the queries they make: each event's handler reads all four keys,
// which were sixteen calls to the system at every idle step.
void TKeyState::AppIdle(TObject*, bool&) {
  if (Designing()) return;
  struct IdleStep {
    explicit IdleStep(TKeyState& watcher) : watcher(watcher) {
      watcher.inIdleStep_ = true;
      watcher.readThisIdleStep_ = false;
    }
    ~IdleStep() { watcher.inIdleStep_ = false; }
    TKeyState& watcher;
  } step(*this);
  Raise(OnNumLock, this);
  Raise(OnScrollLock, this);
  Raise(OnCapsLock, this);
  Raise(OnInsert, this);
}

}  // namespace corvane
