// Calls the system makes into the framework: an exception raised inside one is
// reported once to the application and the program goes on; every handle the
// framework makes is held by an owner and comes back.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Application.h"
#include "framework/GdiOwners.h"
#include "framework/Label.h"
#include "framework/Timer.h"
#include "tests/win32/framework/probe_form.h"
#include "tests/win32/message_pump.h"

namespace corvane {
namespace {

// A windowless control whose painting fails while `failing` is set.
class FailingPainter : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  // While this is true, every Paint call throws after filling; the test clears it to show that
  // painting resumes once the failure stops.
  bool failing = true;
  // Counts every call to Paint, including the ones that throw, so a test can tell whether a new
  // paint was asked for.
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    Canvas().Brush().SetColor(clRed);
    Canvas().FillRect(ClientRect());
    // The throw comes after the fill, so the canvas has already been drawn on when the exception
    // leaves Paint.
    if (failing) throw std::runtime_error("paint failed");
  }
};

class SystemBoundaryTest : public testing::Test {
 protected:
  void SetUp() override {
    // Each report is recorded with its sender, so tests can check both how many reports came and
    // which object the application names as their source.
    application.OnException = [this](TObject* sender, const std::string& message) {
      reports.push_back(message);
      senders.push_back(sender);
    };
    form = new ProbeForm(&application);
    form->SetName("BoundaryForm");
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(100, 100, 200, 120);
    // Show followed by a 100 ms pump dispatches the pending creation and paint messages before any
    // test begins.
    form->Show();
    Pump(100);
  }

  void Pump(DWORD milliseconds) { PumpMessages(application, milliseconds); }

  // The window still takes and dispatches messages.
  bool StillRunning() {
    const int before = form->probes;
    // Posting rather than sending puts the probe in the queue, so a true result means the queue is
    // still read and its messages still reach WndProc.
    PostMessageA(form->Handle(), kProbeMessage, 0, 0);
    application.ProcessMessages();
    // Exactly one more probe is expected: ProcessMessages must deliver the posted message once.
    return form->probes == before + 1;
  }

  TApplication application;
  ProbeForm* form = nullptr;
  std::vector<std::string> reports;
  std::vector<TObject*> senders;
};

TEST_F(SystemBoundaryTest, AFailingPaintIsReportedOnceAndNotAskedForAgain) {
  auto* painter = new FailingPainter(form);
  painter->SetParent(form);
  painter->SetBounds(10, 10, 40, 20);
  // 200 ms of pumping gives the system time to ask for the painter's first paint; the paint count
  // of one below shows it was not asked for again.
  Pump(200);
  ASSERT_EQ(1u, reports.size());
  EXPECT_EQ("paint failed", reports[0]);
  EXPECT_EQ(form, senders[0]) << "the window whose procedure was called";
  EXPECT_EQ(1, painter->paints);
  EXPECT_TRUE(StillRunning());
  painter->failing = false;
  // Invalidate asks for a fresh paint; with failing cleared, the second paint completes and adds
  // no report.
  painter->Invalidate();
  Pump(100);
  EXPECT_EQ(2, painter->paints) << "painting works again";
  EXPECT_EQ(1u, reports.size());
}

TEST_F(SystemBoundaryTest, AFailingTimerTickIsReportedAndTheTimerGoesOn) {
  int ticks = 0;
  TTimer timer(form);
  // With a 30 ms interval, 300 ms of pumping leaves room for about ten ticks, so more than two
  // ticks shows the timer kept firing after the first tick threw.
  timer.SetInterval(30);
  timer.SetOnTimer([&](TObject*) {
    if (++ticks == 1) throw std::runtime_error("tick failed");
  });
  Pump(300);
  timer.SetEnabled(false);
  ASSERT_EQ(1u, reports.size());
  EXPECT_EQ("tick failed", reports[0]);
  EXPECT_GT(ticks, 2) << "later ticks still arrive";
  EXPECT_TRUE(StillRunning());
}

TEST_F(SystemBoundaryTest, AFailingMouseHandlerIsReportedOnce) {
  auto* label = new TLabel(form);
  label->SetParent(form);
  label->SetBounds(10, 10, 60, 20);
  // Throwing an int, which carries no text, checks the fallback text reported for such exceptions.
  label->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) { throw 42; };
  // SendMessageA runs the form's procedure before it returns, so the report exists by the
  // assertion; the point (20, 15) lies inside the label's area, x 10 to 70 and y 10 to 30.
  SendMessageA(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 15));
  SendMessageA(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 15));
  ASSERT_EQ(1u, reports.size());
  EXPECT_EQ("An unexpected error occurred.", reports[0]) << "not every exception has a text";
  EXPECT_TRUE(StillRunning());
}

TEST_F(SystemBoundaryTest, FailingHooksAreReportedAndTheLoopGoesOn) {
  // The hook throws only for the probe message, so the message StillRunning posts is the one that
  // fails inside the hook.
  application.OnMessage = [](MSG& message, bool&) {
    if (message.message == kProbeMessage) throw std::runtime_error("message hook failed");
  };
  EXPECT_TRUE(StillRunning()) << "the message still reaches its window";
  application.OnMessage = nullptr;
  application.OnIdle = [](TObject*, bool&) { throw std::runtime_error("idle hook failed"); };
  // DoIdle is expected to return true even though the idle hook threw.
  EXPECT_TRUE(application.DoIdle());
  application.OnIdle = nullptr;
  // Reports keep the order in which the hooks failed: the message hook first, then the idle hook.
  const std::vector<std::string> expected = {"message hook failed", "idle hook failed"};
  EXPECT_EQ(expected, reports);
}

TEST_F(SystemBoundaryTest, AFailingReportHandlerDoesNotEscapeEither) {
  // The report handler itself throws, so the idle failure has nowhere to be reported; the test
  // only checks that neither exception leaves DoIdle and that messages still flow.
  application.OnException = [](TObject*, const std::string&) { throw 1; };
  application.OnIdle = [](TObject*, bool&) { throw std::runtime_error("idle hook failed"); };
  EXPECT_TRUE(application.DoIdle());
  application.OnIdle = nullptr;
  EXPECT_TRUE(StillRunning());
}

TEST_F(SystemBoundaryTest, HandlesComeBackWhenTheirOwnersGo) {
  Pump(50);
  // The baseline is taken after a further pump, so work still queued from SetUp does not change
  // it.
  const TLiveHandles before = LiveHandles();
  {
    // The form lives on the stack inside this block; the test relies on its destruction at the
    // closing brace to free the label it owns as well.
    TForm other(&application);
    other.SetName("OtherForm");
    other.SetBorderStyle(TFormBorderStyle::bsNone);
    other.SetBounds(300, 100, 100, 80);
    auto* label = new TLabel(&other);
    label->SetParent(&other);
    label->SetCaption("counted");
    other.Show();
    Pump(100);
    const TLiveHandles during = LiveHandles();
    // One window more for the form and label together shows that the label makes no window of its
    // own.
    EXPECT_EQ(before.windows + 1, during.windows);
    EXPECT_GT(during.gdiObjects, before.gdiObjects) << "the label's font at least";
  }
  // Pumping after the block lets any teardown work that runs through messages finish before the
  // counts are compared.
  Pump(50);
  const TLiveHandles after = LiveHandles();
  EXPECT_EQ(before.windows, after.windows);
  EXPECT_EQ(before.gdiObjects, after.gdiObjects);
  EXPECT_EQ(before.deviceContexts, after.deviceContexts);
}

TEST_F(SystemBoundaryTest, ARegionBelongsToTheWindowOnlyOnceItIsAccepted) {
  const int before = LiveHandles().gdiObjects;
  TOwnedRegion refused(CreateRectRgn(0, 0, 10, 10));
  // A null window is refused, so the region must stay with the object that owns it.
  EXPECT_FALSE(SetWindowRegion(nullptr, refused, false));
  EXPECT_TRUE(refused) << "still ours, and deleted by us";
  // One GDI object more than before: the refused region is still alive and held by `refused`.
  EXPECT_EQ(before + 1, LiveHandles().gdiObjects);
  TOwnedRegion accepted(CreateRectRgn(0, 0, 50, 50));
  EXPECT_TRUE(SetWindowRegion(form->Handle(), accepted, true));
  // Once the region is accepted, the owner gives up the handle, so it will not delete a region the
  // window now holds.
  EXPECT_FALSE(accepted);
  EXPECT_EQ(before + 1, LiveHandles().gdiObjects) << "the window's region is the system's";
  RECT box;
  EXPECT_EQ(SIMPLEREGION, GetWindowRgnBox(form->Handle(), &box));
  // A right edge of 50 matches the accepted 0 to 50 rectangle, which shows the region was applied
  // to the window.
  EXPECT_EQ(50, box.right);
}

}  // namespace
}  // namespace corvane
