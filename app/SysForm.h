#pragma once
// The main window: the skin, the two buttons, the welcome banner, the footer
// tabs and the report page, with their handlers and the collection run.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Bevel.h"
#include "framework/CheckBox.h"
#include "framework/Form.h"
#include "framework/Image.h"
#include "framework/Label.h"
#include "framework/Memo.h"
#include "framework/Panel.h"
#include "framework/ScrollBox.h"
#include "framework/Timer.h"
#include "app/report_fields.h"
#include "app/report_page.h"
#include "probes/cpu/clock_rate.h"
#include "probes/cpu/cpuid.h"
#include "probes/cpu/features.h"

namespace corvane {

class TDiskInfo;
class THintManager;
class THoverButton;
class THyperlinkLabel;
class TKeyState;
class TLedGauge;
class TSkinImage;

class TSysForm : public TForm {
 public:
  explicit TSysForm(TComponent* owner);
  ~TSysForm() override;

  // Components of the window. All belong to the form; these pointers are not owned.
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

  // Report fields.
  TLabel *LabelComputer = nullptr, *LabelIP = nullptr, *LabelPhysical = nullptr;
  TMemo* MemoDrives = nullptr;
  TLedGauge* GaugePhysical = nullptr;
  TLabel *LabelBIOSName = nullptr, *LabelBIOSDate = nullptr, *LabelBIOSCopyright = nullptr,
         *LabelBIOSInfo = nullptr;
  TLabel *LabelDescription = nullptr, *LabelProducer = nullptr, *LabelSpeed = nullptr,
         *LabelCPUs = nullptr, *LabelType = nullptr, *LabelStepping = nullptr;
  TLabel *LabelResolution = nullptr, *LabelColor = nullptr;
  TMemo *MemoAdapter = nullptr, *MemoMonitor = nullptr;
  TLabel *LabelOS = nullptr, *LabelOSCategory = nullptr, *LabelVersion = nullptr,
         *LabelTitle = nullptr, *LabelSerial = nullptr, *LabelLogin = nullptr,
         *LabelName = nullptr, *LabelCompany = nullptr, *LabelTime = nullptr,
         *LabelBootTime = nullptr, *LabelBootDate = nullptr, *LabelTimeZone = nullptr,
         *LabelWindows = nullptr, *LabelSystem = nullptr, *LabelTemp = nullptr,
         *LabelX = nullptr, *CSD = nullptr;
  TLabel *LabelKeyboard = nullptr, *LabelMouse = nullptr, *LabelWaveIn = nullptr,
         *LabelWaveOut = nullptr, *LabelMidiIn = nullptr, *LabelMidiOut = nullptr,
         *LabelMix = nullptr;
  TMemo *MemoPrinter = nullptr, *MemoPort = nullptr, *MemoMedia = nullptr;

  // Feature boxes, in the order the indicators sync into them.
  TCheckBox *CheckBoxFPU = nullptr, *CheckBoxRDTSC = nullptr, *CheckBoxMMX = nullptr,
            *CheckBoxExtendedMMX = nullptr, *CheckBox3DNow = nullptr,
            *CheckBoxExtended3DNow = nullptr, *CheckBoxSSE = nullptr,
            *CheckBoxSSE2 = nullptr, *CheckBoxAPIC = nullptr;
  // Lock boxes.
  TCheckBox *CheckBoxNUM = nullptr, *CheckBoxCAPS = nullptr, *CheckBoxSCROLL = nullptr,
            *CheckBoxINS = nullptr;

  // Told the name of each step of the collection run as it ends, for the
  // benchmark that times them; unset, the run tells nobody.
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

  // The label of the report page named field, as bound when the page was
  // made; throws std::logic_error for a name that is no label of the page.
  TLabel* BoundLabel(const std::string& field) const;

  // The page as plain text, as Ctrl+C copies it.
  std::string ReportText() const;
  void CopyReport();
  // Ctrl+S: asks where to save the page, writes it all or nothing, and says
  // why when that fails.
  void SaveReportAs();

  bool Dragging() const { return Dragging_ != 0; }

  // What the collection run measured and keeps.
  const ClockState& Clock() const { return Clock_; }
  const TCPUID* Probe() const { return CPUID_.get(); }
  const FeatureIndicators& Indicators() const { return Indicators_; }

 protected:
  void CreateLayout() override;

 private:
  // The collection run's sections, in the order it calls them.
  void ShowSplash();
  void CollectDrives();
  void CollectProcessor();
  void CollectVersion();
  void CollectOperatingSystem();
  void CollectEnvironment();
  void CollectMemory();
  void CollectTimeSinceBoot();
  void CollectBios();
  void CollectKeyboardAndMouse();
  void CollectDeviceLists();
  void CollectDisplayMode();
  void CollectMedia();
  void CollectMultimedia();
  void CollectNetwork();
  void FinishRun();
  // Runs one section; a failure inside it ends that section only.
  void RunSection(void (TSysForm::*section)());
  void StepDone(const char* step);
  void SetGaugePercent(int percent);

  void CreateWindowComponents();
  void CreateHintManager();
  void CreateReportPage();
  void PlaceGauge(TPanel* body, const ReportRow& row);
  void BindFields();
  // Writes the labels of one section from Findings_ into the bound fields.
  void WriteSection(CollectionStep section);
  void ShowMemory();
  void KeyDownPreview(TObject* Sender, WORD& Key, TShiftState Shift);
  std::vector<TCheckBox*> FeatureBoxes() const;

  int32_t Dragging_ = 0;
  int32_t DragOriginX = 0;
  int32_t DragOriginY = 0;
  FeatureIndicators Indicators_{};
  ClockState Clock_;
  std::unique_ptr<TCPUID> CPUID_;  // owned: the newest run's probe
  RunFindings Findings_;           // what the newest run's probes gave
  std::vector<std::string> WorkingList_;  // the run's device list collector
};

class TSplashForm;
// The two windows of the program, made by its entry point.
extern TSysForm* SysForm;
extern TSplashForm* SplashForm;

}  // namespace corvane
