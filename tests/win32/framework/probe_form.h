#pragma once
// A form that counts the probe messages its window receives: proof that the
// window still takes and dispatches messages.

#include <windows.h>

#include "framework/Form.h"

namespace corvane {

constexpr UINT kProbeMessage = WM_APP + 7;

class ProbeForm : public TForm {
 public:
  using TForm::TForm;
  int probes = 0;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kProbeMessage) ++probes;
    return TForm::WndProc(message, wParam, lParam);
  }
};

}  // namespace corvane
