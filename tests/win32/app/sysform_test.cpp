// The real main window, made in this process: its layout, the hidden page,
// drag to move, and "Quit".
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "app/SysForm.h"
#include "components/BalloonHint.h"
#include "components/HoverButton.h"
#include "components/LedGauge.h"
#include "components/SkinImage.h"
#include "framework/Application.h"
#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/Memo.h"
#include "framework/Panel.h"
#include "framework/ScrollBox.h"
#include "framework/Timer.h"

namespace corvane {
namespace {

// Watchdog timer callback. It records the failure and posts a quit with code 1, so Run returns and
// the test ends instead of hanging.
void CALLBACK GiveUp(HWND, UINT, UINT_PTR, DWORD) {
  ADD_FAILURE() << "Quit did not end the loop";
  PostQuitMessage(1);
}

class SysFormTest : public testing::Test {
 protected:
  // The form is shown and pending messages are processed before any test runs, so its windows
  // exist and its start-up messages are handled before the tests send their own.
  void SetUp() override {
    form = application.CreateForm<TSysForm>();
    form->Show();
    application.ProcessMessages();
  }

  // A mouse message straight to a control's window, in its client coordinates.
  static void Send(TWinControl* control, UINT message, WPARAM keys, int x, int y) {
    // SendMessageA runs the control's window procedure before it returns, so the form's state can
    // be checked right after the call. MAKELPARAM puts x in the low word and y in the high word.
    SendMessageA(control->Handle(), message, keys, MAKELPARAM(x, y));
  }

  TApplication application;
  TSysForm* form = nullptr;
};

struct Placement {
  const char* name;
  int left, top, width, height;  // as designed
  bool onTheWindow;               // a direct child of the window, moved by the skin
  const char* caption;            // nullptr: not checked
};

// The skin moves the window's own controls 16 left and 24 up; what they hold keeps its place.
TEST_F(SysFormTest, PlacesComponentsAtTheirDesignPositionsShiftedByTheSkin) {
  // Direct children of the window are expected 16 left and 24 up from their design place, while
  // controls inside the page keep theirs. For example, HoverButton1 designed at 40,62 is expected
  // at 24,38, and CheckBoxFPU at 224,62 stays there.
  const Placement kPlacements[] = {
      {"SkinImage1", 16, 24, 554, 414, true, nullptr},
      {"HoverButton1", 40, 62, 86, 22, true, "Get Info"},
      {"HoverButton3", 40, 96, 86, 22, true, "Quit"},
      {"Panel7", 17, 34, 551, 18, true, "Corvane v0.99"},
      {"Panel5", 170, 417, 165, 19, true, nullptr},
      {"Panel9", 375, 417, 121, 19, true, nullptr},
      {"ScrollBox1", 139, 56, 412, 345, true, nullptr},
      {"Label25", 136, 304, 401, 97, true, "Welcome!"},
      {"Image1", 94, 133, 36, 275, true, nullptr},
      {"Image2", 232, 112, 206, 182, true, nullptr},
      {"PanelOSCaption", 4, 566, 381, 17, false, "Operating System"},
      {"PanelDevices", 4, 880, 381, 217, false, nullptr},
      {"LabelVersion", 240, 32, 49, 13, false, "-"},
      {"CaptionLabelVersion", 152, 32, 73, 13, false, "Version:"},
      {"MemoDrives", 96, 48, 273, 33, false, nullptr},
      {"CheckBoxFPU", 224, 62, 65, 19, false, "FPU"},
      {"CheckBoxSSE2", 312, 96, 65, 17, false, "iSSE-2"},
      {"LabelPhysical", 97, 89, 271, 11, false, "-"},
  };
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(p.name);
    // A missing name or a component that is not a control gives null. ASSERT_NE then ends the
    // whole test, so the later entries go unchecked.
    auto* control = dynamic_cast<TControl*>(form->FindComponent(p.name));
    ASSERT_NE(nullptr, control);
    // The offset chosen below depends on onTheWindow, so the actual parent is checked against it
    // first.
    EXPECT_EQ(p.onTheWindow, control->Parent() == form);
    EXPECT_EQ(p.onTheWindow ? p.left - 16 : p.left, control->Left());
    EXPECT_EQ(p.onTheWindow ? p.top - 24 : p.top, control->Top());
    EXPECT_EQ(p.width, control->Width());
    EXPECT_EQ(p.height, control->Height());
    if (p.caption) {
      EXPECT_EQ(p.caption, control->Caption());
    }
  }
  EXPECT_EQ("Corvane", form->Caption());
}

// Frameless, the skin's size, holes where the skin's surround was.
TEST_F(SysFormTest, TakesTheSkinsOutlineAndSize) {
  HWND window = form->Handle();
  // Any style bit besides WS_VISIBLE and WS_CLIPSIBLINGS fails, for example a caption or a border.
  // The window must therefore measure the same as its client area, checked below.
  EXPECT_EQ(0, GetWindowLongA(window, GWL_STYLE) & ~(WS_VISIBLE | WS_CLIPSIBLINGS));
  RECT bounds;
  GetWindowRect(window, &bounds);
  EXPECT_EQ(554, bounds.right - bounds.left);
  EXPECT_EQ(414, bounds.bottom - bounds.top);
  EXPECT_EQ(554, form->ClientWidth());
  EXPECT_EQ(414, form->ClientHeight());
  // The skin's top-left pixel is its transparent colour, which is why the region check below finds
  // a hole at 0,0.
  EXPECT_EQ(form->SkinImage1->Picture().Bitmap().Canvas().Pixel(0, 0),
            form->SkinImage1->TransparentColor());
  EXPECT_TRUE(form->SkinImage1->ControlStyle() & csOpaque)
      << "the skin paints all of the window: no background need be painted under it";

  // GetWindowRgn copies into a region that already exists, so an empty one is made first. It
  // returns ERROR when the window has no region.
  TOwnedRegion region(CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(ERROR, GetWindowRgn(window, region.Get()));
  // The points are in window coordinates. "Get Info" at 67,49 lies in HoverButton1 (24..110 by
  // 38..60). "left tab" at 236,405 lies in Panel5 (154..319 by 393..412). "between the tabs" at
  // 339 falls after Panel5's right edge at 319 and before Panel9's left edge at 359.
  const struct {
    const char* where;
    int x, y;
    bool inside;
  } kPoints[] = {
      {"top-left corner", 0, 0, false},
      {"bottom-right corner", 553, 413, false},
      {"title strip", 276, 19, true},
      {"Get Info", 67, 49, true},
      {"report page", 329, 204, true},
      {"left tab", 236, 405, true},
      {"between the tabs", 339, 405, false},
  };
  for (const auto& point : kPoints) {
    EXPECT_EQ(point.inside, PtInRegion(region.Get(), point.x, point.y) != FALSE) << point.where;
  }
}

// The shell's rule: a visible top-level window gets a task-bar button (and an
// Alt+Tab entry) when it has WS_EX_APPWINDOW, or when it is neither owned nor
// a tool window.
BOOL CALLBACK CollectTaskBarWindow(HWND window, LPARAM found) {
  // Callback for EnumThreadWindows. It appends to the vector passed through the LPARAM and returns
  // TRUE so the enumeration goes on to every window.
  const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
  const bool button = IsWindowVisible(window) &&
                      ((exStyle & WS_EX_APPWINDOW) ||
                       (!(exStyle & WS_EX_TOOLWINDOW) && !GetWindow(window, GW_OWNER)));
  if (button) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  return TRUE;
}

TEST_F(SysFormTest, HasOneTaskBarButtonTitledCorvaneThatIsTheMainWindow) {
  std::vector<HWND> found;
  // The expectation of exactly one entry means no other top-level window of this thread may
  // qualify for a button.
  EnumThreadWindows(GetCurrentThreadId(), CollectTaskBarWindow, reinterpret_cast<LPARAM>(&found));
  ASSERT_EQ(std::vector<HWND>{form->Handle()}, found);
  char title[32] = {};
  GetWindowTextA(found.front(), title, sizeof title);
  EXPECT_STREQ("Corvane", title);
}

// Before any run, the page stays hidden behind the welcome label, and the timer that refreshes the
// lock boxes is off.
TEST_F(SysFormTest, StartsWithTheHiddenPageAndEveryFieldAtItsPlaceholder) {
  EXPECT_FALSE(form->ScrollBox1->Visible());
  EXPECT_FALSE(IsWindowVisible(form->ScrollBox1->Handle()));
  EXPECT_TRUE(form->Label25->Visible());
  EXPECT_FALSE(form->CorvaneTimer->Enabled());
  const TReportPageView& page = form->Page();
  for (const FieldInfo& info : FieldTable()) {
    SCOPED_TRACE(page.Control(info.field)->Name());
    switch (info.kind) {
      case FieldKind::Text: EXPECT_EQ("-", page.Label(info.field)->Caption()); break;
      case FieldKind::Lines:
        EXPECT_EQ(std::vector<std::string>{"-"}, page.Memo(info.field)->Lines());
        break;
      case FieldKind::Box:
        // Only the Features boxes are expected unchecked. The lock boxes follow the keyboard's
        // state, which is not under this test's control.
        if (info.group == BoxGroup::Features) {
          EXPECT_FALSE(page.Box(info.field)->Checked());
        }
        EXPECT_EQ(info.caption, page.Box(info.field)->Caption());
        break;
      case FieldKind::Gauge: EXPECT_EQ(0, page.Gauge()->Percent()); break;
    }
  }
  EXPECT_EQ(static_cast<TColor>(10840372), page.Box(Field::FeatureFPU)->Color());
  // A find result of zero means the report text starts with these rows, so the placeholders reach
  // the text report as well.
  EXPECT_EQ(0, form->ReportText().find("Corvane report\r\n[Personal Computer]\r\nName:\t-\r\n"));
}

TEST_F(SysFormTest, HintsShowInTheActiveManagersRoundedWallpaperedBalloons) {
  THintManager* manager = form->HintManager;
  ASSERT_NE(nullptr, manager);
  // The form's manager must be the one TRegionHint finds, and the application's hint window must
  // be a TRegionHint. Together these make hints drawn by that manager's settings.
  EXPECT_EQ(manager, TRegionHint::FindHintManager());
  EXPECT_TRUE(manager->Active());
  EXPECT_NE(nullptr, dynamic_cast<TRegionHint*>(application.HintWindow()));
  EXPECT_EQ(THintStyle::hsRoundRect, manager->HintStyle());
  EXPECT_EQ(11075583u, manager->HintColor());
  EXPECT_EQ("Arial", manager->HintFont().Name());
  EXPECT_EQ(-11, manager->HintFont().Height());
  EXPECT_EQ(clBlack, manager->HintFont().Color());
  EXPECT_EQ(0, manager->HintFont().Style());
  EXPECT_EQ(TAlignTXT::atLeft, manager->AlignText());
  EXPECT_EQ(10, manager->Transparency());
  EXPECT_EQ(10, manager->EndTransparency());
  EXPECT_TRUE(manager->UseWallPaper());
  EXPECT_EQ(1024, manager->WallPaper().Width());
  EXPECT_EQ(124, manager->WallPaper().Height());
  EXPECT_EQ(TPixelFormat::pf8bit, manager->WallPaper().PixelFormat());
  EXPECT_EQ(TTransparencyStyle::tsConstant, manager->TransparencyStyle()) << "the rest at defaults";
  EXPECT_EQ(TArrowStyle::asArrow, manager->ArrowStyle());
}

TEST_F(SysFormTest, DragMovesTheWindowByTheMouseDelta) {
  const int left = form->Left();
  const int top = form->Top();
  // The press at 10,5 followed by a move to 30,15 is a delta of 20,10. That delta must be added to
  // the window's position.
  Send(form->Panel7, WM_LBUTTONDOWN, MK_LBUTTON, 10, 5);
  EXPECT_TRUE(form->Dragging());
  // The panel holds the mouse while the left button is down, so moves outside the strip still
  // reach it.
  EXPECT_EQ(form->Panel7->Handle(), GetCapture());
  Send(form->Panel7, WM_MOUSEMOVE, MK_LBUTTON, 30, 15);
  EXPECT_EQ(left + 20, form->Left());
  EXPECT_EQ(top + 10, form->Top());
  // The window rectangle is also read, to show the real window moved and not only the form's Left
  // and Top.
  RECT window;
  GetWindowRect(form->Handle(), &window);
  EXPECT_EQ(left + 20, window.left);
  EXPECT_EQ(top + 10, window.top);
  Send(form->Panel7, WM_LBUTTONUP, 0, 30, 15);
  EXPECT_FALSE(form->Dragging());
  EXPECT_EQ(nullptr, GetCapture());
}

// The footer tabs' labels cover all but their border, which is where a drag starts.
TEST_F(SysFormTest, AnyButtonStartsADragOnEveryDragPanel) {
  for (TPanel* panel : {form->Panel7, form->Panel5, form->Panel9}) {
    SCOPED_TRACE(panel->Name());
    const int left = form->Left();
    // The point 1,1 is on the panel's border, outside the footer labels. The later move to 6,1
    // must shift the window 5 to the right.
    Send(panel, WM_RBUTTONDOWN, MK_RBUTTON, 1, 1);
    EXPECT_TRUE(form->Dragging());
    Send(panel, WM_MOUSEMOVE, MK_RBUTTON, 6, 1);
    EXPECT_EQ(left + 5, form->Left());
    Send(panel, WM_RBUTTONUP, 0, 6, 1);
    EXPECT_FALSE(form->Dragging());
  }
}

// Only the left button holds the mouse, so a right button released outside the
// strip never reaches it; the next move without a button ends the drag.
TEST_F(SysFormTest, AMoveWithNoButtonHeldEndsTheDrag) {
  Send(form->Panel7, WM_RBUTTONDOWN, MK_RBUTTON, 10, 5);
  ASSERT_TRUE(form->Dragging());
  const int left = form->Left();
  const int top = form->Top();
  // A move whose key flags hold no button ends the drag without moving the window.
  Send(form->Panel7, WM_MOUSEMOVE, 0, 40, 9);
  EXPECT_FALSE(form->Dragging());
  EXPECT_EQ(left, form->Left());
  EXPECT_EQ(top, form->Top());
  // A later move with the right button held neither restarts the drag nor moves the window.
  Send(form->Panel7, WM_MOUSEMOVE, MK_RBUTTON, 50, 9);
  EXPECT_EQ(left, form->Left());
}

TEST_F(SysFormTest, TheFooterLabelsTakeTheMouseThemselves) {
  // The point 40,8 lies within the footer label, unlike the border point used above, so a press
  // there must not start a drag.
  Send(form->Panel5, WM_LBUTTONDOWN, MK_LBUTTON, 40, 8);
  EXPECT_FALSE(form->Dragging());
  Send(form->Panel5, WM_LBUTTONUP, 0, 40, 8);
}

TEST_F(SysFormTest, AMoveWithoutADragDoesNothing) {
  const int left = form->Left();
  const int top = form->Top();
  // Neither a move on the title strip nor one on a footer panel may move the window when no press
  // came before.
  Send(form->Panel7, WM_MOUSEMOVE, 0, 50, 12);
  Send(form->Panel5, WM_MOUSEMOVE, 0, 3, 3);
  EXPECT_EQ(left, form->Left());
  EXPECT_EQ(top, form->Top());
}

// Walks the parent chain upward from the control's parent, so a control never counts as containing
// itself.
bool Contains(const TControl* outer, const TControl* control) {
  for (const TControl* parent = control->Parent(); parent; parent = parent->Parent())
    if (parent == outer) return true;
  return false;
}

// Each field has its own control, of the field's kind, on the page.
TEST_F(SysFormTest, EveryFieldOfTheReportIsBoundToAControlOfItsOwn) {
  std::set<TControl*> controls;
  for (const FieldInfo& info : FieldTable()) {
    TControl* control = form->Page().Control(info.field);
    // The control is null here and has no name to show, so the field's index is printed instead.
    ASSERT_NE(nullptr, control) << Index(info.field);
    // The set's insert reports false on a duplicate, which would mean two fields share one
    // control.
    EXPECT_TRUE(controls.insert(control).second) << control->Name();
    EXPECT_TRUE(Contains(form->ScrollBox1, control)) << control->Name();
  }
  EXPECT_EQ("LabelDescription", form->Page().Label(Field::ProcessorDescription)->Name());
  EXPECT_EQ("CheckBoxAPIC", form->Page().Box(Field::FeatureAPIC)->Name());
  // The page's accessors check the field's kind, so asking for a memo for a text field throws.
  EXPECT_THROW(form->Page().Memo(Field::Computer), std::logic_error);
}

// A page shows the report it is given, every kind of field.
TEST(ReportPageView, ShowsTheReportItIsGiven) {
  Report report;
  report.SetText(Field::ProcessorDescription, "AMD K5");
  report.SetLines(Field::Printers, {});
  report.SetLines(Field::Drives, {" A: [DISC DRIVE]", " C: [HARD DISC]"});
  report.SetChecked(Field::FeatureAPIC, true);
  report.SetBoxCaption(Field::FeatureAPIC, "PGE");
  report.SetGaugePercent(57);
  TComponent owner(nullptr);
  // The page is built around a bare owner and a new scroll box, with no form, which shows Apply
  // needs only these two.
  TReportPageView page(&owner, new TScrollBox(&owner));
  page.Apply(report);
  EXPECT_EQ("AMD K5", page.Label(Field::ProcessorDescription)->Caption());
  // An empty list leaves the memo with no lines at all.
  EXPECT_TRUE(page.Memo(Field::Printers)->Lines().empty());
  EXPECT_EQ(report.Lines(Field::Drives), page.Memo(Field::Drives)->Lines());
  EXPECT_TRUE(page.Box(Field::FeatureAPIC)->Checked());
  EXPECT_EQ("PGE", page.Box(Field::FeatureAPIC)->Caption());
  EXPECT_EQ(57, page.Gauge()->Percent());
}

// A click toggles the box and raises its click event; the handler syncs the
// box's group, which toggles it back and raises one more, idle, sync.
TEST_F(SysFormTest, AClickOnAnIndicatorBoxLeavesItAsItWas) {
  BYTE keyboard[256] = {};
  // With every lock key off, the sync keeps the lock boxes unchecked, so each box must end where
  // it started.
  ASSERT_TRUE(SetKeyboardState(keyboard));  // every lock key off
  for (Field field : {Field::FeatureMMX, Field::FeatureAPIC, Field::FeatureFPU, Field::LockNum,
                      Field::LockInsert}) {
    TCheckBox* box = form->Page().Box(field);
    SCOPED_TRACE(box->Name());
    int syncs = 0;
    // The box's own handler is kept and wrapped so its calls can be counted. It is restored after
    // each box, so the next box starts with the original handler.
    const TNotifyEvent sync = box->OnClick;
    box->OnClick = [&](TObject* sender) {
      ++syncs;
      sync(sender);
    };
    SendMessageA(box->Handle(), BM_CLICK, 0, 0);
    EXPECT_FALSE(box->Checked());
    // BM_GETCHECK reads the native button's state, so the window and the Checked property must
    // agree.
    EXPECT_EQ(BST_UNCHECKED, SendMessageA(box->Handle(), BM_GETCHECK, 0, 0));
    EXPECT_EQ(2, syncs);
    box->OnClick = sync;
  }
}

TEST_F(SysFormTest, LockBoxesFollowTheKeyboardAtEveryIdleStep) {
  BYTE keyboard[256] = {};
  // The low bit of a key's state is its toggle, so Caps Lock and Scroll Lock count as on. The 0x80
  // bit also marks Scroll Lock as held down, which must not change the result.
  keyboard[VK_CAPITAL] = 0x01;
  keyboard[VK_SCROLL] = 0x81;
  ASSERT_TRUE(SetKeyboardState(keyboard));
  // DoIdle runs one idle step, and the lock boxes are synced during that step.
  application.DoIdle();
  const TReportPageView& page = form->Page();
  EXPECT_FALSE(page.Box(Field::LockNum)->Checked());
  EXPECT_TRUE(page.Box(Field::LockCaps)->Checked());
  EXPECT_TRUE(page.Box(Field::LockScroll)->Checked());
  EXPECT_FALSE(page.Box(Field::LockInsert)->Checked());
  EXPECT_TRUE(form->Report().Checked(Field::LockCaps)) << "the copied report follows too";
  // Switching Caps Lock off and running one more idle step must clear its box, so the box follows
  // the key in both directions.
  keyboard[VK_CAPITAL] = 0x00;
  ASSERT_TRUE(SetKeyboardState(keyboard));
  application.DoIdle();
  EXPECT_FALSE(page.Box(Field::LockCaps)->Checked());
}

// Every WM_ENABLE the main window receives, in order.
std::vector<bool> g_enableStates;
// The hook procedure takes no user data, so the window to watch is passed through this global.
HWND g_watchedWindow = nullptr;

// A WH_CALLWNDPROC hook sees each message sent to this thread's windows before the window
// procedure does. CallNextHookEx passes the message on to any other hook.
LRESULT CALLBACK RecordEnable(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message->hwnd == g_watchedWindow && message->message == WM_ENABLE)
    g_enableStates.push_back(message->wParam != 0);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// This process has no splash window; the run still takes the window's input
// away until it has finished, and then shows the page.
TEST_F(SysFormTest, ARunWithoutASplashDisablesTheWindowUntilItEnds) {
  g_enableStates.clear();
  g_watchedWindow = form->Handle();
  // The hook is set for this thread only, so messages from other threads are never recorded.
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, RecordEnable, nullptr, GetCurrentThreadId());
  ASSERT_NE(nullptr, hook);
  // The click handler is called directly and runs the whole report before it returns.
  form->Button1Click(form->HoverButton1);
  // The hook is removed right after the run, so later messages are not recorded.
  UnhookWindowsHookEx(hook);
  // Exactly one disable followed by one enable must occur: the window loses input once, for the
  // whole run.
  EXPECT_EQ((std::vector<bool>{false, true}), g_enableStates);
  EXPECT_TRUE(IsWindowEnabled(form->Handle()));
  EXPECT_TRUE(form->ScrollBox1->Visible());
  EXPECT_TRUE(form->CorvaneTimer->Enabled());
  EXPECT_NE("-", form->Page().Label(Field::OSVersion)->Caption());
  // The page must show the same value the form's report holds, so the run fills both.
  EXPECT_EQ(form->Report().Text(Field::OSVersion), form->Page().Label(Field::OSVersion)->Caption());
}

TEST_F(SysFormTest, QuitEndsTheMessageLoop) {
  constexpr UINT_PTR kGiveUpTimer = 77;
  // The click lands 5 pixels inside HoverButton3, measured in the form's client coordinates, since
  // the button is a direct child of the window.
  const LPARAM onQuit = MAKELPARAM(form->HoverButton3->Left() + 5, form->HoverButton3->Top() + 5);
  // The messages are posted rather than sent, so they wait for the message loop that Run starts.
  PostMessageA(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, onQuit);
  PostMessageA(form->Handle(), WM_LBUTTONUP, 0, onQuit);
  // Should the click not end the loop, this timer does, and the test fails.
  SetTimer(form->Handle(), kGiveUpTimer, 10000, GiveUp);
  application.Run();
  // The timer is killed so GiveUp cannot fire during a later test.
  KillTimer(form->Handle(), kGiveUpTimer);
  EXPECT_TRUE(application.Terminated());
}

}  // namespace
}  // namespace corvane
