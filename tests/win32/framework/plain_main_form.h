#pragma once
// The main form that the framework's tests of the application build on.

#include "framework/Application.h"

namespace corvane {

// A borderless main form at 100, 100, 200 x 100, not shown yet.
inline TForm* CreatePlainMainForm(TApplication& application) {
  auto* form = application.CreateForm<TForm>();
  form->SetBorderStyle(TFormBorderStyle::bsNone);
  form->SetBounds(100, 100, 200, 100);
  return form;
}

}  // namespace corvane
