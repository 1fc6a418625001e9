// A canvas drawing on a context it does not own: whatever it selects or sets
// for its drawing, the context is as it was once the canvas lets go of it.
#include <windows.h>

#include <gtest/gtest.h>

#include "framework/Bitmap.h"
#include "framework/GdiOwners.h"
#include "framework/Graphics.h"

namespace corvane {
namespace {

// A 20 x 20 bitmap of the key colour with a red square in its middle.
void PaintKeyedPicture(TBitmap& picture) {
  picture.SetSize(20, 20);
  picture.Canvas().Brush().SetColor(clGreen);
  picture.Canvas().FillRect({0, 0, 20, 20});
  picture.Canvas().Brush().SetColor(clRed);
  picture.Canvas().FillRect({5, 5, 15, 15});
  picture.SetTransparentColor(clGreen);
  picture.SetTransparent(true);
}

TEST(BorrowedContext, IsLeftAsItWasFoundAlsoWhenTheCanvasObjectsChangedMeanwhile) {
  const TMemoryDC memory(nullptr);
  const TOwnedBitmap surface(CreateBitmap(40, 40, 1, 32, nullptr));
  const TSelectedObject surfaceSelection(memory.Get(), surface.Get());
  HDC dc = memory.Get();
  const UINT kKinds[] = {OBJ_FONT, OBJ_BRUSH, OBJ_PEN};
  HGDIOBJ own[3];
  for (int i = 0; i < 3; ++i) own[i] = GetCurrentObject(dc, kKinds[i]);
  TBitmap picture;
  PaintKeyedPicture(picture);
  {
    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.Brush().SetColor(clBlue);
    canvas.FillRect({0, 0, 40, 40});
    canvas.TextOut(0, 0, "text");
    canvas.LineTo(30, 30);
    // New objects replace the selected ones, which are deleted.
    canvas.Font().SetSize(14);
    canvas.Brush().SetColor(clYellow);
    canvas.Pen().SetColor(clRed);
    canvas.TextOut(0, 0, "text");
    canvas.LineTo(0, 30);

    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    canvas.Draw(20, 20, picture);
    EXPECT_EQ(RGB(1, 2, 3), GetTextColor(dc)) << "a transparent bitmap puts the colours back";
    EXPECT_EQ(RGB(4, 5, 6), GetBkColor(dc));
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 27, 27)) << "the picture was drawn";
    EXPECT_EQ(RGB(0, 0, 255), GetPixel(dc, 38, 22)) << "its key colour left the canvas as it was";
  }
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "object kind " << kKinds[i]);
    EXPECT_EQ(own[i], GetCurrentObject(dc, kKinds[i]));
  }
}

}  // namespace
}  // namespace corvane
