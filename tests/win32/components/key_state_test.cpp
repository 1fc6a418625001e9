// The lock-key watcher inside a real application object: which events each
// message and each idle step raise, what reaches the hooks it replaced, and
// what the queries read from the keyboard state.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/KeyState.h"
#include "framework/Application.h"

namespace corvane {
namespace {

// A component as a form designer would hold it.
class DesignRoot : public TComponent {
 public:
  // The design-time test gives the watcher this root as owner. With SetDesigning(true) set, the
  // watcher is expected to leave the application's hooks in place and raise nothing.
  DesignRoot() : TComponent(nullptr) { SetDesigning(true); }
};

class KeyStateTest : public testing::Test {
 protected:
  void SetUp() override {
    // These hooks are installed before any test builds a watcher, so they are the ones a watcher
    // replaces. They record what the watcher passes on to them, or what reaches them once the
    // watcher is gone.
    application.OnMessage = [this](MSG& message, bool&) { savedHookSaw.push_back(message.message); };
    application.OnIdle = [this](TObject*, bool&) { ++savedIdleCalls; };
  }

  // Binds the four events so that each raise is recorded by name.
  void Record(TKeyState& watcher) {
    watcher.OnNumLock = [this](TObject*) { events.push_back("NumLock"); };
    watcher.OnScrollLock = [this](TObject*) { events.push_back("ScrollLock"); };
    watcher.OnCapsLock = [this](TObject*) { events.push_back("CapsLock"); };
    watcher.OnInsert = [this](TObject*) { events.push_back("Insert"); };
  }

  static MSG Message(UINT message, WPARAM key) {
    MSG msg = {};
    msg.message = message;
    msg.wParam = key;
    return msg;
  }

  // Calls whichever OnMessage hook is installed at that moment, synchronously and without a
  // message queue. The handled flag is thrown away.
  void Deliver(MSG msg) {
    bool handled = false;
    application.OnMessage(msg, handled);
  }

  TApplication application;
  std::vector<std::string> events;
  std::vector<UINT> savedHookSaw;
  int savedIdleCalls = 0;
};

// The CapsLock event comes straight from the key-down. The idle step then raises all four events
// in the fixed order NumLock, ScrollLock, CapsLock, Insert, so CapsLock appears twice in the list.
TEST_F(KeyStateTest, CapsLockRaisesItsEventThenAllFourAtTheNextIdle) {
  TKeyState watcher(nullptr);
  Record(watcher);
  Deliver(Message(WM_KEYDOWN, VK_CAPITAL));
  EXPECT_EQ(std::vector<std::string>{"CapsLock"}, events);
  application.DoIdle();
  const std::vector<std::string> expected = {"CapsLock", "NumLock", "ScrollLock", "CapsLock",
                                             "Insert"};
  EXPECT_EQ(expected, events);
  EXPECT_EQ(0, savedIdleCalls) << "the idle hook it replaced is not called";
}

TEST_F(KeyStateTest, EachToggleKeyRaisesOnlyItsOwnEvent) {
  struct Case {
    WPARAM key;
    const char* event;
  };
  const Case kCases[] = {{VK_NUMLOCK, "NumLock"}, {VK_SCROLL, "ScrollLock"},
                         {VK_CAPITAL, "CapsLock"}, {VK_INSERT, "Insert"}};
  TKeyState watcher(nullptr);
  Record(watcher);
  for (const Case& c : kCases) {
    events.clear();
    Deliver(Message(WM_KEYDOWN, c.key));
    EXPECT_EQ(std::vector<std::string>{c.event}, events) << c.event;
  }
}

// A key-down of a key outside the four, a key-up of Caps Lock and a WM_CHAR each raise nothing.
// The next idle step still raises all four events.
TEST_F(KeyStateTest, OtherKeysRaiseNothingUntilIdle) {
  TKeyState watcher(nullptr);
  Record(watcher);
  Deliver(Message(WM_KEYDOWN, 'A'));
  Deliver(Message(WM_KEYUP, VK_CAPITAL));
  Deliver(Message(WM_CHAR, 'a'));
  EXPECT_TRUE(events.empty());
  application.DoIdle();
  EXPECT_EQ(4u, events.size());
}

TEST_F(KeyStateTest, TheReplacedMessageHookSeesKeyDownMessagesOnly) {
  TKeyState watcher(nullptr);
  // No events are bound here. Of the four messages, only the WM_KEYDOWN is expected to be passed
  // on to the saved hook.
  for (UINT message : {static_cast<UINT>(WM_KEYUP), static_cast<UINT>(WM_MOUSEMOVE),
                       static_cast<UINT>(WM_PAINT), static_cast<UINT>(WM_KEYDOWN)}) {
    Deliver(Message(message, VK_CAPITAL));
  }
  EXPECT_EQ(std::vector<UINT>{WM_KEYDOWN}, savedHookSaw);
}

TEST_F(KeyStateTest, LeavesTheHandledFlagToTheHooks) {
  TKeyState watcher(nullptr);
  Record(watcher);
  MSG msg = Message(WM_KEYDOWN, VK_INSERT);
  bool handled = false;
  application.OnMessage(msg, handled);
  EXPECT_FALSE(handled);
  // Assigning OnMessage replaces the watcher's hook outright. The flag then changes only because
  // this hook writes it.
  application.OnMessage = [](MSG&, bool& h) { h = true; };  // a later hook may set it
  application.OnMessage(msg, handled);
  EXPECT_TRUE(handled);
}

TEST_F(KeyStateTest, PutsTheHooksBackWhenDestroyed) {
  {
    TKeyState watcher(nullptr);
    Record(watcher);
  }
  // A key-up reaches the first hook here, although the watcher passes on only key-downs. This
  // shows the watcher's hook is no longer in the chain.
  Deliver(Message(WM_KEYUP, 'A'));
  EXPECT_EQ(std::vector<UINT>{WM_KEYUP}, savedHookSaw) << "the first hook is back";
  bool done = true;
  // Calling OnIdle directly reaches the saved idle hook, which the watcher never calls while
  // installed.
  application.OnIdle(&application, done);
  EXPECT_EQ(1, savedIdleCalls);
  EXPECT_TRUE(events.empty());
}

TEST_F(KeyStateTest, AtDesignTimeNeitherHooksNorRaises) {
  DesignRoot designer;
  // The designer deletes the watcher when it goes out of scope at the end of the test.
  auto* watcher = new TKeyState(&designer);  // owned by the designer
  Record(*watcher);
  Deliver(Message(WM_KEYDOWN, VK_CAPITAL));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(std::vector<UINT>{WM_KEYDOWN}, savedHookSaw) << "the application's hook stayed";
  bool handled = false;
  MSG msg = Message(WM_KEYDOWN, VK_NUMLOCK);
  // Calling the watcher's handlers directly shows that they too raise nothing at design time, not
  // only that the hooks stay uninstalled.
  watcher->AppMessage(msg, handled);
  bool done = true;
  watcher->AppIdle(&application, done);
  EXPECT_TRUE(events.empty());
}

TEST_F(KeyStateTest, QueriesReadTheToggleBitAndIgnoreTheHeldBit) {
  struct Case {
    int key;
    BYTE state;
    bool on;
  };
  // In a keyboard-state byte, the low bit is the toggle and the high bit means the key is held
  // down. So 0x81 reads on, while 0x80 (held but not toggled) reads off.
  const Case kCases[] = {{VK_NUMLOCK, 0x01, true},  {VK_NUMLOCK, 0x80, false},
                         {VK_CAPITAL, 0x81, true},  {VK_SCROLL, 0x00, false},
                         {VK_INSERT, 0x01, true},   {VK_INSERT, 0x80, false}};
  TKeyState watcher(nullptr);
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " state " << int(c.state));
    BYTE keyboard[256] = {};
    keyboard[c.key] = c.state;
    // SetKeyboardState sets this thread's key states, which the queries then read.
    ASSERT_TRUE(SetKeyboardState(keyboard));
    const bool on = c.key == VK_NUMLOCK   ? watcher.NumLockOn()
                    : c.key == VK_CAPITAL ? watcher.CapsLockOn()
                    : c.key == VK_SCROLL  ? watcher.ScrollLockOn()
                                          : watcher.InsertOn();
    EXPECT_EQ(c.on, on);
  }
}

// Each idle step reads the keyboard afresh, and every handler of the step sees
// that one state; a query outside an idle step always reads afresh.
TEST_F(KeyStateTest, EachIdleStepSeesTheStateOfItsOwnMoment) {
  TKeyState watcher(nullptr);
  std::vector<bool> seen;
  auto query = [&](TObject*) { seen.push_back(watcher.NumLockOn()); };
  // All four events share one handler that queries Num Lock, so one idle step yields four readings
  // to compare.
  watcher.OnNumLock = watcher.OnScrollLock = watcher.OnCapsLock = watcher.OnInsert = query;
  for (const bool on : {true, false, true}) {
    SCOPED_TRACE(on ? "Num Lock on" : "Num Lock off");
    BYTE keyboard[256] = {};
    keyboard[VK_NUMLOCK] = on ? 0x01 : 0x00;
    ASSERT_TRUE(SetKeyboardState(keyboard));
    seen.clear();
    application.DoIdle();
    EXPECT_EQ(std::vector<bool>(4, on), seen);
    // The bit is flipped after the idle step. For example, on=true makes the step see four trues,
    // then NumLockOn() must return false, so nothing is held over from the step.
    keyboard[VK_NUMLOCK] = on ? 0x00 : 0x01;
    ASSERT_TRUE(SetKeyboardState(keyboard));
    EXPECT_EQ(!on, watcher.NumLockOn()) << "outside an idle step";
  }
}

}  // namespace
}  // namespace corvane
