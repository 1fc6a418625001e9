#pragma once
// A main form that covers the whole screen in one known colour and owns a hint
// manager, so that every balloon lies over that colour.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "components/BalloonHint.h"
#include "framework/Application.h"
#include "framework/Panel.h"
#include "tests/win32/message_pump.h"

namespace corvane {

inline constexpr TColor kBackdrop = RGBColor(40, 80, 120);

class BalloonForm : public TForm {
 public:
  using TForm::TForm;
  THintManager* manager = nullptr;
  TPanel* target = nullptr;  // has a hint

 protected:
  void CreateLayout() override {
    SetName("BalloonForm");
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetBounds(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    SetColor(kBackdrop);
    target = new TPanel(this);
    target->SetName("Target");
    target->SetParent(this);
    target->SetBounds(300, 200, 120, 40);
    target->SetHint("hint of the target");
    target->SetShowHint(true);
    manager = new THintManager(this);
    manager->SetName("HintManager");
  }
};

class BalloonTest : public testing::Test {
 protected:
  void SetUp() override {
    application.OnException = [](TObject*, const std::string& message) {
      ADD_FAILURE() << "exception in a call from the system: " << message;
    };
    form = application.CreateForm<BalloonForm>();
    manager = form->manager;
    form->Show();
    ParkCursor();
    Pump(300);
  }

  void Pump(DWORD milliseconds) { PumpMessages(application, milliseconds); }

  // Pumps until the condition holds, for at most `milliseconds`.
  template <class Condition>
  bool PumpUntil(Condition condition, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (!condition()) {
      if (GetTickCount() - start > milliseconds) return false;
      Pump(10);
    }
    return true;
  }

  // Somewhere over the backdrop, away from the target.
  static void ParkCursor() { SetCursorPos(40, 40); }

  TRegionHint* RegionHint() { return dynamic_cast<TRegionHint*>(application.HintWindow()); }

  // Shows text as the application would, with the cursor at `cursor`, wrapped
  // at wrapWidth (0: the screen's width), and lets it paint.
  TRegionHint* ShowAt(POINT cursor, std::string text, int wrapWidth = 0) {
    SetCursorPos(cursor.x, cursor.y);
    bool canShow = true;
    THintInfo info;
    if (application.OnShowHint) application.OnShowHint(text, canShow, info);
    TRegionHint* hint = RegionHint();
    if (!hint) {
      ADD_FAILURE() << "the hint window is not a balloon";
      return nullptr;
    }
    if (wrapWidth == 0) wrapWidth = GetSystemMetrics(SM_CXSCREEN);
    hint->ActivateHint(hint->CalcHintRect(wrapWidth, text), text);
    Pump(100);
    return hint;
  }

  static RECT WindowRect(TWinControl* control) {
    RECT rect = {};
    GetWindowRect(control->Handle(), &rect);
    return rect;
  }

  TApplication application;
  BalloonForm* form = nullptr;
  THintManager* manager = nullptr;
};

}  // namespace corvane
