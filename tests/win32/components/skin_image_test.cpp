// The skin on real forms: the frame goes, the controls move once, the window
// takes the picture's outline and size; a region that cannot be made leaves
// the window as it was and gives back every handle.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/BitmapRegion.h"
#include "components/SkinImage.h"
#include "components/assertion_failure.h"
#include "framework/GdiOwners.h"
#include "framework/Label.h"
#include "framework/Panel.h"

namespace corvane {
namespace {

constexpr TColor kSurround = RGBColor(192, 192, 192);
constexpr TColor kNearSurround = RGBColor(193, 191, 192);  // within tolerance 1
constexpr TColor kBody = RGBColor(0, 0, 128);

// A 24-bit picture, every pixel given by `color(x, y)`.
std::unique_ptr<TBitmap> MakePicture(int width, int height,
                                     const std::function<TColor(int, int)>& color) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(width, height);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = bitmap->ScanLine(y);
    for (int x = 0; x < width; ++x) {
      const TColor c = color(x, y);
      // Each pixel takes three bytes of the scan line, blue first and red last, so pixel x fills
      // bytes 3x to 3x+2 of its row.
      row[3 * x] = BlueOf(c);
      row[3 * x + 1] = GreenOf(c);
      row[3 * x + 2] = RedOf(c);
    }
  }
  return bitmap;
}

// 40 x 30: a body (4, 3)-(36, 27) on the surround, less a 4 x 4 notch at its
// top-right corner and one near-surround pixel at (10, 10).
TColor SkinPixel(int x, int y) {
  // Right and bottom edges are exclusive, so (36, 10) and (10, 27) already lie on the surround.
  if (x < 4 || x >= 36 || y < 3 || y >= 27) return kSurround;
  // The notch is the body's pixels with x 32..35 and y 3..6, the same 4 x 4 rectangle (32, 3)-(36,
  // 7) that SkinOutline subtracts.
  if (x >= 32 && y < 7) return kSurround;
  // The picture's only near-surround pixel. With the form's tolerance of 1 it counts as
  // transparent, so it should leave a one-pixel hole in the region.
  if (x == 10 && y == 10) return kNearSurround;
  return kBody;
}

// The region the skin is expected to build from SkinPixel's picture, made by hand: the body
// rectangle less the notch and the hole at (10, 10). CombineRgn writes into outline in place, and
// notch and hole are only operands.
TOwnedRegion SkinOutline() {
  TOwnedRegion outline(CreateRectRgn(4, 3, 36, 27));
  const TOwnedRegion notch(CreateRectRgn(32, 3, 36, 7));
  const TOwnedRegion hole(CreateRectRgn(10, 10, 11, 11));
  CombineRgn(outline.Get(), outline.Get(), notch.Get(), RGN_DIFF);
  CombineRgn(outline.Get(), outline.Get(), hole.Get(), RGN_DIFF);
  return outline;
}

// A picture of `runs` one-pixel runs, 50 to a row, on the surround.
std::unique_ptr<TBitmap> PictureWithRuns(int runs) {
  // Rounds up to whole rows of 50 runs: 30 runs need 1 row, and 2500 runs need 50.
  const int rows = (runs + 49) / 50;
  return MakePicture(100, rows, [runs](int x, int y) {
    // Body pixels sit only at odd x, with surround on both sides, so each one is a run of its own.
    // y * 50 + x / 2 numbers the runs in reading order. For 30 runs, row 0 gets body pixels at x =
    // 1, 3, ..., 59.
    return x % 2 == 1 && y * 50 + x / 2 < runs ? kBody : kSurround;
  });
}

struct SkinSettings {
  TAutoRender autoRender = TAutoRender::arTopLeft;
  bool solidControls = false;
  bool moveForm = false;
  bool designing = false;
  // A factory rather than a bitmap, so each form assigns a freshly made picture.
  std::function<std::unique_ptr<TBitmap>()> picture = [] { return MakePicture(40, 30, SkinPixel); };
};

// A skin that can be put into the designer's state.
class TestSkin : public TSkinImage {
 public:
  using TSkinImage::TSkinImage;
  using TComponent::SetDesigning;
};

// A framed form holding a skin at (16, 24), a windowed panel and a label, that
// keeps the system commands it is sent instead of running them.
class SkinForm : public TForm {
 public:
  explicit SkinForm(const SkinSettings& settings) : TForm(nullptr), settings_(settings) {}

  TestSkin* skin = nullptr;
  TPanel* panel = nullptr;
  TLabel* label = nullptr;
  std::vector<WPARAM> sysCommands;
  std::vector<LPARAM> sysCommandParams;

 protected:
  void CreateLayout() override {
    SetName("SkinTestForm");
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBounds(100, 100, 300, 200);
    skin = new TestSkin(this);
    // Set before any other property, so in the design-time test every later setting and the
    // picture assignment happen in the designer's state.
    skin->SetDesigning(settings_.designing);
    skin->SetName("Skin");
    skin->SetParent(this);
    // The 10 x 10 size is only a start: auto-sizing to the 40 x 30 picture replaces it, and once
    // loaded the skin is expected at (0, 0), so every control shifts by (-16, -24).
    skin->SetBounds(16, 24, 10, 10);
    skin->SetAutoSize(true);
    skin->Picture().Assign(*settings_.picture());
    // Yellow is not expected to survive. With arTopLeft, the first test reads the transparent
    // colour back as the top-left pixel's kSurround.
    skin->SetTransparentColor(clYellow);
    skin->SetTolerance(1);
    skin->SetAutoRender(settings_.autoRender);
    skin->SetSolidControls(settings_.solidControls);
    skin->SetMoveForm(settings_.moveForm);
    panel = new TPanel(this);
    panel->SetParent(this);
    // After the shift this is (4, 6)-(12, 12), which covers the hole at (10, 10).
    panel->SetBounds(20, 30, 8, 6);
    label = new TLabel(this);
    label->SetParent(this);
    label->SetAutoSize(false);
    label->SetBounds(50, 24, 4, 3);  // over the surround once moved: (34, 0)
  }

  // Records each system command with its parameters and returns 0 without passing it on, so a
  // command the skin sends to move the form can be checked and does not run during the test.
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SYSCOMMAND) {
      sysCommands.push_back(wParam);
      sysCommandParams.push_back(lParam);
      return 0;
    }
    return TForm::WndProc(message, wParam, lParam);
  }

 private:
  SkinSettings settings_;
};

// The window's region, or none.
TOwnedRegion WindowRegion(HWND window) {
  // GetWindowRgn copies into a region that already exists. When the window has no region it
  // reports ERROR, and the empty owner then tests false.
  TOwnedRegion region(CreateRectRgn(0, 0, 0, 0));
  if (GetWindowRgn(window, region.Get()) == ERROR) region.Reset();
  return region;
}

bool SameRegion(const TOwnedRegion& expected, const TOwnedRegion& actual) {
  // Two missing regions compare unequal, so a window left without a region always fails this
  // check.
  return expected && actual && EqualRgn(expected.Get(), actual.Get());
}

RECT WindowRect(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

void ExpectRect(const RECT& expected, const RECT& actual) {
  EXPECT_EQ(expected.left, actual.left);
  EXPECT_EQ(expected.top, actual.top);
  EXPECT_EQ(expected.right, actual.right);
  EXPECT_EQ(expected.bottom, actual.bottom);
}

TEST(SkinImage, LoadingStripsTheFrameMovesTheControlsAndShapesTheWindow) {
  SkinForm form(SkinSettings{});
  form.LoadLayout();
  HWND window = form.Handle();

  // The system keeps WS_CLIPSIBLINGS on every top-level window.
  EXPECT_EQ(0, GetWindowLongA(window, GWL_STYLE) & ~WS_CLIPSIBLINGS);
  // The top-left corner stays at (100, 100) while the size becomes the picture's 40 x 30. With the
  // frame gone, window and client sizes match.
  ExpectRect({100, 100, 140, 130}, WindowRect(window));
  ExpectRect({0, 0, 40, 30}, form.ClientRect());
  ExpectRect({0, 0, 40, 30}, form.skin->BoundsRect());
  ExpectRect({4, 6, 12, 12}, form.panel->BoundsRect());
  ExpectRect({34, 0, 38, 3}, form.label->BoundsRect());
  // 104 is the form's 100 plus the panel's new left of 4, which shows that the panel's own window
  // moved and not just its stored bounds.
  RECT panelOnScreen = WindowRect(form.panel->Handle());
  EXPECT_EQ(104, panelOnScreen.left) << "the panel's window moved too";
  EXPECT_EQ(kSurround, form.skin->TransparentColor()) << "picked from the top-left pixel";
  EXPECT_TRUE(SameRegion(SkinOutline(), WindowRegion(window)));
}

TEST(SkinImage, ALaterPictureRebuildsTheRegionButMovesNothingAgain) {
  SkinForm form(SkinSettings{});
  form.LoadLayout();
  // The top-left pixel is still surround, so only the lower-right quarter (20, 15)-(40, 30) stays
  // in the region.
  form.skin->Picture().Assign(*MakePicture(40, 30, [](int x, int y) {
    return x >= 20 && y >= 15 ? kBody : kSurround;
  }));
  ExpectRect({0, 0, 40, 30}, form.skin->BoundsRect());
  ExpectRect({4, 6, 12, 12}, form.panel->BoundsRect());
  const TOwnedRegion quarter(CreateRectRgn(20, 15, 40, 30));
  EXPECT_TRUE(SameRegion(quarter, WindowRegion(form.Handle())));
}

TEST(SkinImage, SettingsAloneRebuildNothing) {
  SkinForm form(SkinSettings{});
  form.LoadLayout();
  // Solid controls alone would add the panel and the label, as the next test shows. An unchanged
  // outline therefore means none of these setters rebuilt the region.
  form.skin->SetTolerance(-1);
  form.skin->SetSolidControls(true);
  form.skin->SetAutoRender(TAutoRender::arCenter);
  EXPECT_TRUE(SameRegion(SkinOutline(), WindowRegion(form.Handle())));
}

// The panel covers the hole at (10, 10); the label sits on the surround.
TEST(SkinImage, SolidControlsAddEveryOtherControlsBounds) {
  SkinSettings settings;
  settings.solidControls = true;
  SkinForm form(settings);
  form.LoadLayout();
  TOwnedRegion expected = SkinOutline();
  // The bounds are read after loading, in client coordinates, which match window coordinates once
  // the frame is gone. That makes them the panel's (4, 6)-(12, 12) and the label's (34, 0)-(38,
  // 3).
  for (const RECT& bounds : {form.panel->BoundsRect(), form.label->BoundsRect()}) {
    const TOwnedRegion control(CreateRectRgnIndirect(&bounds));
    CombineRgn(expected.Get(), expected.Get(), control.Get(), RGN_OR);
  }
  EXPECT_TRUE(SameRegion(expected, WindowRegion(form.Handle())));
}

// A graphic that is not a bitmap, as an icon or a metafile would be.
class PlainGraphic : public TGraphic {
 public:
  int Width() const override { return 12; }
  int Height() const override { return 9; }
  void Draw(TCanvas&, const RECT&) override {}
};

TEST(SkinImage, APictureThatIsNoBitmapGivesTheImagesRectangle) {
  SkinForm form(SkinSettings{});
  form.LoadLayout();
  // With no pixels to scan, the region is the graphic's whole 12 x 9 rectangle, and the window
  // shrinks to that size at the same place.
  form.skin->Picture().SetGraphic(std::make_unique<PlainGraphic>());
  const TOwnedRegion rectangle(CreateRectRgn(0, 0, 12, 9));
  EXPECT_TRUE(SameRegion(rectangle, WindowRegion(form.Handle())));
  ExpectRect({100, 100, 112, 109}, WindowRect(form.Handle()));
}

TEST(SkinImage, ControlLargerThanItsBitmapReadsTheInvalidColourOutsideIt) {
  SkinSettings settings;
  // The colour is taken at the bottom-right corner, here the control's (59, 49), which lies
  // outside the 40 x 30 bitmap.
  settings.autoRender = TAutoRender::arBottomRight;
  SkinForm form(settings);
  form.LoadLayout();
  // Auto-size must be off first, or the next assignment would size the control back to the
  // picture.
  form.skin->SetAutoSize(false);
  form.skin->SetBounds(0, 0, 60, 50);
  form.skin->Picture().Assign(*MakePicture(40, 30, SkinPixel));
  EXPECT_EQ(CLR_INVALID, form.skin->TransparentColor());
}

TEST(SkinImage, DoesNothingAtDesignTime) {
  SkinSettings settings;
  settings.designing = true;
  SkinForm form(settings);
  form.LoadLayout();
  EXPECT_NE(0, GetWindowLongA(form.Handle(), GWL_STYLE) & WS_CAPTION);
  EXPECT_EQ(16, form.skin->Left());
  EXPECT_EQ(40, form.skin->Width()) << "the image's own sizing still runs";
  EXPECT_FALSE(WindowRegion(form.Handle()));
}

TEST(SkinImage, WithoutAFormItIsAPlainImage) {
  TSkinImage skin(nullptr);
  skin.SetAutoSize(true);
  skin.SetAutoRender(TAutoRender::arTopLeft);
  skin.SetMoveForm(true);
  int downs = 0;
  skin.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
  // Called by hand, since no form loads this skin. Neither this nor the assignment may fail
  // without a form.
  skin.Loaded();
  skin.Picture().Assign(*MakePicture(40, 30, SkinPixel));
  EXPECT_EQ(40, skin.Width());
  skin.HandleButtonDown(TMouseButton::mbLeft, 0, 5, 5, false);
  skin.HandleButtonUp(TMouseButton::mbLeft, 0, 5, 5);
  EXPECT_EQ(1, downs) << "no form to move: the press is the image's own";
}

TEST(SkinImage, ALeftPressDragsTheFormWhenMoveFormIsOn) {
  for (bool moveForm : {true, false}) {
    SCOPED_TRACE(moveForm ? "MoveForm on" : "MoveForm off");
    SkinSettings settings;
    settings.moveForm = moveForm;
    SkinForm form(settings);
    form.LoadLayout();
    int downs = 0;
    form.skin->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
    // The presses go to the form's window at (20, 20), a point on the skin, which fills the client
    // area after loading.
    SendMessageA(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    SendMessageA(form.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20));
    SendMessageA(form.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    if (moveForm) {
      // The left press becomes one recorded system command with parameter 0 and never reaches
      // OnMouseDown.
      EXPECT_EQ(std::vector<WPARAM>{61457}, form.sysCommands);
      EXPECT_EQ(std::vector<LPARAM>{0}, form.sysCommandParams);
      EXPECT_EQ(1, downs) << "the right press only";
      // A left press that is handed on as a command must not leave the mouse captured.
      EXPECT_EQ(nullptr, GetCapture());
    } else {
      EXPECT_TRUE(form.sysCommands.empty());
      EXPECT_EQ(2, downs);
    }
  }
}

TEST(BitmapRegion, NoBitmapGivesNoRegion) {
  EXPECT_FALSE(BuildBitmapRegion(nullptr, kSurround, 0));
  TBitmap empty;
  EXPECT_FALSE(BuildBitmapRegion(&empty, kSurround, 0));
}

// A region call that fails at its `failAt`-th use (counting from 1).
int g_regionCalls = 0;
int g_failAt = 0;
// The counter starts at 0 and is raised before the check, so a failAt of 0 never fails. Every
// other call goes through to ExtCreateRegion unchanged.
HRGN WINAPI FailingRegionCall(const XFORM* transform, DWORD bytes, const RGNDATA* data) {
  if (++g_regionCalls == g_failAt) return nullptr;
  return ExtCreateRegion(transform, bytes, data);
}

struct FailureCase {
  const char* what;
  int runs;
  int failAt;
};

// A failure after loading: the exception names the skin, the form keeps its
// shape, place and size, and every handle and the rectangle store come back.
TEST(SkinImage, ARegionThatCannotBeMadeLeavesTheWindowAsItWas) {
  // 30 runs fit in one batch, so the first and only call fails at the end. With 2500 runs, failing
  // the first call hits a full batch during the scan, and failing the second hits the last batch.
  const FailureCase kCases[] = {
      {"the only batch, at the end", 30, 1},
      {"a full batch during the scan", 2500, 1},
      {"the last batch, after a full one", 2500, 2},
  };
  for (const FailureCase& c : kCases) {
    SCOPED_TRACE(c.what);
    SkinForm form(SkinSettings{});
    form.LoadLayout();
    const RECT windowBefore = WindowRect(form.Handle());
    // Taken after loading, so the form's existing region is part of the baseline.
    const TLiveHandles before = LiveHandles();

    g_regionCalls = 0;
    g_failAt = c.failAt;
    // Returns the region maker in place before, which is put back before any check so later cases
    // and tests use the real one.
    const TRegionFromRects original = SetRegionFromRects(FailingRegionCall);
    std::string message;
    std::string source;
    try {
      form.skin->Picture().Assign(*PictureWithRuns(c.runs));
    } catch (const EAssertionFailed& failure) {
      message = failure.what();
      source = failure.Source();
    }
    SetRegionFromRects(original);

    // find returns 0 only when the message begins with this text. If nothing was thrown, the
    // message is empty and the check fails.
    EXPECT_EQ(0u, message.find("Assertion failure")) << message;
    EXPECT_EQ("SkinImage", source);
    EXPECT_TRUE(SameRegion(SkinOutline(), WindowRegion(form.Handle())));
    ExpectRect(windowBefore, WindowRect(form.Handle()));
    const TLiveHandles after = LiveHandles();
    EXPECT_EQ(before.gdiObjects, after.gdiObjects);
    EXPECT_EQ(before.deviceContexts, after.deviceContexts);
    // Compared with zero, not with the baseline: after the failure no rectangle store may remain.
    EXPECT_EQ(0, after.globalBlocks);
  }
}

}  // namespace
}  // namespace corvane
