// The balloon hint manager in a real application: its defaults and storage
// rules, the timings it mirrors, switching the hint window class, its
// show-hint hook and what is left when it goes.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "components/balloon_shape.h"
#include "tests/win32/components/balloon_fixture.h"

namespace corvane {
namespace {

using HintManagerTest = BalloonTest;

// The fixture has shown the form with its manager but never activated it, so every check reads a
// starting value; the application's three timings already equal the manager's pauses, and
// RegionHint returns null because the hint window is still the plain class.
TEST_F(HintManagerTest, StartsWithItsDefaultsThePlainClassAndItsTimingsInTheApplication) {
  EXPECT_FALSE(manager->Active());
  EXPECT_EQ(TDisplayedHint::dhAuto, manager->DisplayedHint());
  EXPECT_EQ(THintDirection::hdAuto, manager->HintDirection());
  EXPECT_EQ(TArrowStyle::asArrow, manager->ArrowStyle());
  EXPECT_EQ(THintStyle::hsElliptic, manager->HintStyle());
  EXPECT_EQ(TTransparencyStyle::tsConstant, manager->TransparencyStyle());
  EXPECT_EQ(16777215u, manager->HintColor());
  EXPECT_EQ(0u, manager->BorderColor());
  EXPECT_EQ(TAlignTXT::atCenter, manager->AlignText());
  // Each entry pairs the expected value with the value read while the array is built, so the loop
  // only compares them and names the property that differs.
  struct Number {
    const char* name;
    int32_t expected, actual;
  };
  const Number kNumbers[] = {
      {"BorderWidth", 1, manager->BorderWidth()},
      {"BorderHeight", 1, manager->BorderHeight()},
      {"HintPause", 500, manager->HintPause()},
      {"HintHidePause", 5000, manager->HintHidePause()},
      {"HintShortPause", 25, manager->HintShortPause()},
      {"Transparency", 50, manager->Transparency()},
      {"EndTransparency", 100, manager->EndTransparency()},
      {"RadiusWidth", 15, manager->RadiusWidth()},
      {"RadiusHeight", 15, manager->RadiusHeight()},
      {"ArrowWidth", 40, manager->ArrowWidth()},
      {"ArrowHeight", 21, manager->ArrowHeight()},
      {"ArrowOffsetHor", 20, manager->ArrowOffsetHor()},
  };
  for (const Number& number : kNumbers) EXPECT_EQ(number.expected, number.actual) << number.name;
  EXPECT_FALSE(manager->UseWallPaper());
  EXPECT_TRUE(manager->WallPaper().Empty());
  EXPECT_EQ("Arial", manager->HintFont().Name());
  EXPECT_EQ(8, manager->HintFont().Size());
  EXPECT_EQ(clBlack, manager->HintFont().Color());
  EXPECT_EQ(0, manager->HintFont().Style());

  EXPECT_EQ(500, application.HintPause());
  EXPECT_EQ(5000, application.HintHidePause());
  EXPECT_EQ(25, application.HintShortPause());
  EXPECT_TRUE(application.ShowHint());
  EXPECT_EQ(nullptr, RegionHint()) << "the plain hint window";
}

// Each timing is first set to 300, so the later values 0 and -5 can be shown to leave both the
// manager's copy and the application's copy at 300.
TEST_F(HintManagerTest, TimingsAboveZeroReachTheApplicationOthersAreIgnored) {
  struct Timing {
    const char* name;
    // The three functions let one loop drive the setter, the manager's getter and the
    // application's getter of one property; they capture the fixture by reference, so they hold
    // only inside this test.
    std::function<void(int32_t)> set;
    std::function<int32_t()> own;
    std::function<int32_t()> applications;
  };
  const Timing kTimings[] = {
      {"HintPause", [&](int32_t v) { manager->SetHintPause(v); },
       [&] { return manager->HintPause(); }, [&] { return application.HintPause(); }},
      {"HintHidePause", [&](int32_t v) { manager->SetHintHidePause(v); },
       [&] { return manager->HintHidePause(); }, [&] { return application.HintHidePause(); }},
      {"HintShortPause", [&](int32_t v) { manager->SetHintShortPause(v); },
       [&] { return manager->HintShortPause(); }, [&] { return application.HintShortPause(); }},
  };
  for (const Timing& timing : kTimings) {
    SCOPED_TRACE(timing.name);
    timing.set(300);
    EXPECT_EQ(300, timing.own());
    EXPECT_EQ(300, timing.applications());
    for (int32_t ignored : {0, -5}) {
      timing.set(ignored);
      EXPECT_EQ(300, timing.own());
      EXPECT_EQ(300, timing.applications());
    }
  }
}

// The order of steps matters: switching on before any bitmap stays off, assigning an 8x4 bitmap
// keeps it off, switching on then succeeds, and assigning an empty bitmap turns it off again.
TEST_F(HintManagerTest, AnEmptyWallpaperCannotBeSwitchedOn) {
  manager->SetUseWallPaper(true);
  EXPECT_FALSE(manager->UseWallPaper());
  TBitmap paper;
  paper.SetSize(8, 4);
  manager->SetWallPaper(paper);
  EXPECT_FALSE(manager->UseWallPaper()) << "a wallpaper alone does not switch it on";
  EXPECT_EQ(8, manager->WallPaper().Width());
  manager->SetUseWallPaper(true);
  EXPECT_TRUE(manager->UseWallPaper());
  manager->SetWallPaper(TBitmap());
  EXPECT_FALSE(manager->UseWallPaper()) << "an empty wallpaper switches it off";
}

// A hdUpRight hint at the right edge goes left of the cursor; the property
// reads what that hint used until the next one starts.
TEST_F(HintManagerTest, DirectionAndDisplayModeReadTheLastHintsValues) {
  // With the cursor 5 pixels from the right edge of the screen, an up-right balloon has no room,
  // so the hint is shown up-left and the getter reports the direction that hint used.
  manager->SetActive(true);
  manager->SetHintDirection(THintDirection::hdUpRight);
  ShowAt({GetSystemMetrics(SM_CXSCREEN) - 5, 400}, "flipped");
  EXPECT_EQ(THintDirection::hdUpLeft, manager->HintDirection());
  EXPECT_EQ(TDisplayedHint::dhCursorPoint, manager->DisplayedHint()) << "dhAuto with an arrow";
  // Requesting hdUpRight again leaves the reading at hdUpLeft; only BeginHint resets the readings
  // to the requested values, and a new request of hdUpLeft is read back after the next BeginHint.
  manager->SetHintDirection(THintDirection::hdUpRight);
  EXPECT_EQ(THintDirection::hdUpLeft, manager->HintDirection()) << "already requested: unchanged";
  manager->BeginHint();
  EXPECT_EQ(THintDirection::hdUpRight, manager->HintDirection());
  EXPECT_EQ(TDisplayedHint::dhAuto, manager->DisplayedHint());
  manager->SetHintDirection(THintDirection::hdUpLeft);
  manager->BeginHint();
  EXPECT_EQ(THintDirection::hdUpLeft, manager->HintDirection());
}

// For both settings of the application's switch, activating installs the balloon class only when
// hints are shown, a second SetActive(true) keeps the same window object, and deactivating leaves
// the switch unchanged.
TEST_F(HintManagerTest, ActiveSwitchesTheClassOnceAndKeepsTheShowHintsSwitch) {
  for (bool showHints : {true, false}) {
    SCOPED_TRACE(showHints ? "hints shown" : "hints off");
    application.SetShowHint(showHints);
    manager->SetActive(true);
    EXPECT_EQ(showHints, application.ShowHint());
    THintWindow* window = application.HintWindow();
    EXPECT_EQ(showHints, dynamic_cast<TRegionHint*>(window) != nullptr);
    manager->SetActive(true);
    EXPECT_EQ(window, application.HintWindow()) << "unchanged: nothing is applied";
    manager->SetActive(false);
    EXPECT_EQ(showHints, application.ShowHint());
    // Hints are switched back on so RegionHint can show the plain class is in force again.
    application.SetShowHint(true);
    EXPECT_EQ(nullptr, RegionHint());
  }
}

// Each state shows a real hint over the target through the framework's timers.
TEST_F(HintManagerTest, TheNextHintUsesTheClassInForce) {
  // A 30 ms pause keeps each wait far below PumpUntil's 3000 ms limit.
  manager->SetHintPause(30);
  // The sequence true, false, true checks that the class switches both ways and back, not only
  // once.
  for (bool active : {true, false, true}) {
    SCOPED_TRACE(active ? "active" : "inactive");
    manager->SetActive(active);
    // The point (60, 5) lies inside the 120x40 target, whose hint text and ShowHint were set in
    // CreateLayout.
    const POINT over = form->target->ClientToScreen({60, 5});
    SetCursorPos(over.x, over.y);
    THintWindow* window = application.HintWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(window->Handle()) != FALSE; }, 3000));
    EXPECT_EQ("hint of the target", window->Caption());
    EXPECT_EQ(active, dynamic_cast<TRegionHint*>(window) != nullptr);
    // Moving the cursor off the target and pumping 50 ms is expected to hide the hint before the
    // next state.
    ParkCursor();
    Pump(50);
    EXPECT_FALSE(IsWindowVisible(window->Handle()));
  }
}

// The application's hook is called directly: the changes made by the manager's event reach the
// caller's variables, and afterwards the balloon's canvas carries the manager's hint font.
TEST_F(HintManagerTest, ShowHintHandlerCallsTheEventFirstThenGivesTheBalloonTheHintFont) {
  manager->SetActive(true);
  TFont font;
  font.SetName("Times New Roman");
  font.SetHeight(-15);
  font.SetColor(clRed);
  manager->SetHintFont(font);
  manager->OnShowHint = [](std::string& text, bool& canShow, THintInfo& info) {
    text = "changed";
    canShow = false;
    info.HintMaxWidth = 77;
  };
  std::string text = "original";
  bool canShow = true;
  THintInfo info;
  application.OnShowHint(text, canShow, info);
  EXPECT_EQ("changed", text);
  EXPECT_FALSE(canShow);
  EXPECT_EQ(77, info.HintMaxWidth);
  TFont& canvasFont = RegionHint()->Canvas().Font();
  EXPECT_EQ("Times New Roman", canvasFont.Name());
  EXPECT_EQ(-15, canvasFont.Height());
  EXPECT_EQ(clRed, canvasFont.Color());
}

// previousCalls counts the hook installed before the manager; constructing replacing takes over
// application.OnShowHint and deleting it restores the earlier hook, so each counter ends at 1
// after two calls.
TEST_F(HintManagerTest, ADestroyedManagersHookIsNeverCalled) {
  int previousCalls = 0;
  int managerCalls = 0;
  application.OnShowHint = [&](std::string&, bool&, THintInfo&) { ++previousCalls; };
  std::string text = "hint";
  bool canShow = true;
  THintInfo info;

  auto* replacing = new THintManager(form);
  replacing->OnShowHint = [&](std::string&, bool&, THintInfo&) { ++managerCalls; };
  application.OnShowHint(text, canShow, info);
  delete replacing;
  application.OnShowHint(text, canShow, info);
  EXPECT_EQ(1, managerCalls);
  EXPECT_EQ(1, previousCalls) << "the hook it replaced is back";

  // A hook that chained to the manager's outlives the manager.
  auto* chainedTo = new THintManager(form);
  chainedTo->OnShowHint = [&](std::string&, bool&, THintInfo&) { ++managerCalls; };
  // saved is the manager's hook captured by value into a new hook; after chainedTo is deleted the
  // chain still runs, yet managerCalls must stay at 1, so the deleted manager's event is never
  // reached.
  const TShowHintEvent saved = application.OnShowHint;
  int chainCalls = 0;
  application.OnShowHint = [&, saved](std::string& t, bool& c, THintInfo& i) {
    ++chainCalls;
    saved(t, c, i);
  };
  delete chainedTo;
  application.OnShowHint(text, canShow, info);
  EXPECT_EQ(1, chainCalls);
  EXPECT_EQ(1, managerCalls);
}

// The class stays the balloon's; without a manager it keeps the defaults.
TEST_F(HintManagerTest, BalloonsStillShowWhenTheManagerIsGone) {
  // The fixture's manager is deleted by hand and its pointer cleared; FindHintManager then finds
  // none, the balloon class stays in force, and the shown balloon must match SizeBalloon with
  // default settings for its text rectangle.
  manager->SetActive(true);
  delete manager;
  manager = nullptr;
  ASSERT_EQ(nullptr, TRegionHint::FindHintManager());
  TRegionHint* hint = ShowAt({500, 400}, "no manager");
  ASSERT_NE(nullptr, hint);
  EXPECT_TRUE(IsWindowVisible(hint->Handle()));
  const RECT text = hint->TextRect();
  const BalloonSize expected =
      SizeBalloon(text.right - text.left, text.bottom - text.top, BalloonSettings{});
  EXPECT_EQ(expected.width, hint->Width());
  EXPECT_EQ(expected.height, hint->Height());
}

}  // namespace
}  // namespace corvane
