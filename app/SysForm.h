#pragma once
// The main window: its chrome (the skin, the two buttons, the welcome banner,
// the title strip and footer tabs that drag it, the balloon hints) with its
// handlers. It owns the report of the newest run, the page that shows it and
// the run that fills it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/CollectionRun.h"
#include "app/ReportPageView.h"
#include "framework/Form.h"
#include "report/report.h"

namespace corvane {

class TDiskInfo;
class THintManager;
class THoverButton;
class THyperlinkLabel;
class TImage;
class TKeyState;
class TLabel;
class TPanel;
class TScrollBox;
class TSkinImage;
class TTimer;

class TSysForm : public TForm {
 public:
  explicit TSysForm(TComponent* owner);
  ~TSysForm() override;

  // The window's components. All belong to the form; these pointers are not owned.
  TSkinImage* SkinImage1 = nullptr;
  TImage* Image1 = nullptr;
  THoverButton* HoverButton1 = nullptr;  // "Get Info"
  THoverButton* HoverButton3 = nullptr;  // "Quit"
  TImage* Image2 = nullptr;
  TLabel* Label25 = nullptr;
  TPanel* Panel7 = nullptr;
  TPanel* Panel5 = nullptr;
  TLabel* Label13 = nullptr;
  TPanel* Panel9 = nullptr;
  THyperlinkLabel* UrlLabel = nullptr;
  TScrollBox* ScrollBox1 = nullptr;
  TDiskInfo* DiskInfo = nullptr;
  TTimer* CorvaneTimer = nullptr;
  TKeyState* KeyStat = nullptr;
  THintManager* HintManager = nullptr;

  // Told the name of each step of "Get Info" as it ends, for the benchmark
  // that times them; unset, the run tells nobody.
  std::function<void(const char* step)> OnRunStep;

  // Handlers.
  void FormCreate(TObject* Sender);
  void HoverButton3Click(TObject* Sender);
  void Panel7MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Panel7MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Panel7MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Button1Click(TObject* Sender);
  void CorvaneTimerTimer(TObject* Sender);
  void KeyStatNumLock(TObject* Sender);
  void KeyStatScrollLock(TObject* Sender);
  void KeyStatCapsLock(TObject* Sender);
  void KeyStatInsert(TObject* Sender);
  void SyncFeatureBoxes();
  void SyncLockKeyBoxes();

  // The report the page shows: the newest run's, with the live refresh's
  // running time, memory line and lock keys.
  const corvane::Report& Report() const { return report_; }
  const TReportPageView& Page() const { return *page_; }

  // The report as plain text, as Ctrl+C copies it.
  std::string ReportText() const;
  void CopyReport();
  // Ctrl+S: asks where to save the report, writes it all or nothing, and says
  // why when that fails.
  void SaveReportAs();

  bool Dragging() const { return Dragging_ != 0; }

 protected:
  void CreateLayout() override;

 private:
  void CreateWindowComponents();
  void CreateHintManager();
  void BindBoxHandlers();
  void ShowSplash();
  void FinishRun();
  void KeyDownPreview(TObject* Sender, WORD& Key, TShiftState Shift);
  bool KeyStartsRun(WORD Key, TShiftState Shift) const;
  void StepDone(const char* step);

  uint32_t RunEndedAt_ = 0;  // tick count when the newest run ended
  int32_t Dragging_ = 0;
  int32_t DragOriginX = 0;
  int32_t DragOriginY = 0;
  corvane::Report report_;
  std::unique_ptr<TReportPageView> page_;  // owned; its controls belong to the form
  std::unique_ptr<CollectionRun> run_;     // owned
};

class TSplashForm;
// The two windows of the program, made by its entry point.
extern TSysForm* SysForm;
extern TSplashForm* SplashForm;

}  // namespace corvane
