#include "app/SysForm.h"

#include "app/SplashForm.h"
#include "app/layout.h"
#include "app/report_text.h"
#include "components/BalloonHint.h"
#include "components/KeyState.h"
#include "framework/Clipboard.h"

namespace corvane {

TSysForm* SysForm = nullptr;

TSysForm::TSysForm(TComponent* owner) : TForm(owner) {}

TSysForm::~TSysForm() = default;

void TSysForm::FormCreate(TObject*) {
  Dragging_ = 0;
  CheckBoxFPU->SetChecked(false);
  CheckBoxAPIC->SetChecked(false);
  CheckBoxFPU->SetColor(kPageColor);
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

void TSysForm::KeyStatNumLock(TObject*) { SyncLockKeyBoxes(); }
void TSysForm::KeyStatScrollLock(TObject*) { SyncLockKeyBoxes(); }
void TSysForm::KeyStatCapsLock(TObject*) { SyncLockKeyBoxes(); }
void TSysForm::KeyStatInsert(TObject*) { SyncLockKeyBoxes(); }

void TSysForm::SyncLockKeyBoxes() {
  CheckBoxNUM->SetChecked(KeyStat->NumLockOn());
  CheckBoxCAPS->SetChecked(KeyStat->CapsLockOn());
  CheckBoxSCROLL->SetChecked(KeyStat->ScrollLockOn());
  CheckBoxINS->SetChecked(KeyStat->InsertOn());
}

void TSysForm::SyncFeatureBoxes() {
  const std::vector<TCheckBox*> boxes = FeatureBoxes();
  for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->SetChecked(Indicators_[i]);
}

namespace {

// The page as the copied report reads it.
class FormReportState : public ReportState {
 public:
  explicit FormReportState(const TSysForm& form) : form_(form) {}

  std::vector<std::string> Lines(const char* field) const override {
    TComponent* component = form_.FindComponent(field);
    if (auto* memo = dynamic_cast<TMemo*>(component)) return memo->Lines();
    if (auto* control = dynamic_cast<TControl*>(component)) return {control->Caption()};
    return {};
  }

  bool Checked(const char* field) const override {
    auto* box = dynamic_cast<TCheckBox*>(form_.FindComponent(field));
    return box && box->Checked();
  }

  std::string Caption(const char* field) const override {
    auto* control = dynamic_cast<TControl*>(form_.FindComponent(field));
    return control ? control->Caption() : std::string();
  }

 private:
  const TSysForm& form_;
};

}  // namespace

std::string TSysForm::ReportText() const {
  return FormatReport(ReportSections(), FormReportState(*this));
}

void TSysForm::CopyReport() { SetClipboardText(Handle(), ReportText()); }

// Ctrl+C and Ctrl+Insert copy the page while the window is active; Ctrl+S saves it.
void TSysForm::KeyDownPreview(TObject*, WORD& Key, TShiftState Shift) {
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
