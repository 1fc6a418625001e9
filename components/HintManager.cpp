/*
 * Puts balloon-style hints in place for the whole application. The constructor hooks the
 * application's show-hint event and sets default pauses, and ApplyActive swaps the hint window
 * class between TRegionHint and the plain THintWindow. Display options are split into requested
 * values, which the setters write, and a working copy that BeginHint resets from them. Wallpaper
 * is used only while a non-empty bitmap is held, and transparencies are capped at
 * kMaxTransparency. On every show-hint event, each TRegionHint owned by the application gets the
 * manager's font.
 */
#include "components/BalloonHint.h"

#include <algorithm>

namespace corvane {
namespace {

// Pauses in milliseconds that the constructor hands to the application.
constexpr int32_t kDefaultHintPause = 500;
constexpr int32_t kDefaultHintHidePause = 5000;
constexpr int32_t kDefaultHintShortPause = 25;
constexpr int kDefaultFontSize = 8;

TTransparency ClampTransparency(TTransparency value) {
  // Caps the value only from above: anything beyond kMaxTransparency becomes kMaxTransparency.
  return std::min(value, kMaxTransparency);
}

// A bitmap counts as empty only when both sides are zero; a 0-by-10 bitmap does not.
bool Empty(const TBitmap& bitmap) { return bitmap.Width() == 0 && bitmap.Height() == 0; }

}  // namespace

THintManager::THintManager(TComponent* owner)
    : TComponent(owner),
      wallPaper_(std::make_unique<TBitmap>()),
      hintFont_(std::make_unique<TFont>()) {
  // Without an application object there is nothing to hook or configure, and only the font is set
  // up.
  if (Application) {
    showHintHook_ = InstallHook(Application->OnShowHint,
                                [this](std::string& text, bool& canShow, THintInfo& info) {
                                  ShowHintHandler(text, canShow, info);
                                });
    Application->SetHintShortPause(kDefaultHintShortPause);
    Application->SetHintPause(kDefaultHintPause);
    Application->SetHintHidePause(kDefaultHintHidePause);
  }
  hintFont_->SetName("Arial");
  hintFont_->SetSize(kDefaultFontSize);
  hintFont_->SetColor(clBlack);
  // Makes the application's hint window class match the initial active_ value; it does nothing at
  // design time.
  ApplyActive();
}

THintManager::~THintManager() = default;

void THintManager::SetActive(bool active) {
  // At design time the switch is ignored entirely, and an unchanged value skips the double flip in
  // ApplyActive.
  if (Designing() || active == active_) return;
  active_ = active;
  ApplyActive();
}

// The framework makes a new hint window of the class in force each time the
// show-hints switch goes on, so two flips swap the window and keep the switch.
void THintManager::ApplyActive() {
  if (Designing() || !Application) return;
  Application->SetHintWindowClass(active_ ? HintWindowClassOf<TRegionHint>()
                                          : HintWindowClassOf<THintWindow>());
  Application->SetShowHint(!Application->ShowHint());
  Application->SetShowHint(!Application->ShowHint());
}

void THintManager::SetDisplayedHint(TDisplayedHint value) {
  if (value == requestedDisplayedHint_) return;
  requestedDisplayedHint_ = value;
  // The working copy changes at once as well, not only at the next BeginHint.
  working_.displayedHint = value;
}

void THintManager::SetHintDirection(THintDirection value) {
  if (value == requestedDirection_) return;
  requestedDirection_ = value;
  working_.direction = value;
}

void THintManager::SetWallPaper(const TBitmap& wallPaper) {
  wallPaper_->Assign(wallPaper);
  // Assigning an empty bitmap also switches wallpaper use off, which keeps useWallPaper from being
  // true without a picture.
  if (Empty(*wallPaper_)) settings_.useWallPaper = false;
}

void THintManager::SetUseWallPaper(bool use) {
  // Turning wallpaper on is refused while the bitmap is empty.
  settings_.useWallPaper = use && !Empty(*wallPaper_);
}

void THintManager::SetTransparency(TTransparency value) {
  settings_.transparency = ClampTransparency(value);
}

void THintManager::SetEndTransparency(TTransparency value) {
  settings_.endTransparency = ClampTransparency(value);
}

void THintManager::SetHintPause(int32_t milliseconds) {
  // Zero, negative and unchanged values are ignored; a valid value is stored and, when there is an
  // application, passed on to it.
  if (milliseconds <= 0 || milliseconds == hintPause_) return;
  hintPause_ = milliseconds;
  if (Application) Application->SetHintPause(milliseconds);
}

void THintManager::SetHintHidePause(int32_t milliseconds) {
  if (milliseconds <= 0 || milliseconds == hintHidePause_) return;
  hintHidePause_ = milliseconds;
  if (Application) Application->SetHintHidePause(milliseconds);
}

void THintManager::SetHintShortPause(int32_t milliseconds) {
  if (milliseconds <= 0 || milliseconds == hintShortPause_) return;
  hintShortPause_ = milliseconds;
  if (Application) Application->SetHintShortPause(milliseconds);
}

void THintManager::BeginHint() {
  // Starts each hint from the requested display mode and direction, which drops any change made to
  // the working copy.
  working_ = {requestedDisplayedHint_, requestedDirection_, true};
}

// The application measures the text with its hint window's canvas right after
// this hook, so the balloon is measured in the font it is drawn with.
void THintManager::ShowHintHandler(std::string& hintText, bool& canShow, THintInfo& info) {
  // The user's handler runs first and may change the text, veto the hint or adjust info; the font
  // is assigned either way.
  if (OnShowHint) OnShowHint(hintText, canShow, info);
  if (!Application) return;
  // The hint window is created by the framework, so the application's components are scanned, and
  // each TRegionHint found gets the manager's font assigned.
  for (TComponent* component : Application->Components()) {
    auto* hint = dynamic_cast<TRegionHint*>(component);
    if (hint) hint->Canvas().Font().Assign(*hintFont_);
  }
}

}  // namespace corvane
