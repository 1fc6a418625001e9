// "Get Info" on the main window: the splash, the collection run on the
// window's report, the page showing the report; and what keeps the page
// current afterwards: the refresh timer and the indicator boxes.
#include "app/SplashForm.h"
#include "app/SysForm.h"
#include "components/KeyState.h"
#include "framework/CheckBox.h"
#include "framework/ScrollBox.h"
#include "framework/Timer.h"

namespace corvane {

void TSysForm::Button1Click(TObject*) {
  ShowSplash();
  StepDone("splash");
  run_->Run(report_);
  // The page is written once the run is over; until the window takes input
  // again nothing of it is painted.
  page_->Apply(report_);
  StepDone("page");
  FinishRun();
  StepDone("finish");
}

void TSysForm::StepDone(const char* step) {
  if (OnRunStep) OnRunStep(step);
}

// The window takes no input until the run ends, also when there is no splash to show.
void TSysForm::ShowSplash() {
  if (SplashForm) SplashForm->Show();
  SetEnabled(false);
  if (!SplashForm) return;
  SplashForm->Repaint();
  SplashForm->BringToFront();
}

void TSysForm::FinishRun() {
  CorvaneTimer->SetEnabled(true);
  if (SplashForm) SplashForm->Hide();
  SetEnabled(true);
  ScrollBox1->Show();
  BringToFront();
  RunEndedAt_ = GetTickCount();
}

void TSysForm::CorvaneTimerTimer(TObject*) {
  run_->Refresh(report_);
  page_->Apply(report_, {Field::ActiveTime, Field::Memory, Field::MemoryGauge});
}

void TSysForm::KeyStatNumLock(TObject*) { SyncLockKeyBoxes(); }
void TSysForm::KeyStatScrollLock(TObject*) { SyncLockKeyBoxes(); }
void TSysForm::KeyStatCapsLock(TObject*) { SyncLockKeyBoxes(); }
void TSysForm::KeyStatInsert(TObject*) { SyncLockKeyBoxes(); }

void TSysForm::SyncLockKeyBoxes() {
  run_->ReadLockKeys(report_);
  page_->ApplyBoxes(report_, BoxGroup::LockKeys);
}

void TSysForm::SyncFeatureBoxes() { page_->ApplyBoxes(report_, BoxGroup::Features); }

// The boxes are indicators: a click is undone at once by syncing its group.
void TSysForm::BindBoxHandlers() {
  for (const FieldInfo& info : FieldTable()) {
    if (info.kind != FieldKind::Box) continue;
    TCheckBox* box = page_->Box(info.field);
    if (info.group == BoxGroup::Features) {
      box->OnClick = [this](TObject*) { SyncFeatureBoxes(); };
    } else {
      box->OnClick = [this](TObject*) { SyncLockKeyBoxes(); };
    }
  }
}

}  // namespace corvane
