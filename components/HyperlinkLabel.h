#pragma once
// THyperlinkLabel: an effect label that behaves as a link. A left click opens
// its target with the shell's "open" verb; its font colour shows the link's
// state (not yet visited, pressed, visited, and hovered when CanHover is on),
// and with CanHover on it is underlined only while the pointer is over it.

#include <string>

#include "components/EffectLabel.h"
#include "components/hyperlink_state.h"

namespace corvane {

class THyperlinkLabel : public TEffectLabel, private LinkView {
 public:
  // Blue, underlined, with the pointing hand (crHandPoint) as its cursor.
  explicit THyperlinkLabel(TComponent* owner);

  // The target handed to the shell; when empty, the caption is.
  const std::string& URL() const { return url_; }
  void SetURL(const std::string& url) { url_ = url; }
  TColor UnvisitedColor() const { return state_.UnvisitedColor(); }
  void SetUnvisitedColor(TColor color) { state_.SetUnvisitedColor(color); }
  TColor ActivatedColor() const { return state_.ActivatedColor(); }
  void SetActivatedColor(TColor color) { state_.SetActivatedColor(color); }
  TColor VisitedColor() const { return state_.VisitedColor(); }
  void SetVisitedColor(TColor color) { state_.SetVisitedColor(color); }
  TColor HoveredColor() const { return state_.HoveredColor(); }
  void SetHoveredColor(TColor color) { state_.SetHoveredColor(color); }
  bool CanHover() const { return state_.CanHover(); }
  void SetCanHover(bool canHover) { state_.SetCanHover(canHover); }
  bool Visited() const { return state_.Visited(); }
  bool Pressed() const { return state_.Pressed(); }

  // Asks the shell to open a document, program or address; nothing for an
  // empty target. The shell's answer is not examined.
  void OpenDocument(const std::string& target);

 protected:
  void FontChanged() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  void ShowFontColor(TColor color) override;
  void ShowUnderline(bool underlined) override;
  void OpenTarget(const std::string& target) override { OpenDocument(target); }

  std::string url_;
  HyperlinkState state_{*this};
};

}  // namespace corvane
