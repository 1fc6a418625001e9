#include "framework/CheckBox.h"

namespace corvane {

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
  SetParentColor(true);
  SetBounds(0, 0, 97, 17);
}

void TCheckBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.systemClass = "BUTTON";
  // A plain check box: the control does not toggle itself, SetChecked does.
  params.style |= BS_CHECKBOX | WS_TABSTOP;
  params.style &= ~WS_CLIPCHILDREN;
}

void TCheckBox::CreateWnd() {
  TWinControl::CreateWnd();
  if (HandleAllocated()) SendMessageA(Handle(), BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  if (HandleAllocated()) {
    SendMessageA(Handle(), BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  Click();
}

bool TCheckBox::ReflectedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND) {
    if (HIWORD(wParam) != BN_CLICKED) return false;
    SetChecked(!checked_);  // a click toggles, and the change raises OnClick
    result = 0;
    return true;
  }
  return TWinControl::ReflectedMessage(message, wParam, lParam, result);
}

}  // namespace corvane
