/*
 * Builds the splash window: borderless, kept above other windows and centred on the screen, with
 * its whole client area taken by one image from the SPLASH bitmap resource.
 */
#include "app/SplashForm.h"

#include "app/layout.h"

namespace corvane {

// Stays null unless set; ShowSplash and FinishRun then skip showing and hiding the splash.
TSplashForm* SplashForm = nullptr;

void TSplashForm::CreateLayout() {
  SetName("SplashForm");
  SetCaption("SplashForm");
  SetBorderStyle(TFormBorderStyle::bsNone);
  SetBorderIcons(0);
  SetFormStyle(TFormStyle::fsStayOnTop);
  SetPosition(TPosition::poScreenCenter);
  SetBounds(673, 290, Width(), Height());
  SetClientSize(309, 124);
  SetFont(Font(), "MS Sans Serif", -11, clWindowText);

  Image1 = Place<TImage>(this, this, "Image1", 0, 0, 309, 124);
  Image1->SetAutoSize(true);
  LoadBitmapResource(Image1->Picture().Bitmap(), "SPLASH");
}

}  // namespace corvane
