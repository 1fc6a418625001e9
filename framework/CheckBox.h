#pragma once
// A check box. A change of its state raises OnClick, whether the user or the
// program made it.

#include "framework/WinControl.h"

namespace corvane {

class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* owner);

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  bool ReflectedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  bool IsSystemControl() const override { return true; }

 private:
  bool checked_ = false;
};

}  // namespace corvane
