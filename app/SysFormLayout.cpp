// The main window's layout: every component with its design settings, in
// creation (back-to-front) order.
#include "app/SysForm.h"
#include "app/layout.h"
#include "components/BalloonHint.h"
#include "framework/Image.h"
#include "framework/Label.h"
#include "framework/Panel.h"
#include "framework/ScrollBox.h"
#include "framework/Timer.h"
#include "components/HoverButton.h"
#include "components/HyperlinkLabel.h"
#include "components/KeyState.h"
#include "components/SkinImage.h"
#include "probes/devices/disk_info.h"

namespace corvane {
namespace {

// The footer's credit caption and its hint; each \r\n in the hint starts a new line, so the hint
// shows three lines.
constexpr const char kCreditLine[] = "Corvane  -  free system info";
constexpr const char kCreditHint[] =
    "Corvane was written by\r\nthe Corvane contributors:\r\ndesign, probes, skin and tests";
// The caption of the footer link and the URL it is given.
constexpr const char kWebAddress[] = "corvane.example";
constexpr const char kWebTarget[] = "http://corvane.example/";

// A flat black button with a grey border and a light orange caption on hover.
THoverButton* PlaceButton(TSysForm* form, const char* name, int top, const char* caption,
                          const char* hint) {
  // Every button sits at left 40 with size 86 by 22, so only top tells them apart: Get Info at 62
  // ends at 84, leaving a 12-pixel gap above Quit at 96.
  auto* button = Place<THoverButton>(form, form, name, 40, top, 86, 22);
  button->SetCaption(caption);
  button->SetHint(hint);
  button->SetShowHint(true);
  button->SetColor(clBlack);
  button->SetColorBorder(RGBColor(100, 100, 100));
  button->SetColorOver(clBlack);
  button->SetColorDown(clBlack);
  button->SetColorOverCaption(RGBColor(249, 188, 128));
  button->SetShowCaption(true);
  SetFont(button->Font(), "Arial", -11, clWhite);
  return button;
}

// A footer tab that drags the window, holding one centred label.
TPanel* PlaceFooterTab(TSysForm* form, const char* name, int left, int width) {
  // All tabs share top 417 and height 19, so they end at 436, inside the 463-pixel client height;
  // only left and width vary.
  TPanel* tab = Place<TPanel>(form, form, name, left, 417, width, 19);
  tab->SetColor(kPageColor);
  tab->SetBevelInner(TPanelBevel::bvLowered);
  SetFont(tab->Font(), "Arial", -11, clBlack, fsBold);
  return tab;
}

// The label that fills a tab inside its two bevel rings.
template <class Label>
Label* PlaceTabLabel(TSysForm* form, TPanel* tab, const char* name, const char* caption) {
  // One bevel width per ring gives the offset, and the size loses that offset on each side: with a
  // bevel width of 1, Panel5's 165 by 19 gives a label at 2,2 of 161 by 15.
  const int bevels = 2 * tab->BevelWidth();
  Label* label =
      Place<Label>(form, tab, name, bevels, bevels, tab->Width() - 2 * bevels, tab->Height() - 2 * bevels);
  // Auto size off keeps the computed size, so the centred alignment spans the whole tab rather
  // than a label shrunk to its text.
  label->SetAutoSize(false);
  label->SetAlignment(TAlignment::taCenter);
  label->SetCaption(caption);
  return label;
}

}  // namespace

void TSysForm::CreateLayout() {
  SetName("SysForm");
  SetCaption("Corvane");
  SetBorderStyle(TFormBorderStyle::bsToolWindow);
  SetBorderIcons(0);
  SetPosition(TPosition::poDefaultPosOnly);
  SetBounds(234, 123, Width(), Height());
  SetClientSize(633, 463);
  SetColor(clSilver);
  SetFont(Font(), "MS Sans Serif", -11, clWindowText);
  SetIconResource("MAINICON");
  // Key preview lets KeyDownPreview see keys before the focused control, so F5, Enter and the Ctrl
  // shortcuts work wherever focus is; setting Key to 0 there consumes them.
  SetKeyPreview(true);
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnKeyDown = [this](TObject* sender, WORD& key, TShiftState shift) {
    KeyDownPreview(sender, key, shift);
  };
  // Order matters: the page needs ScrollBox1, the box handlers need the page's boxes, and the run
  // needs DiskInfo and KeyStat, so each comes after what it uses.
  CreateWindowComponents();
  page_ = std::make_unique<TReportPageView>(this, ScrollBox1);
  BindBoxHandlers();
  // The run gets the lock keys through this lambda each time it asks, read from KeyStat at that
  // moment.
  run_ = std::make_unique<CollectionRun>(*DiskInfo, [this] { return LockKeysOf(*KeyStat); });
  // Each finished section is reported by name through StepDone, which passes it on to OnRunStep
  // when that is set.
  run_->OnSectionDone = [this](RunSection section) { StepDone(RunSectionName(section)); };
}

void TSysForm::CreateWindowComponents() {
  // The picture comes before the skin's own settings, as when a layout is read:
  // the region is built once loading has ended.
  SkinImage1 = Place<TSkinImage>(this, this, "SkinImage1", 16, 24, 554, 414);
  SkinImage1->SetAutoSize(true);
  SkinImage1->SetIncrementalDisplay(true);
  LoadBitmapResource(SkinImage1->Picture().Bitmap(), "SKIN");
  SkinImage1->SetTransparentColor(clYellow);
  SkinImage1->SetTolerance(1);
  SkinImage1->SetMoveForm(false);
  SkinImage1->SetSolidControls(false);
  SkinImage1->SetAutoRender(TAutoRender::arTopLeft);

  Image1 = Place<TImage>(this, this, "Image1", 94, 133, 36, 275);
  Image1->SetAutoSize(true);
  LoadBitmapResource(Image1->Picture().Bitmap(), "SIDESTRIP");

  HoverButton1 = PlaceButton(this, "HoverButton1", 62, "Get Info", "start examining your system");
  HoverButton1->OnClick = [this](TObject* sender) { Button1Click(sender); };
  HoverButton3 = PlaceButton(this, "HoverButton3", 96, "Quit", "close this program");
  HoverButton3->OnClick = [this](TObject* sender) { HoverButton3Click(sender); };

  Image2 = Place<TImage>(this, this, "Image2", 232, 112, 206, 182);
  Image2->SetStretch(true);
  Image2->SetTransparent(true);
  LoadBitmapResource(Image2->Picture().Bitmap(), "COMPUTER");

  Label25 = Place<TLabel>(this, this, "Label25", 136, 304, 401, 97);
  Label25->SetCaption("Welcome!");
  Label25->SetAlignment(TAlignment::taCenter);
  Label25->SetAutoSize(false);
  Label25->SetColor(kPageColor);
  SetFont(Label25->Font(), "Lucida Handwriting", -48, clWhite);

  // One set of drag handlers serves all three panels wired in the loop below; Dragging_ and the
  // drag origin are shared among them.
  auto dragDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    Panel7MouseDown(s, b, sh, x, y);
  };
  auto dragMove = [this](TObject* s, TShiftState sh, int x, int y) { Panel7MouseMove(s, sh, x, y); };
  auto dragUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    Panel7MouseUp(s, b, sh, x, y);
  };

  Panel7 = Place<TPanel>(this, this, "Panel7", 17, 34, 551, 18);
  Panel7->SetCaption("Corvane v0.99");
  Panel7->SetColor(clRed);
  Panel7->SetBevelInner(TPanelBevel::bvLowered);
  SetFont(Panel7->Font(), "MS Sans Serif", -11, clWhite, fsBold);
  Panel7->SetShowHint(false);

  // The footer tabs run from 170 to 335 and from 375 to 496, leaving a 40-pixel gap between them.
  Panel5 = PlaceFooterTab(this, "Panel5", 170, 165);
  Label13 = PlaceTabLabel<TLabel>(this, Panel5, "Label13", kCreditLine);
  Label13->SetHint(kCreditHint);
  Label13->SetShowHint(true);

  Panel9 = PlaceFooterTab(this, "Panel9", 375, 121);
  UrlLabel = PlaceTabLabel<THyperlinkLabel>(this, Panel9, "UrlLabel", kWebAddress);
  UrlLabel->SetURL(kWebTarget);
  UrlLabel->SetHint("visit our website for more products");
  UrlLabel->SetShowHint(true);
  UrlLabel->SetTransparent(true);
  SetFont(UrlLabel->Font(), "MS Sans Serif", -11, clWhite, fsUnderline);
  UrlLabel->SetVisitedColor(clWhite);
  UrlLabel->SetUnvisitedColor(clWhite);

  // Any of the three panels starts, continues and ends a drag through the same handlers.
  for (TPanel* panel : {Panel7, Panel5, Panel9}) {
    panel->OnMouseDown = dragDown;
    panel->OnMouseMove = dragMove;
    panel->OnMouseUp = dragUp;
  }

  // Kept hidden until FinishRun shows it after a run; the page view is built inside it once this
  // method returns.
  ScrollBox1 = Place<TScrollBox>(this, this, "ScrollBox1", 139, 56, 412, 345);
  ScrollBox1->SetBorderStyle(TBorderStyle::bsNone);
  ScrollBox1->SetColor(kPageColor);
  ScrollBox1->SetCtl3D(false);
  ScrollBox1->SetHorzScrollBarVisible(false);
  ScrollBox1->SetVisible(false);

  // Passed by reference to the collection run made in CreateLayout.
  DiskInfo = new TDiskInfo(this);
  DiskInfo->SetName("DiskInfo");
  DiskInfo->SetDisk('M');

  CorvaneTimer = new TTimer(this);
  CorvaneTimer->SetName("CorvaneTimer");
  // Ticks every 500 ms once FinishRun enables it, so the running time, memory line and gauge
  // refresh twice a second.
  CorvaneTimer->SetInterval(500);
  CorvaneTimer->SetEnabled(false);
  CorvaneTimer->SetOnTimer([this](TObject* sender) { CorvaneTimerTimer(sender); });

  KeyStat = new TKeyState(this);
  KeyStat->SetName("KeyStat");
  // All four key events lead to SyncLockKeyBoxes, which rereads the lock keys into the report and
  // rewrites that box group.
  KeyStat->OnNumLock = [this](TObject* sender) { KeyStatNumLock(sender); };
  KeyStat->OnScrollLock = [this](TObject* sender) { KeyStatScrollLock(sender); };
  KeyStat->OnCapsLock = [this](TObject* sender) { KeyStatCapsLock(sender); };
  KeyStat->OnInsert = [this](TObject* sender) { KeyStatInsert(sender); };

  // FormCreate switches it on with SetActive(true).
  CreateHintManager();
}

// Rounded, wallpapered balloons: 90 per cent wallpaper over 10 per cent screen.
void TSysForm::CreateHintManager() {
  HintManager = new THintManager(this);
  HintManager->SetName("HintManager");
  HintManager->SetHintStyle(THintStyle::hsRoundRect);
  HintManager->SetHintColor(11075583);
  TFont font;
  SetFont(font, "Arial", -11, clBlack);
  HintManager->SetHintFont(font);
  HintManager->SetAlignText(TAlignTXT::atLeft);
  HintManager->SetTransparency(10);
  HintManager->SetEndTransparency(10);
  TBitmap wallPaper;
  LoadBitmapResource(wallPaper, "HINTWALLPAPER");
  HintManager->SetWallPaper(wallPaper);
  HintManager->SetUseWallPaper(true);
}

}  // namespace corvane
