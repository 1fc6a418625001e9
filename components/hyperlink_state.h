#pragma once
// The hyperlink label's states: resting (not yet visited or visited), pressed,
// and hovered when hovering is on. The state tells the label that shows it
// which font colour and underline to take and when to open its target.

#include <cstdint>
#include <string>

#include "framework/Colors.h"

namespace corvane {

enum class LinkButton { Left, Other };

// What the link asks of the label that shows it.
class LinkView {
 public:
  // The label's font takes the colour; the label then reports the font change back.
  virtual void ShowFontColor(TColor color) = 0;
  virtual void ShowUnderline(bool underlined) = 0;
  virtual void OpenTarget(const std::string& target) = 0;

 protected:
  ~LinkView() = default;
};

// A release at (x, y) is on a label of that size up to and including its right
// and bottom edges.
bool ReleaseIsInside(int32_t x, int32_t y, int32_t width, int32_t height);

// What a click opens: the URL, or the caption when there is no URL.
const std::string& LinkTarget(const std::string& url, const std::string& caption);

class HyperlinkState {
 public:
  explicit HyperlinkState(LinkView& view) : view_(view) {}

  TColor UnvisitedColor() const { return unvisitedColor_; }
  // Shown at once while the link is not visited.
  void SetUnvisitedColor(TColor color);
  TColor VisitedColor() const { return visitedColor_; }
  // Shown at once while the link is visited.
  void SetVisitedColor(TColor color);
  TColor ActivatedColor() const { return activatedColor_; }
  void SetActivatedColor(TColor color) { activatedColor_ = color; }
  TColor HoveredColor() const { return hoveredColor_; }
  void SetHoveredColor(TColor color) { hoveredColor_ = color; }
  bool CanHover() const { return canHover_; }
  // A hovering link rests without underline, a plain one is always underlined.
  void SetCanHover(bool canHover);
  bool Visited() const { return visited_; }
  bool Pressed() const { return pressed_; }

  void Press(LinkButton button);
  // A left release on the label after a press opens `target` and marks the link visited.
  void Release(LinkButton button, bool inside, const std::string& target);
  void Enter();
  void Leave();
  // The label's font changed: an idle, plain link takes the colour as the one
  // of its resting state.
  void FontColorChanged(TColor color);

 private:
  TColor RestingColor() const { return visited_ ? visitedColor_ : unvisitedColor_; }

  LinkView& view_;  // not owned: the label
  TColor unvisitedColor_ = clBlue;
  TColor activatedColor_ = clRed;
  TColor visitedColor_ = clNavy;
  TColor hoveredColor_ = clWhite;
  bool canHover_ = false;
  bool visited_ = false;
  bool pressed_ = false;
};

}  // namespace corvane
