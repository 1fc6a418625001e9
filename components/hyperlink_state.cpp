/*
 * Drives a hyperlink label's colour and underline: presses, releases, entering and leaving decide
 * what the LinkView shows, and the view's reports of font changes come back through
 * FontColorChanged. Pressed and hovered colours are shown only for the moment, so a reported
 * colour is stored as a resting colour only while the link is idle and plain.
 */
#include "components/hyperlink_state.h"

namespace corvane {

bool ReleaseIsInside(int32_t x, int32_t y, int32_t width, int32_t height) {
  return x >= 0 && y >= 0 && x <= width && y <= height;
}

const std::string& LinkTarget(const std::string& url, const std::string& caption) {
  return url.empty() ? caption : url;
}

void HyperlinkState::SetUnvisitedColor(TColor color) {
  if (color == unvisitedColor_) return;
  unvisitedColor_ = color;
  if (!visited_) view_.ShowFontColor(color);
}

void HyperlinkState::SetVisitedColor(TColor color) {
  if (color == visitedColor_) return;
  visitedColor_ = color;
  if (visited_) view_.ShowFontColor(color);
}

void HyperlinkState::SetCanHover(bool canHover) {
  canHover_ = canHover;
  view_.ShowUnderline(!canHover);
}

void HyperlinkState::Press(LinkButton button) {
  if (button != LinkButton::Left) return;
  pressed_ = true;
  view_.ShowFontColor(activatedColor_);
}

void HyperlinkState::Release(LinkButton button, bool inside, const std::string& target) {
  if (button != LinkButton::Left) return;
  // Colours change while still pressed, so the font change is not taken as a
  // new resting colour.
  if (!inside) {
    view_.ShowFontColor(RestingColor());
    pressed_ = false;
    return;
  }
  // A release inside the label with no left press before it, such as one whose press began
  // elsewhere, opens nothing.
  if (!pressed_) return;
  visited_ = true;
  // A hovering link is still under the pointer, so it shows its hovered colour rather than the
  // visited one.
  view_.ShowFontColor(canHover_ ? hoveredColor_ : visitedColor_);
  pressed_ = false;
  view_.OpenTarget(target);
}

void HyperlinkState::Enter() {
  if (canHover_) view_.ShowUnderline(true);
  if (pressed_) {
    view_.ShowFontColor(activatedColor_);
  } else if (canHover_) {
    view_.ShowFontColor(hoveredColor_);
  }
}

void HyperlinkState::Leave() {
  if (canHover_) view_.ShowUnderline(false);
  view_.ShowFontColor(RestingColor());
}

void HyperlinkState::FontColorChanged(TColor color) {
  if (canHover_ || pressed_) return;
  if (visited_) {
    visitedColor_ = color;
  } else {
    unvisitedColor_ = color;
  }
}

}  // namespace corvane
