// The framework's application object and controls under a real Win32: hooks,
// hints driven by their timings, the mouse routed to windowless controls, and
// the mouse pointer they show.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Application.h"
#include "framework/HintWindow.h"
#include "framework/Image.h"
#include "framework/Label.h"
#include "framework/Panel.h"
#include "tests/win32/framework/probe_form.h"
#include "tests/win32/framework/plain_main_form.h"
#include "tests/win32/message_pump.h"
#include "framework/Screen.h"

namespace corvane {
namespace {

// A windowless control that records the notifications it gets.
class RecordingControl : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  std::vector<std::string> journal;

  void MouseEnter() override { journal.push_back("enter"); }
  void MouseLeave() override { journal.push_back("leave"); }
  void MouseDown(TMouseButton, TShiftState, int x, int y) override {
    journal.push_back("down " + std::to_string(x) + "," + std::to_string(y));
  }
  void MouseUp(TMouseButton, TShiftState, int x, int y) override {
    journal.push_back("up " + std::to_string(x) + "," + std::to_string(y));
  }
  void Click() override { journal.push_back("click"); }
};

// A windowed control that fills its whole client area red through a clipping
// region given in its own coordinates, over its blue background.
class ClippedPainter : public TWinControl {
 public:
  using TWinControl::TWinControl;
  RECT clip = {10, 10, 20, 20};

 protected:
  void PaintWindow(TCanvas& canvas) override {
    const TOwnedRegion region(CreateRectRgnIndirect(&clip));
    canvas.ClipToRegion(region.Get());
    canvas.Brush().SetColor(clRed);
    canvas.FillRect(ClientRect());
  }
};

class FrameworkTest : public testing::Test {
 protected:
  void SetUp() override {
    form = new ProbeForm(&application);
    form->SetName("FrameworkForm");
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(100, 100, 300, 200);
    form->Show();
    application.ProcessMessages();
  }

  void PumpFor(DWORD milliseconds) { PumpMessages(application, milliseconds); }

  // A recording control at 10, 10 on the form, 50 x 20.
  RecordingControl* PlaceRecordingControl() {
    auto* control = new RecordingControl(form);
    control->SetParent(form);
    control->SetBounds(10, 10, 50, 20);
    return control;
  }

  void PointAt(TControl* control, int x, int y) {
    const POINT screen = control->ClientToScreen({x, y});
    SetCursorPos(screen.x, screen.y);
  }

  TApplication application;
  ProbeForm* form = nullptr;
};

TEST_F(FrameworkTest, TheMessageHookSeesMessagesBeforeDispatchAndCanSwallowThem) {
  int seen = 0;
  bool swallow = false;
  application.OnMessage = [&](MSG& message, bool& handled) {
    if (message.message != kProbeMessage) return;
    ++seen;
    handled = swallow;
  };
  PostMessageA(form->Handle(), kProbeMessage, 0, 0);
  application.ProcessMessages();
  EXPECT_EQ(1, seen);
  EXPECT_EQ(1, form->probes);
  swallow = true;
  PostMessageA(form->Handle(), kProbeMessage, 0, 0);
  application.ProcessMessages();
  EXPECT_EQ(2, seen);
  EXPECT_EQ(1, form->probes) << "a handled message is not dispatched";
}

TEST_F(FrameworkTest, TheIdleHookRunsWhenTheQueueIsEmptyWithDoneSet) {
  int calls = 0;
  application.OnIdle = [&](TObject* sender, bool& done) {
    ++calls;
    EXPECT_EQ(&application, sender);
    EXPECT_TRUE(done);
    done = false;
  };
  application.ProcessMessages();
  EXPECT_EQ(0, calls) << "dispatching alone is not idle";
  EXPECT_FALSE(application.DoIdle());
  EXPECT_EQ(1, calls);
}

TEST_F(FrameworkTest, TheShowHintsSwitchDestroysAndRemakesTheHintWindow) {
  int made = 0;
  application.SetHintWindowClass([&](TComponent* owner) {
    ++made;
    return new THintWindow(owner);
  });
  ASSERT_NE(nullptr, application.HintWindow());
  application.SetShowHint(false);
  EXPECT_EQ(nullptr, application.HintWindow());
  application.SetShowHint(true);
  EXPECT_NE(nullptr, application.HintWindow());
  EXPECT_EQ(1, made);
  application.SetShowHint(true);
  EXPECT_EQ(1, made) << "an unchanged switch makes nothing";
}

TEST_F(FrameworkTest, AHintShowsAfterItsPauseAndHidesAfterItsHidePause) {
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetBounds(20, 20, 100, 40);
  panel->SetHint("hint of the panel|long part");
  panel->SetShowHint(true);
  application.SetHintPause(100);
  application.SetHintHidePause(600);
  std::string hookSaw;
  application.OnShowHint = [&](std::string& text, bool& canShow, THintInfo& info) {
    hookSaw = text;
    EXPECT_TRUE(canShow);
    EXPECT_EQ(panel, info.HintControl);
    text = "changed by the hook";
  };
  application.ProcessMessages();
  PointAt(panel, 50, 20);
  application.DoIdle();
  HWND hint = application.HintWindow()->Handle();
  EXPECT_FALSE(IsWindowVisible(hint)) << "not before the pause";
  PumpFor(300);
  EXPECT_EQ("hint of the panel", hookSaw);
  EXPECT_TRUE(IsWindowVisible(hint));
  EXPECT_EQ("changed by the hook", application.HintWindow()->Caption());
  PumpFor(800);
  EXPECT_FALSE(IsWindowVisible(hint)) << "gone after the hide pause";
}

TEST_F(FrameworkTest, AHintUnderTheCursorLetsTheMouseThroughToTheControlBelow) {
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetBounds(20, 20, 100, 40);
  PointAt(panel, 50, 20);
  application.DoIdle();
  ASSERT_EQ(panel, application.MouseControl());
  const POINT cursor = panel->ClientToScreen({50, 20});
  THintWindow* hint = application.HintWindow();
  hint->ActivateHint({cursor.x - 5, cursor.y - 5, cursor.x + 60, cursor.y + 20}, "over the cursor");
  ASSERT_TRUE(IsWindowVisible(hint->Handle()));
  EXPECT_EQ(panel, FindControlAtScreenPoint(cursor));
  application.DoIdle();
  EXPECT_EQ(panel, application.MouseControl()) << "the hint is no control under the mouse";
}

// The paint buffer is moved to the updated area; a region in client
// coordinates must still clip where it lies on the window.
TEST_F(FrameworkTest, ClippingToARegionLandsWhereTheRegionIsInAPartialBufferedPaint) {
  auto* painter = new ClippedPainter(form);
  painter->SetParent(form);
  painter->SetColor(clBlue);
  painter->SetBounds(0, 0, 60, 60);
  application.ProcessMessages();
  const RECT updated = {5, 5, 40, 40};
  InvalidateRect(painter->Handle(), &updated, TRUE);
  UpdateWindow(painter->Handle());
  struct Case {
    int x, y;
    COLORREF expected;
  };
  const Case kCases[] = {
      {10, 10, RGB(255, 0, 0)}, {19, 19, RGB(255, 0, 0)}, {15, 12, RGB(255, 0, 0)},
      {7, 7, RGB(0, 0, 255)},   {20, 20, RGB(0, 0, 255)}, {25, 25, RGB(0, 0, 255)},
  };
  const TWindowDC dc(painter->Handle());
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(c.expected, GetPixel(dc.Get(), c.x, c.y));
  }
}

// The background is left out only under a control that paints all of the
// updated area; beside it, the window's colour shows, not an unpainted buffer.
TEST_F(FrameworkTest, TheBackgroundIsPaintedWhereNoOpaqueControlCoversTheUpdate) {
  form->SetColor(clRed);
  auto* label = new TLabel(form);
  label->SetParent(form);
  label->SetAutoSize(false);
  label->SetColor(clBlue);
  label->SetBounds(10, 10, 40, 40);
  application.ProcessMessages();
  struct Case {
    RECT updated;
    POINT at;
    COLORREF expected;
  };
  const Case kCases[] = {
      {{15, 15, 45, 45}, {20, 20}, RGB(0, 0, 255)},  // all under the label
      {{0, 0, 100, 100}, {20, 20}, RGB(0, 0, 255)},
      {{0, 0, 100, 100}, {80, 80}, RGB(255, 0, 0)},  // beside it
      {{30, 30, 70, 70}, {60, 60}, RGB(255, 0, 0)},  // partly under it
  };
  const TWindowDC dc(form->Handle());
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    InvalidateRect(form->Handle(), &c.updated, TRUE);
    UpdateWindow(form->Handle());
    EXPECT_EQ(c.expected, GetPixel(dc.Get(), c.at.x, c.at.y));
  }
}

// An image that grows beyond its picture no longer paints all of its
// rectangle: beside the picture, the window's colour shows.
TEST_F(FrameworkTest, AnImageGrownBeyondItsPictureLetsTheBackgroundShowBesideIt) {
  form->SetColor(clRed);
  auto* image = new TImage(form);
  image->SetParent(form);
  image->SetBounds(10, 10, 20, 20);
  TBitmap& picture = image->Picture().Bitmap();
  picture.SetSize(20, 20);
  picture.Canvas().Brush().SetColor(clBlue);
  picture.Canvas().FillRect({0, 0, 20, 20});
  image->SetBounds(10, 10, 60, 60);
  application.ProcessMessages();
  const RECT besideThePicture = {40, 40, 60, 60};
  InvalidateRect(form->Handle(), &besideThePicture, TRUE);
  UpdateWindow(form->Handle());
  const TWindowDC dc(form->Handle());
  EXPECT_EQ(RGB(0, 0, 255), GetPixel(dc.Get(), 15, 15));
  EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc.Get(), 50, 50));
}

// A control changed while its window is hidden asks for no repaint; the
// window shows it as it is now when it shows.
TEST_F(FrameworkTest, AControlChangedWhileItsWindowIsHiddenShowsAsItIsNow) {
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetBounds(0, 0, 100, 100);
  auto* label = new TLabel(panel);
  label->SetParent(panel);
  label->SetAutoSize(false);
  label->SetColor(clRed);
  label->SetBounds(10, 10, 40, 40);
  application.ProcessMessages();
  panel->Hide();
  application.ProcessMessages();
  label->SetColor(clBlue);
  panel->Show();
  UpdateWindow(panel->Handle());
  const TWindowDC dc(panel->Handle());
  EXPECT_EQ(RGB(0, 0, 255), GetPixel(dc.Get(), 20, 20));
}

TEST_F(FrameworkTest, AWindowlessControlGetsTheMouseInItsOwnCoordinatesAndClicksOnRelease) {
  RecordingControl* control = PlaceRecordingControl();
  SendMessageA(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 15));
  EXPECT_EQ(form->Handle(), GetCapture()) << "the parent holds the capture for it";
  // Moves and the release reach the control even outside it while it holds the capture.
  SendMessageA(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(30, 18));
  SendMessageA(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 15));
  SendMessageA(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(200, 150));
  const std::vector<std::string> expected = {"down 10,5", "click", "up 20,8", "down 10,5",
                                             "up 190,140"};
  EXPECT_EQ(expected, control->journal);
  EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(FrameworkTest, MouseEnterAndLeaveFollowTheCursorAtIdleSteps) {
  RecordingControl* control = PlaceRecordingControl();
  PointAt(form, 150, 150);
  application.DoIdle();
  control->journal.clear();
  PointAt(control, 5, 5);
  application.DoIdle();
  application.DoIdle();
  PointAt(form, 150, 150);
  application.DoIdle();
  const std::vector<std::string> expected = {"enter", "leave"};
  EXPECT_EQ(expected, control->journal);
}

// A mouse resting outside the program is not looked up again at every idle
// step; a window of ours brought under it is found by the mouse move that the
// system sends then, and a mouse moved onto a control is found as before.
TEST_F(FrameworkTest, AWindowBroughtUnderARestingMouseIsFoundByTheSystemsMouseMove) {
  RecordingControl* control = PlaceRecordingControl();
  PointAt(form, -40, -40);  // beside the form, over nothing of ours
  application.DoIdle();
  application.DoIdle();
  ASSERT_EQ(nullptr, application.MouseControl());
  control->journal.clear();

  form->SetBounds(form->Left() - 55, form->Top() - 55, form->Width(), form->Height());  // the mouse at 15,15
  application.ProcessMessages();
  PostMessageA(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(15, 15));
  application.ProcessMessages();
  application.DoIdle();
  EXPECT_EQ(control, application.MouseControl());

  PointAt(form, 150, 150);
  application.DoIdle();
  EXPECT_EQ(form, application.MouseControl());
  const std::vector<std::string> expected = {"enter", "leave"};
  EXPECT_EQ(expected, control->journal);
}

// When the control under a resting mouse goes away, the next idle step finds
// what lies under the mouse now, without waiting for the mouse to move.
TEST_F(FrameworkTest, TheControlUnderARestingMouseGoingAwayIsFollowedAtTheNextIdleStep) {
  RecordingControl* control = PlaceRecordingControl();
  PointAt(control, 5, 5);
  application.ProcessMessages();
  application.DoIdle();
  ASSERT_EQ(control, application.MouseControl());
  delete control;
  application.ProcessMessages();
  application.DoIdle();
  EXPECT_EQ(form, application.MouseControl());
}

// What the window shows when the system asks it, with the mouse at a point.
HCURSOR CursorShownAt(TForm* form, POINT screen) {
  SetCursorPos(screen.x, screen.y);
  ::SetCursor(nullptr);
  HWND window = form->Handle();
  SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  return GetCursor();
}

TEST_F(FrameworkTest, TheWindowShowsTheCursorOfTheControlUnderTheMouse) {
  constexpr TCursor kRegistered = 20001;
  Screen().RegisterCursor(kRegistered, LoadCursor(nullptr, IDC_SIZEALL));
  RecordingControl* control = PlaceRecordingControl();
  const POINT overControl = control->ClientToScreen({5, 5});
  const POINT beside = form->ClientToScreen({150, 150});
  const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  const HCURSOR cross = LoadCursor(nullptr, IDC_CROSS);
  const HCURSOR beam = LoadCursor(nullptr, IDC_IBEAM);
  const struct {
    const char* what;
    TCursor controlCursor;
    bool controlEnabled;
    TCursor formCursor;
    POINT at;
    HCURSOR shown;
  } kCases[] = {
      {"the control's own", crCross, true, crDefault, overControl, cross},
      {"beside it, the window's class cursor", crCross, true, crDefault, beside, arrow},
      {"beside it, the window's own", crCross, true, crIBeam, beside, beam},
      {"a control at crDefault leaves it to the window", crDefault, true, crIBeam, overControl,
       beam},
      {"a disabled control leaves it to the window", crCross, false, crIBeam, overControl, beam},
      {"a registered number", kRegistered, true, crDefault, overControl,
       LoadCursor(nullptr, IDC_SIZEALL)},
      {"an unknown number: the arrow", 12345, true, crIBeam, overControl, arrow},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    control->SetCursor(c.controlCursor);
    control->SetEnabled(c.controlEnabled);
    form->SetCursor(c.formCursor);
    EXPECT_EQ(c.shown, CursorShownAt(form, c.at));
  }
  // A new cursor of the control under the mouse shows without waiting for the system.
  control->SetEnabled(true);
  CursorShownAt(form, overControl);
  control->SetCursor(crCross);
  EXPECT_EQ(cross, GetCursor());
  Screen().RegisterCursor(kRegistered, nullptr);
}

// Idle steps until the application has nothing left to do.
void IdleUntilDone(TApplication& application) {
  for (int step = 0; step < 100 && !application.DoIdle(); ++step) {
  }
}

// A hidden windowed control gets its window only when it shows, or at the
// application's idle steps after the main form has shown, and that
// window stacks between its siblings in their order, back to front.
TEST(HiddenControls, GetTheirWindowsWhenTheyShowOrAtTheIdleStepsAfterTheMainFormShowed) {
  for (const bool shownFirst : {true, false}) {
    SCOPED_TRACE(shownFirst ? "shown before the idle step" : "made at the idle step");
    TApplication application;
    auto* form = CreatePlainMainForm(application);
    TPanel* panels[3];
    for (int i = 0; i < 3; ++i) {
      panels[i] = new TPanel(form);
      panels[i]->SetParent(form);
      panels[i]->SetBounds(20 * i, 0, 60, 60);  // overlapping, so that their stacking shows
    }
    panels[1]->SetVisible(false);
    auto* inner = new TPanel(form);
    inner->SetParent(panels[1]);
    form->Show();
    application.ProcessMessages();
    EXPECT_TRUE(panels[2]->HandleAllocated());
    EXPECT_FALSE(panels[1]->HandleAllocated());
    EXPECT_FALSE(inner->HandleAllocated());

    if (shownFirst) panels[1]->Show();
    IdleUntilDone(application);
    ASSERT_TRUE(panels[1]->HandleAllocated());
    EXPECT_TRUE(inner->HandleAllocated());
    EXPECT_EQ(shownFirst, IsWindowVisible(panels[1]->Handle()) != FALSE);
    std::vector<HWND> topToBottom;
    for (HWND child = GetWindow(form->Handle(), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
      topToBottom.push_back(child);
    }
    EXPECT_EQ((std::vector<HWND>{panels[2]->Handle(), panels[1]->Handle(), panels[0]->Handle()}),
              topToBottom);
  }
}

// A control whose window the system refuses.
class RefusedControl : public TWinControl {
 public:
  using TWinControl::TWinControl;

 protected:
  void CreateParams(TCreateParams& params) override {
    TWinControl::CreateParams(params);
    params.systemClass = "NoSuchWindowClass";
  }
};

// A hidden control whose window cannot be made ends the making of windows at
// idle steps instead of asking for it again at every step, without end.
TEST(HiddenControls, AWindowTheSystemRefusesDoesNotKeepTheLoopBusy) {
  TApplication application;
  auto* form = CreatePlainMainForm(application);
  auto* refused = new RefusedControl(form);
  refused->SetParent(form);
  refused->SetVisible(false);
  form->Show();
  application.ProcessMessages();
  int steps = 1;
  while (!application.DoIdle() && steps < 100) ++steps;
  EXPECT_LT(steps, 100) << "the idle steps never came to an end";
  EXPECT_FALSE(refused->HandleAllocated());
}

// Work put off until the main form has shown waits for the idle steps after
// the showing and runs one piece a step, each once; a failure in one piece
// neither stops the others nor leaves the loop.
TEST(AfterShown, RunsAPieceAStepAfterTheMainFormShowed) {
  TApplication application;
  std::vector<std::string> reported;
  application.OnException = [&](TObject*, const std::string& message) { reported.push_back(message); };
  auto* form = CreatePlainMainForm(application);
  std::vector<std::string> ran;
  application.AfterShown([&] { ran.push_back("first"); });
  application.AfterShown([&] {
    ran.push_back("failing");
    throw std::runtime_error("no library");
  });
  application.AfterShown([&] { ran.push_back("last"); });

  EXPECT_TRUE(application.DoIdle()) << "nothing to do before the main form shows";
  EXPECT_TRUE(ran.empty());
  form->Show();
  application.ProcessMessages();
  EXPECT_TRUE(ran.empty()) << "showing and painting come first";
  EXPECT_FALSE(application.DoIdle()) << "one piece a step, more to come";
  EXPECT_EQ(std::vector<std::string>{"first"}, ran);
  IdleUntilDone(application);
  EXPECT_EQ((std::vector<std::string>{"first", "failing", "last"}), ran);
  EXPECT_EQ((std::vector<std::string>{"no library"}), reported);
  application.DoIdle();
  EXPECT_EQ(3u, ran.size()) << "each piece runs once";

  application.AfterShown([&] { ran.push_back("late"); });
  IdleUntilDone(application);
  EXPECT_EQ("late", ran.back());
}

}  // namespace
}  // namespace corvane
