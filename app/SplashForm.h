#pragma once
// The splash window: a framed-less picture that says the machine is being examined.

#include "framework/Form.h"
#include "framework/Image.h"

namespace corvane {

class TSplashForm : public TForm {
 public:
  explicit TSplashForm(TComponent* owner) : TForm(owner) {}

  TImage* Image1 = nullptr;  // not owned

 protected:
  void CreateLayout() override;
};

extern TSplashForm* SplashForm;

}  // namespace corvane
