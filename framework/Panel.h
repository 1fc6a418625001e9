#pragma once
// A panel: a windowed container with bevels and a centred caption.

#include "framework/WinControl.h"

namespace corvane {

enum class TPanelBevel : uint8_t { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);

  TPanelBevel BevelInner() const { return bevelInner_; }
  void SetBevelInner(TPanelBevel bevel);
  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel bevel);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

 protected:
  void CreateParams(TCreateParams& params) override;
  void PaintWindow(TCanvas& canvas) override;
  void TextChanged() override;

 private:
  TPanelBevel bevelInner_ = TPanelBevel::bvNone;
  TPanelBevel bevelOuter_ = TPanelBevel::bvRaised;
  int bevelWidth_ = 1;
  TAlignment alignment_ = TAlignment::taCenter;
};

// The two colours of a bevel ring: shadow over highlight when lowered.
void BevelColors(TPanelBevel bevel, TColor& topLeft, TColor& bottomRight);

}  // namespace corvane
