#pragma once
// Balloon hints. THintManager holds the balloon's settings, sets the
// application's hint timings and, while active, makes TRegionHint the
// application's hint window: a rounded, elliptic or cut-angle balloon whose
// arrow points at the mouse cursor, filled with a colour or a tiled wallpaper
// blended with the screen behind it.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "components/balloon_types.h"
#include "framework/Application.h"
#include "framework/Bitmap.h"
#include "framework/Component.h"
#include "framework/GdiOwners.h"
#include "framework/HintWindow.h"
#include "framework/Hooks.h"

namespace corvane {

class THintManager : public TComponent {
 public:
  // Becomes the application's show-hint hook and sets its hint timings.
  explicit THintManager(TComponent* owner);
  // Takes its hook back; the hint window class stays as it is.
  ~THintManager() override;

  // Called first whenever the application is about to show a hint.
  TShowHintEvent OnShowHint;

  bool Active() const { return active_; }
  // True makes TRegionHint the application's hint window class, False the plain one.
  void SetActive(bool active);

  // Reading gives the value the last hint used; setting requests it for the next ones.
  TDisplayedHint DisplayedHint() const { return working_.displayedHint; }
  void SetDisplayedHint(TDisplayedHint value);
  THintDirection HintDirection() const { return working_.direction; }
  void SetHintDirection(THintDirection value);

  TBitmap& WallPaper() { return *wallPaper_; }
  // Copies the bitmap; an empty one switches UseWallPaper off.
  void SetWallPaper(const TBitmap& wallPaper);
  bool UseWallPaper() const { return settings_.useWallPaper; }
  // Stays off while the wallpaper is empty.
  void SetUseWallPaper(bool use);
  const TFont& HintFont() const { return *hintFont_; }
  void SetHintFont(const TFont& font) { hintFont_->Assign(font); }

  TArrowStyle ArrowStyle() const { return settings_.arrowStyle; }
  void SetArrowStyle(TArrowStyle value) { settings_.arrowStyle = value; }
  THintStyle HintStyle() const { return settings_.hintStyle; }
  void SetHintStyle(THintStyle value) { settings_.hintStyle = value; }
  TTransparencyStyle TransparencyStyle() const { return settings_.transparencyStyle; }
  void SetTransparencyStyle(TTransparencyStyle value) { settings_.transparencyStyle = value; }
  TColor HintColor() const { return settings_.hintColor; }
  void SetHintColor(TColor value) { settings_.hintColor = value; }
  TColor BorderColor() const { return settings_.borderColor; }
  void SetBorderColor(TColor value) { settings_.borderColor = value; }
  int32_t BorderWidth() const { return settings_.borderWidth; }
  void SetBorderWidth(int32_t value) { settings_.borderWidth = value; }
  int32_t BorderHeight() const { return settings_.borderHeight; }
  void SetBorderHeight(int32_t value) { settings_.borderHeight = value; }
  TAlignTXT AlignText() const { return settings_.alignText; }
  void SetAlignText(TAlignTXT value) { settings_.alignText = value; }
  // Percentages; above 100 counts as 100.
  TTransparency Transparency() const { return settings_.transparency; }
  void SetTransparency(TTransparency value);
  TTransparency EndTransparency() const { return settings_.endTransparency; }
  void SetEndTransparency(TTransparency value);
  int32_t RadiusWidth() const { return settings_.radiusWidth; }
  void SetRadiusWidth(int32_t value) { settings_.radiusWidth = value; }
  int32_t RadiusHeight() const { return settings_.radiusHeight; }
  void SetRadiusHeight(int32_t value) { settings_.radiusHeight = value; }
  int32_t ArrowWidth() const { return settings_.arrowWidth; }
  void SetArrowWidth(int32_t value) { settings_.arrowWidth = value; }
  int32_t ArrowHeight() const { return settings_.arrowHeight; }
  void SetArrowHeight(int32_t value) { settings_.arrowHeight = value; }
  int32_t ArrowOffsetHor() const { return settings_.arrowOffsetHor; }
  void SetArrowOffsetHor(int32_t value) { settings_.arrowOffsetHor = value; }

  // Milliseconds, mirrored to the application; 0 or less is ignored.
  int32_t HintPause() const { return hintPause_; }
  void SetHintPause(int32_t milliseconds);
  int32_t HintHidePause() const { return hintHidePause_; }
  void SetHintHidePause(int32_t milliseconds);
  int32_t HintShortPause() const { return hintShortPause_; }
  void SetHintShortPause(int32_t milliseconds);

  // For the hint window: every appearance setting at once.
  const BalloonSettings& Settings() const { return settings_; }
  // Starts a hint: the working values go back to the requested ones.
  void BeginHint();
  // Whether the hint that just started went below the cursor.
  bool BelowCursor() const { return working_.belowCursor; }
  // The hint window's choices for the hint being shown.
  BalloonWorking& Working() { return working_; }

  // The application's show-hint hook.
  void ShowHintHandler(std::string& hintText, bool& canShow, THintInfo& info);

 private:
  void ApplyActive();

  BalloonSettings settings_;
  TDisplayedHint requestedDisplayedHint_ = TDisplayedHint::dhAuto;
  THintDirection requestedDirection_ = THintDirection::hdAuto;
  BalloonWorking working_;
  bool active_ = false;
  int32_t hintPause_ = 500;
  int32_t hintHidePause_ = 5000;
  int32_t hintShortPause_ = 25;
  std::unique_ptr<TBitmap> wallPaper_;  // owned
  std::unique_ptr<TFont> hintFont_;     // owned
  THookRegistration showHintHook_;      // last: taken back before anything else goes
};

class TRegionHint : public THintWindow {
 public:
  explicit TRegionHint(TComponent* owner);
  ~TRegionHint() override;

  // Measures, sizes, places and shapes the balloon for the text, composes its
  // background and shows it; rect's width is the wrapping width.
  void ActivateHint(RECT rect, const std::string& text) override;

  // The first hint manager owned by the application's main form, or none: a
  // balloon then takes the manager's default settings.
  static THintManager* FindHintManager();
  // How far below the hot spot the cursor's image ends, read from its mask.
  static int32_t MeasureCursorBottom(HBITMAP mask, int32_t hotSpotY);

  // Where the text of the hint being shown is drawn, in client coordinates.
  const RECT& TextRect() const { return textRect_; }

 protected:
  void CreateParams(TCreateParams& params) override;
  void PaintWindow(TCanvas& canvas) override;

 private:
  void TakeSettings(THintManager* manager);
  void BuildRegions(const BalloonWorking& working, POINT cursor, int32_t textHeight);
  // The background of this activation (its own file).
  void ComposeHintBackground(TBitmap* wallPaper);
  void FillPlainly(TBitmap* wallPaper);
  void BlendWithFill(TBitmap* tile);
  void DrawHintText(TCanvas& canvas);
  void DrawJustified(TCanvas& canvas);

  BalloonSettings settings_;             // of the hint being shown
  TFont font_;                           // the hint font of the hint being shown
  std::unique_ptr<TBitmap> background_;  // owned until the paint that follows the activation
  TOwnedRegion arrowRegion_;             // likewise
  TOwnedRegion shapeRegion_;             // body and arrow; likewise
  RECT textRect_ = {0, 0, 0, 0};
  int32_t textOffsetX_ = 0;
  int32_t textOffsetY_ = 0;
};

}  // namespace corvane
