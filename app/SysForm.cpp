// The main window's own handlers: creation, "Quit", drag to move, and the keys
// that copy and save the report.
#include "app/SysForm.h"

#include "app/layout.h"
#include "components/BalloonHint.h"
#include "components/HoverButton.h"
#include "components/KeyState.h"
#include "framework/CheckBox.h"
#include "framework/Clipboard.h"
#include "report/text_report.h"

namespace corvane {

TSysForm* SysForm = nullptr;

TSysForm::TSysForm(TComponent* owner) : TForm(owner) {}

TSysForm::~TSysForm() = default;

void TSysForm::FormCreate(TObject*) {
  Dragging_ = 0;
  page_->Box(Field::FeatureFPU)->SetChecked(false);
  page_->Box(Field::FeatureAPIC)->SetChecked(false);
  page_->Box(Field::FeatureFPU)->SetColor(kPageColor);
  HintManager->SetActive(true);
}

void TSysForm::HoverButton3Click(TObject*) { Close(); }

// Drag to move: the panels hold the mouse while the left button is down, so
// moves and the release reach them wherever the mouse goes.
void TSysForm::Panel7MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  DragOriginX = X;
  DragOriginY = Y;
  Dragging_ = -1;
}

// A drag ends whenever no button is held: a button released outside the
// panels (only the left one holds the mouse) never reached a mouse-up here.
void TSysForm::Panel7MouseMove(TObject*, TShiftState Shift, int X, int Y) {
  if (Dragging_ != 0 && (Shift & (ssLeft | ssRight | ssMiddle)) == 0) Dragging_ = 0;
  if (Dragging_ == 0) return;
  SetLeft(Left() + X - DragOriginX);
  SetTop(Top() + Y - DragOriginY);
}

void TSysForm::Panel7MouseUp(TObject*, TMouseButton, TShiftState, int, int) { Dragging_ = 0; }

std::string TSysForm::ReportText() const { return FormatTextReport(report_); }

void TSysForm::CopyReport() { SetClipboardText(Handle(), ReportText()); }

// F5 and Enter press "Get Info". A key held down, or pressed while a run
// went on (the window takes no input then, as for the mouse), starts no run.
bool TSysForm::KeyStartsRun(WORD Key, TShiftState Shift) const {
  if (Key != VK_F5 && Key != VK_RETURN) return false;
  if (Shift & (ssShift | ssCtrl | ssAlt | ssRepeat)) return false;
  const int32_t sinceRunEnded = static_cast<int32_t>(GetMessageTime() - RunEndedAt_);
  return RunEndedAt_ == 0 || sinceRunEnded >= 0;
}

// Ctrl+C and Ctrl+Insert copy the report while the window is active; Ctrl+S saves it.
void TSysForm::KeyDownPreview(TObject*, WORD& Key, TShiftState Shift) {
  if (Key == VK_F5 || Key == VK_RETURN) {
    const bool starts = KeyStartsRun(Key, Shift);
    Key = 0;
    if (starts) Button1Click(HoverButton1);
    return;
  }
  if (!(Shift & ssCtrl) || (Shift & ssAlt)) return;
  if (Key == 'C' || Key == VK_INSERT) {
    CopyReport();
    Key = 0;
  } else if (Key == 'S') {
    Key = 0;
    SaveReportAs();
  }
}

}  // namespace corvane
