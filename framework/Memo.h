#pragma once
// A multi-line edit control used as a read-only list of lines.

#include <string>
#include <vector>

#include "framework/WinControl.h"

namespace corvane {

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* owner);

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle scrollBars) { scrollBars_ = scrollBars; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle borderStyle) { borderStyle_ = borderStyle; }
  // Flat: a single-line border instead of the sunken 3-D edge.
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool ctl3D) { ctl3D_ = ctl3D; }

  const std::vector<std::string>& Lines() const { return lines_; }
  void SetLines(const std::vector<std::string>& lines);
  void Clear() { SetLines({}); }
  void Add(const std::string& line);
  // Replaces one line in place; the caret, and so the view, moves to it.
  void SetLine(size_t index, const std::string& text);

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  bool IsSystemControl() const override { return true; }
  void TextChanged() override {}

 private:
  void ShowLines();

  std::vector<std::string> lines_;
  bool readOnly_ = false;
  TScrollStyle scrollBars_ = TScrollStyle::ssNone;
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
  bool ctl3D_ = true;
};

}  // namespace corvane
