/*
 * Passes the label's mouse and font events, after the base label has handled them, to a
 * HyperlinkState. That state decides the colours, the underline and when to open, and it calls
 * back through the private LinkView overrides, which recolour, underline or hand the target to the
 * shell.
 */
#include "components/HyperlinkLabel.h"

#include <shellapi.h>

#include "components/LinkCursors.h"
#include "framework/Application.h"
#include "system/late_bound.h"

namespace corvane {
namespace {

LinkButton ButtonOf(TMouseButton button) {
  // Only the left button is told apart; the state sees every other button as Other.
  return button == TMouseButton::mbLeft ? LinkButton::Left : LinkButton::Other;
}

}  // namespace

THyperlinkLabel::THyperlinkLabel(TComponent* owner) : TEffectLabel(owner) {
  Font().SetColor(clBlue);
  Font().SetStyle(fsUnderline);
  SetCursor(crHandPoint);
}

void THyperlinkLabel::OpenDocument(const std::string& target) {
  if (target.empty()) return;
  // ShellExecuteA is looked up in shell32.dll once, on first use; if it is not found, nothing
  // opens.
  static const auto shellExecute =
      LateBound<decltype(&ShellExecuteA)>("shell32.dll", "ShellExecuteA");
  if (!shellExecute) return;
  HWND owner = Application ? Application->Handle() : nullptr;
  shellExecute(owner, "open", target.c_str(), nullptr, nullptr, SW_SHOW);
}

void THyperlinkLabel::FontChanged() {
  TEffectLabel::FontChanged();
  state_.FontColorChanged(Font().Color());
}

void THyperlinkLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TEffectLabel::MouseDown(button, shift, x, y);
  state_.Press(ButtonOf(button));
}

void THyperlinkLabel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TEffectLabel::MouseUp(button, shift, x, y);
  // Whether the release is inside is judged by the label's own width and height, and LinkTarget
  // picks the URL or, when that is empty, the caption.
  state_.Release(ButtonOf(button), ReleaseIsInside(x, y, Width(), Height()),
                 LinkTarget(url_, Caption()));
}

void THyperlinkLabel::MouseEnter() {
  TEffectLabel::MouseEnter();
  state_.Enter();
}

void THyperlinkLabel::MouseLeave() {
  TEffectLabel::MouseLeave();
  state_.Leave();
}

void THyperlinkLabel::ShowFontColor(TColor color) { Font().SetColor(color); }

void THyperlinkLabel::ShowUnderline(bool underlined) {
  const TFontStyles style = Font().Style();
  // Only the underline bit changes; bold, italic and the other styles stay as they are.
  Font().SetStyle(underlined ? style | fsUnderline : style & ~fsUnderline);
}

}  // namespace corvane
