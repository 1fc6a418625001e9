// The hover button on a shown form: each look read back pixel by pixel from
// the screen, and what presses, releases and hovering do.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "components/HoverButton.h"
#include "framework/Bitmap.h"
#include "framework/Form.h"

namespace corvane {
namespace {

// Every colour differs from the others, so each pixel read back tells which part painted it;
// kLight and kDark are the edge colours the button is expected to draw.
constexpr TColor kFormColor = RGBColor(0, 128, 0);
constexpr TColor kFill = RGBColor(10, 20, 30);
constexpr TColor kOver = RGBColor(40, 50, 60);
constexpr TColor kDown = RGBColor(70, 80, 90);
constexpr TColor kBorder = RGBColor(100, 100, 100);
constexpr TColor kLight = RGBColor(0xF8, 0xF4, 0xED);
constexpr TColor kDark = RGBColor(0x4F, 0x4F, 0x4F);
// The button's place in the form's client area; Snapshot and Send add it to turn button
// coordinates into form coordinates.
constexpr int kLeft = 10;
constexpr int kTop = 10;

enum class Edge { None, Raised, Sunken };

// What a look without caption and glyph shows at (x, y): the edge's colours
// over the border, the fill inside.
TColor ExpectedPixel(int x, int y, int w, int h, TColor fill, Edge edge) {
  // The border is the outermost one-pixel ring of the button.
  const bool onBorder = x == 0 || y == 0 || x == w - 1 || y == h - 1;
  if (!onBorder) return fill;
  if (edge == Edge::None) return kBorder;
  // The top row without its last pixel and the left column without its bottom pixel form the
  // top-left part; for a raised edge it is light and the rest dark, sunken swaps them. With w 86
  // and h 22, (85, 0) is not in that part, so Raised gives kDark there.
  const bool topLeftPart = (y == 0 && x < w - 1) || (x == 0 && y < h - 1);
  return topLeftPart == (edge == Edge::Raised) ? kLight : kDark;
}

class HoverButtonTest : public testing::Test {
 protected:
  // One borderless form is shared by the whole suite and created once; each test makes and deletes
  // its own button on it.
  static void SetUpTestSuite() {
    form_ = new TForm(nullptr);
    form_->SetName("HoverButtonTestForm");
    form_->SetBorderStyle(TFormBorderStyle::bsNone);
    form_->SetBounds(40, 40, 200, 80);
    form_->SetColor(kFormColor);
    form_->Show();
    form_->BringToFront();
  }

  static void TearDownTestSuite() {
    delete form_;
    form_ = nullptr;
  }

  // Every handler appends to journal_ so tests can compare the order of events; the journal is
  // cleared after the first paint, so setup leaves no entries.
  void SetUp() override {
    button_ = new THoverButton(form_);
    button_->SetName("Button");
    button_->SetParent(form_);
    button_->SetBounds(kLeft, kTop, 86, 22);
    button_->SetColor(kFill);
    button_->SetColorOver(kOver);
    button_->SetColorDown(kDown);
    button_->SetColorBorder(kBorder);
    button_->SetShowCaption(false);
    button_->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
      journal_.push_back("down");
    };
    button_->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
      journal_.push_back("up");
    };
    button_->OnClick = [this](TObject*) { journal_.push_back("click"); };
    button_->OnMouseEnter = [this](TObject*) { journal_.push_back("enter"); };
    button_->OnMouseLeave = [this](TObject*) { journal_.push_back("leave"); };
    Paint();
    journal_.clear();
  }

  void TearDown() override { delete button_; }

  // Drains the thread's queue without waiting, so the paint messages caused by InvalidateRect are
  // handled before any pixel is read.
  static void ProcessMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }

  void Paint() {
    InvalidateRect(form_->Handle(), nullptr, TRUE);
    ProcessMessages();
  }

  // The button's pixels as the form's window shows them now.
  class Snapshot {
   public:
    // Copies the 86x22 area at (kLeft, kTop) of the form's window into a bitmap; GdiFlush makes
    // sure the copy is finished before ScanLine is read. The fixed size matches SetUp's bounds, so
    // a test that resizes the button would read the wrong pixels.
    Snapshot() {
      bitmap_.SetSize(86, 22);
      HDC dc = GetDC(form_->Handle());
      BitBlt(bitmap_.Canvas().Handle(), 0, 0, 86, 22, dc, kLeft, kTop, SRCCOPY);
      ReleaseDC(form_->Handle(), dc);
      GdiFlush();
    }
    // Rows are read as 3 bytes per pixel stored blue, green, red, hence the reversed order; there
    // is no range check on x or y.
    TColor At(int x, int y) {
      const uint8_t* pixel = bitmap_.ScanLine(y) + 3 * x;
      return RGBColor(pixel[2], pixel[1], pixel[0]);
    }

   private:
    TBitmap bitmap_;
  };

  // Each call takes a new snapshot of the window.
  static TColor Pixel(int x, int y) { return Snapshot().At(x, y); }

  // Every pixel of the button against a look without caption and glyph.
  void ExpectLook(TColor fill, Edge edge) {
    const int w = button_->Width();
    const int h = button_->Height();
    Snapshot shown;
    int wrong = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const TColor expected = ExpectedPixel(x, y, w, h, fill, edge);
        const TColor actual = shown.At(x, y);
        // Only the first mismatch is reported, while wrong still counts every one.
        if (actual != expected && wrong++ == 0) {
          ADD_FAILURE() << "first wrong pixel (" << x << ", " << y << "): expected " << std::hex
                        << expected << ", got " << actual;
        }
      }
    }
    EXPECT_EQ(0, wrong);
  }

  // The places of the pixels inside the border that are not the fill, moved by `shift`.
  static std::set<std::pair<int, int>> CaptionPixels(int shift) {
    // The loops cover x 1 to 84 and y 1 to 20, the inside of the border of an 86x22 button; shift
    // lets a normal snapshot moved by one pixel be compared with a pressed one.
    Snapshot shown;
    std::set<std::pair<int, int>> pixels;
    for (int y = 1; y < 21; ++y) {
      for (int x = 1; x < 85; ++x) {
        if (shown.At(x, y) != kFill) pixels.insert({x + shift, y + shift});
      }
    }
    return pixels;
  }

  // Mouse messages as the form's window gets them, in the button's coordinates.
  void Send(UINT message, WPARAM keys, int x, int y) {
    // The messages go to the form's window synchronously, with the button's point moved by kLeft
    // and kTop into the form's client coordinates.
    SendMessageA(form_->Handle(), message, keys, MAKELPARAM(kLeft + x, kTop + y));
  }

  // Moves the real cursor to the same point, so the system's cursor position agrees with the
  // messages sent.
  void PointAt(int x, int y) {
    const POINT screen = button_->ClientToScreen({x, y});
    SetCursorPos(screen.x, screen.y);
  }

  static inline TForm* form_ = nullptr;  // owned
  THoverButton* button_ = nullptr;       // owned by the form, deleted after each test
  std::vector<std::string> journal_;
};

// An unparented button of its own gives the defaults; its caption stays empty until it gets a
// parent and then takes its name, and the parent is cleared again before it is destroyed.
TEST_F(HoverButtonTest, StartsWithItsDefaults) {
  THoverButton button(nullptr);
  EXPECT_EQ(86, button.Width());
  EXPECT_EQ(22, button.Height());
  EXPECT_EQ(clBtnFace, button.Color());
  EXPECT_EQ(0x00828F99u, button.ColorBorder());
  EXPECT_EQ(clBlack, button.ColorOverCaption());
  EXPECT_EQ(0x000ABED8u, button.ColorOver());
  EXPECT_EQ(0x000ABED8u, button.ColorDown());
  EXPECT_TRUE(button.Enabled());
  EXPECT_TRUE(button.ShowCaption());
  EXPECT_TRUE(button.ShowHint());
  EXPECT_EQ("Arial", button.Font().Name());
  EXPECT_EQ(clBlack, button.Font().Color());
  EXPECT_TRUE(button.Glyph().Empty());
  EXPECT_EQ("", button.Caption());
  button.SetName("HoverButton7");
  button.SetParent(form_);
  EXPECT_EQ("HoverButton7", button.Caption()) << "named when it gets a parent";
  button.SetParent(nullptr);
}

// Without caption and glyph only the fill, the border and the edges show.
TEST_F(HoverButtonTest, DrawsEachLookWithItsFillAndEdge) {
  ExpectLook(kFill, Edge::None);
  // The hover hooks are called directly rather than by moving the cursor, so the look changes
  // without depending on the real pointer.
  static_cast<TControl*>(button_)->MouseEnter();
  ExpectLook(kOver, Edge::Raised);
  PointAt(5, 5);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 5, 5);
  ExpectLook(kDown, Edge::Sunken);
  Send(WM_LBUTTONUP, 0, 5, 5);
  {
    SCOPED_TRACE("a click ends with the hover look");
    ExpectLook(kOver, Edge::Raised);
  }
  static_cast<TControl*>(button_)->MouseLeave();
  ExpectLook(kFill, Edge::None);
  // The journal shows the click is reported before the release.
  EXPECT_EQ((std::vector<std::string>{"enter", "down", "click", "up", "leave"}), journal_);
}

// While hovered, changing the fill repaints in the normal look with the new colour at once, not in
// the hover look.
TEST_F(HoverButtonTest, SettersPaintTheNormalLookAtOnce) {
  static_cast<TControl*>(button_)->MouseEnter();
  button_->SetColor(RGBColor(1, 2, 3));
  ExpectLook(RGBColor(1, 2, 3), Edge::None);
  button_->SetColorBorder(RGBColor(100, 100, 101));
  EXPECT_EQ(RGBColor(100, 100, 101), Pixel(0, 5));
}

TEST_F(HoverButtonTest, AReleaseOutsideLeavesThePressedLookAndClicksNothing) {
  PointAt(5, 5);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 5, 5);
  PointAt(150, 5);
  // x 150 lies beyond the button's width of 86, so the release happens outside it.
  Send(WM_LBUTTONUP, 0, 150, 5);
  ExpectLook(kDown, Edge::Sunken);
  EXPECT_EQ((std::vector<std::string>{"down", "up"}), journal_);
}

TEST_F(HoverButtonTest, TheRightButtonChangesNothing) {
  PointAt(5, 5);
  Send(WM_RBUTTONDOWN, MK_RBUTTON, 5, 5);
  Send(WM_RBUTTONUP, 0, 5, 5);
  ExpectLook(kFill, Edge::None);
  EXPECT_TRUE(journal_.empty());
}

// The button's own switch: the framework still routes the mouse to it.
TEST_F(HoverButtonTest, SwitchedOffItIgnoresHoverAndPressesButStillPaints) {
  // Only the hover and press looks are ignored when switched off; the enter event is still
  // reported, so the journal holds "enter".
  button_->SetEnabled(false);
  static_cast<TControl*>(button_)->MouseEnter();
  ExpectLook(kFill, Edge::None);
  PointAt(5, 5);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 5, 5);
  ExpectLook(kFill, Edge::None);
  Send(WM_LBUTTONUP, 0, 5, 5);
  ExpectLook(kFill, Edge::None);
  Paint();
  ExpectLook(kFill, Edge::None);
  EXPECT_EQ((std::vector<std::string>{"enter"}), journal_);
}

TEST_F(HoverButtonTest, PressedTheCaptionMovesOnePixelRightAndDown) {
  // The pressed fill is made equal to the normal fill so CaptionPixels, which skips kFill, finds
  // only caption pixels in both looks; the normal set moved by one must equal the pressed set.
  button_->SetColorDown(kFill);
  button_->Font().SetColor(clWhite);
  button_->SetCaption("Get Info");
  button_->SetShowCaption(true);
  const std::set<std::pair<int, int>> normal = CaptionPixels(1);
  PointAt(5, 5);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 5, 5);
  const std::set<std::pair<int, int>> pressed = CaptionPixels(0);
  Send(WM_LBUTTONUP, 0, 5, 5);
  EXPECT_GT(normal.size(), 20u) << "the caption shows";
  EXPECT_EQ(normal, pressed);
}

TEST_F(HoverButtonTest, GlyphPixelsOfItsTopLeftColourShowTheFill) {
  // The glyph's top-left pixel (0, 0) has (0 + 0) % 3 == 0, so it is kKey, and every kKey pixel is
  // expected to show the fill.
  constexpr TColor kKey = RGBColor(255, 0, 255);
  constexpr TColor kInk = RGBColor(0, 200, 0);
  TBitmap glyph;
  glyph.SetSize(8, 6);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) glyph.Canvas().SetPixel(x, y, (x + y) % 3 == 0 ? kKey : kInk);
  }
  button_->SetGlyph(glyph);
  Paint();
  // Its own size, centred: from (43 - 4, 11 - 3).
  Snapshot shown;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      SCOPED_TRACE(testing::Message() << "glyph pixel (" << x << ", " << y << ")");
      // The button's centre (43, 11) minus half the 8x6 glyph (4, 3) puts glyph pixel (0, 0) at
      // (39, 8).
      EXPECT_EQ((x + y) % 3 == 0 ? kFill : kInk, shown.At(39 + x, 8 + y));
    }
  }
  // Columns 38 and 47 lie just outside the glyph's columns 39 to 46, so they must show the fill.
  EXPECT_EQ(kFill, shown.At(38, 8));
  EXPECT_EQ(kFill, shown.At(47, 8));
}

}  // namespace
}  // namespace corvane
