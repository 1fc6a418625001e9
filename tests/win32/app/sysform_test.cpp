// The real main window, made in this process: its layout, the hidden page,
// drag to move, and "Quit".
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/SysForm.h"
#include "app/report_fields.h"
#include "framework/Application.h"

namespace corvane {
namespace {

void CALLBACK GiveUp(HWND, UINT, UINT_PTR, DWORD) {
  ADD_FAILURE() << "Quit did not end the loop";
  PostQuitMessage(1);
}

class SysFormTest : public testing::Test {
 protected:
  void SetUp() override {
    form = application.CreateForm<TSysForm>();
    form->Show();
    application.ProcessMessages();
  }

  // A mouse message straight to a control's window, in its client coordinates.
  static void Send(TWinControl* control, UINT message, WPARAM keys, int x, int y) {
    SendMessageA(control->Handle(), message, keys, MAKELPARAM(x, y));
  }

  TApplication application;
  TSysForm* form = nullptr;
};

struct Placement {
  const char* name;
  int left, top, width, height;
  const char* caption;  // nullptr: not checked
};

TEST_F(SysFormTest, PlacesComponentsAtTheirDesignPositions) {
  const Placement kPlacements[] = {
      {"HoverButton1", 40, 62, 86, 22, "Get Info"},
      {"HoverButton3", 40, 96, 86, 22, "Quit"},
      {"Panel7", 17, 34, 551, 18, "Corvane v0.99"},
      {"Panel5", 170, 417, 165, 19, nullptr},
      {"Panel9", 375, 417, 121, 19, nullptr},
      {"ScrollBox1", 139, 56, 412, 345, nullptr},
      {"Label25", 136, 304, 401, 97, "Welcome!"},
      {"Image1", 94, 133, 36, 275, nullptr},
      {"PanelOSCaption", 4, 566, 381, 17, "Operating System"},
      {"PanelDevices", 4, 880, 381, 217, nullptr},
      {"LabelVersion", 240, 32, 49, 13, "-"},
      {"CaptionLabelVersion", 152, 32, 73, 13, "Version:"},
      {"MemoDrives", 96, 48, 273, 33, nullptr},
      {"CheckBoxFPU", 224, 62, 65, 19, "FPU"},
      {"CheckBoxSSE2", 312, 96, 65, 17, "iSSE-2"},
      {"LabelPhysical", 97, 89, 271, 11, "-"},
  };
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(p.name);
    auto* control = dynamic_cast<TControl*>(form->FindComponent(p.name));
    ASSERT_NE(nullptr, control);
    EXPECT_EQ(p.left, control->Left());
    EXPECT_EQ(p.top, control->Top());
    EXPECT_EQ(p.width, control->Width());
    EXPECT_EQ(p.height, control->Height());
    if (p.caption) {
      EXPECT_EQ(p.caption, control->Caption());
    }
  }
  EXPECT_EQ(633, form->ClientWidth());
  EXPECT_EQ(463, form->ClientHeight());
  EXPECT_EQ("Corvane", form->Caption());
}

TEST_F(SysFormTest, StartsWithTheHiddenPageAndEveryFieldAtItsPlaceholder) {
  EXPECT_FALSE(form->ScrollBox1->Visible());
  EXPECT_FALSE(IsWindowVisible(form->ScrollBox1->Handle()));
  EXPECT_TRUE(form->Label25->Visible());
  EXPECT_FALSE(form->CorvaneTimer->Enabled());
  for (TLabel* label : {form->LabelComputer, form->LabelOS, form->LabelTime, form->LabelMix}) {
    EXPECT_EQ("-", label->Caption()) << label->Name();
  }
  for (TMemo* memo : {form->MemoDrives, form->MemoMedia, form->MemoPrinter}) {
    EXPECT_EQ(std::vector<std::string>{"-"}, memo->Lines()) << memo->Name();
  }
  for (TCheckBox* box : {form->CheckBoxFPU, form->CheckBoxAPIC, form->CheckBoxMMX}) {
    EXPECT_FALSE(box->Checked()) << box->Name();
  }
  EXPECT_EQ(static_cast<TColor>(10840372), form->CheckBoxFPU->Color());
  EXPECT_EQ(0, form->ReportText().find("Corvane report\r\n[Personal Computer]\r\nName:\t-\r\n"));
}

TEST_F(SysFormTest, DragMovesTheWindowByTheMouseDelta) {
  const int left = form->Left();
  const int top = form->Top();
  Send(form->Panel7, WM_LBUTTONDOWN, MK_LBUTTON, 10, 5);
  EXPECT_TRUE(form->Dragging());
  EXPECT_EQ(form->Panel7->Handle(), GetCapture());
  Send(form->Panel7, WM_MOUSEMOVE, MK_LBUTTON, 30, 15);
  EXPECT_EQ(left + 20, form->Left());
  EXPECT_EQ(top + 10, form->Top());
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
  Send(form->Panel7, WM_MOUSEMOVE, 0, 40, 9);
  EXPECT_FALSE(form->Dragging());
  EXPECT_EQ(left, form->Left());
  EXPECT_EQ(top, form->Top());
  Send(form->Panel7, WM_MOUSEMOVE, MK_RBUTTON, 50, 9);
  EXPECT_EQ(left, form->Left());
}

TEST_F(SysFormTest, TheFooterLabelsTakeTheMouseThemselves) {
  Send(form->Panel5, WM_LBUTTONDOWN, MK_LBUTTON, 40, 8);
  EXPECT_FALSE(form->Dragging());
  Send(form->Panel5, WM_LBUTTONUP, 0, 40, 8);
}

TEST_F(SysFormTest, AMoveWithoutADragDoesNothing) {
  const int left = form->Left();
  const int top = form->Top();
  Send(form->Panel7, WM_MOUSEMOVE, 0, 50, 12);
  Send(form->Panel5, WM_MOUSEMOVE, 0, 3, 3);
  EXPECT_EQ(left, form->Left());
  EXPECT_EQ(top, form->Top());
}

TEST_F(SysFormTest, EveryLabelTheRunWritesIsBoundToItsComponent) {
  for (const ReportFieldSource& source : ReportFieldSources()) {
    SCOPED_TRACE(source.field);
    EXPECT_EQ(form->FindComponent(source.field), form->BoundLabel(source.field));
  }
  EXPECT_THROW(form->BoundLabel("LabelMixer"), std::logic_error);
}

// A click toggles the box and raises its click event; the handler syncs the
// box's group, which toggles it back and raises one more, idle, sync.
TEST_F(SysFormTest, AClickOnAnIndicatorBoxLeavesItAsItWas) {
  BYTE keyboard[256] = {};
  ASSERT_TRUE(SetKeyboardState(keyboard));  // every lock key off
  for (TCheckBox* box : {form->CheckBoxMMX, form->CheckBoxAPIC, form->CheckBoxFPU,
                         form->CheckBoxNUM, form->CheckBoxINS}) {
    SCOPED_TRACE(box->Name());
    int syncs = 0;
    const TNotifyEvent sync = box->OnClick;
    box->OnClick = [&](TObject* sender) {
      ++syncs;
      sync(sender);
    };
    SendMessageA(box->Handle(), BM_CLICK, 0, 0);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(BST_UNCHECKED, SendMessageA(box->Handle(), BM_GETCHECK, 0, 0));
    EXPECT_EQ(2, syncs);
    box->OnClick = sync;
  }
}

TEST_F(SysFormTest, LockBoxesFollowTheKeyboardAtEveryIdleStep) {
  BYTE keyboard[256] = {};
  keyboard[VK_CAPITAL] = 0x01;
  keyboard[VK_SCROLL] = 0x81;
  ASSERT_TRUE(SetKeyboardState(keyboard));
  application.DoIdle();
  EXPECT_FALSE(form->CheckBoxNUM->Checked());
  EXPECT_TRUE(form->CheckBoxCAPS->Checked());
  EXPECT_TRUE(form->CheckBoxSCROLL->Checked());
  EXPECT_FALSE(form->CheckBoxINS->Checked());
  keyboard[VK_CAPITAL] = 0x00;
  ASSERT_TRUE(SetKeyboardState(keyboard));
  application.DoIdle();
  EXPECT_FALSE(form->CheckBoxCAPS->Checked());
}

// Every WM_ENABLE the main window receives, in order.
std::vector<bool> g_enableStates;
HWND g_watchedWindow = nullptr;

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
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, RecordEnable, nullptr, GetCurrentThreadId());
  ASSERT_NE(nullptr, hook);
  form->Button1Click(form->HoverButton1);
  UnhookWindowsHookEx(hook);
  EXPECT_EQ((std::vector<bool>{false, true}), g_enableStates);
  EXPECT_TRUE(IsWindowEnabled(form->Handle()));
  EXPECT_TRUE(form->ScrollBox1->Visible());
  EXPECT_TRUE(form->CorvaneTimer->Enabled());
  EXPECT_NE("-", form->LabelVersion->Caption());
}

TEST_F(SysFormTest, QuitEndsTheMessageLoop) {
  constexpr UINT_PTR kGiveUpTimer = 77;
  PostMessageA(form->HoverButton3->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageA(form->HoverButton3->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  // Should the click not end the loop, this timer does, and the test fails.
  SetTimer(form->Handle(), kGiveUpTimer, 10000, GiveUp);
  application.Run();
  KillTimer(form->Handle(), kGiveUpTimer);
  EXPECT_TRUE(application.Terminated());
}

}  // namespace
}  // namespace corvane
