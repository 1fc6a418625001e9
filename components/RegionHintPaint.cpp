// The shaped hint window's background and painting: a colour or a tiled
// wallpaper, blended with the screen behind the hint, then the frame and the text.
#include <vector>

#include "components/BalloonHint.h"
#include "components/balloon_fill.h"
#include "components/justified_text.h"

namespace corvane {
namespace {

void TileWallPaper(TBitmap& target, TBitmap& wallPaper, int32_t width, int32_t height) {
  for (const BalloonPoint& tile :
       WallpaperTiles(width, height, wallPaper.Width(), wallPaper.Height())) {
    target.Canvas().Draw(tile.x, tile.y, wallPaper);
  }
}

}  // namespace

// The background is one pixel larger than the window each way. The screen
// under the hint's future place is read once; blending then works on the
// bitmap's bytes directly.
void TRegionHint::ComposeHintBackground(TBitmap* wallPaper) {
  if (!settings_.useWallPaper || (wallPaper && wallPaper->Empty())) wallPaper = nullptr;
  background_ = std::make_unique<TBitmap>();
  background_->SetPixelFormat(TPixelFormat::pf24bit);
  background_->SetSize(Saturate32(int64_t{Width()} + 1), Saturate32(int64_t{Height()} + 1));
  if (background_->Empty()) return;
  if (settings_.transparencyStyle == TTransparencyStyle::tsNone) {
    FillPlainly(wallPaper);
    return;
  }
  const TDisplayDC display;
  if (!display) {
    FillPlainly(wallPaper);
    return;
  }
  BitBlt(background_->Canvas().Handle(), 0, 0, background_->Width(), background_->Height(),
         display.Get(), Left(), Top(), SRCCOPY);
  std::unique_ptr<TBitmap> tile;
  if (wallPaper) {
    tile = std::make_unique<TBitmap>();
    tile->SetPixelFormat(TPixelFormat::pf24bit);
    tile->SetSize(background_->Width(), background_->Height());
    if (tile->Empty()) {
      FillPlainly(wallPaper);
      return;
    }
    TileWallPaper(*tile, *wallPaper, Width(), Height());
  }
  BlendWithFill(tile.get());
}

void TRegionHint::FillPlainly(TBitmap* wallPaper) {
  if (wallPaper) {
    TileWallPaper(*background_, *wallPaper, Width(), Height());
    return;
  }
  TCanvas& canvas = background_->Canvas();
  canvas.Brush().SetColor(settings_.hintColor);
  canvas.FillRect({0, 0, background_->Width(), background_->Height()});
}

void TRegionHint::BlendWithFill(TBitmap* tile) {
  const int32_t width = Width();
  const int32_t height = Height();
  const std::vector<uint8_t> colorRow =
      tile ? std::vector<uint8_t>() : ColorRow(settings_.hintColor, static_cast<size_t>(width) + 1);
  std::vector<uint8_t*> screenRows;
  std::vector<const uint8_t*> fillRows;
  for (int64_t y = 0; y <= height; ++y) {
    screenRows.push_back(background_->ScanLine(static_cast<int>(y)));
    fillRows.push_back(tile ? tile->ScanLine(static_cast<int>(y)) : colorRow.data());
  }
  BlendBackground({settings_.transparencyStyle, settings_.transparency, settings_.endTransparency},
                  width, height, screenRows, fillRows);
}

// A paint after the first one of an activation finds its background and
// regions gone: it fills with the hint colour and frames the window's outline.
void TRegionHint::PaintWindow(TCanvas& canvas) {
  const RECT client = {0, 0, Width(), Height()};
  if (background_ && !background_->Empty()) {
    BitBlt(canvas.Handle(), 0, 0, Width(), Height(), background_->Canvas().Handle(), 0, 0,
           SRCCOPY);
  } else {
    TOwnedBrush fill(CreateSolidBrush(ColorToRGB(settings_.hintColor)));
    FillRect(canvas.Handle(), &client, fill.Get());
  }
  TOwnedBrush border(CreateSolidBrush(ColorToRGB(settings_.borderColor)));
  TOwnedRegion frame(CreateRectRgn(0, 0, 0, 0));
  if (shapeRegion_) {
    CombineRgn(frame.Get(), shapeRegion_.Get(), nullptr, RGN_COPY);
  } else if (GetWindowRgn(Handle(), frame.Get()) == ERROR) {
    frame.Reset(CreateRectRgnIndirect(&client));
  }
  canvas.ClipToRegion(frame.Get());
  FrameRgn(canvas.Handle(), frame.Get(), border.Get(), settings_.borderWidth,
           settings_.borderHeight);
  arrowRegion_.Reset();
  shapeRegion_.Reset();
  frame.Reset();

  canvas.Font().Assign(font_);
  SetBkMode(canvas.Handle(), TRANSPARENT);
  DrawHintText(canvas);
  border.Reset();
  background_.reset();
}

void TRegionHint::DrawHintText(TCanvas& canvas) {
  RECT rect = textRect_;
  constexpr UINT kWrapped = DT_NOPREFIX | DT_WORDBREAK;
  switch (settings_.alignText) {
    case TAlignTXT::atLeft: canvas.DrawText(Caption(), rect, kWrapped); break;
    case TAlignTXT::atCenter: canvas.DrawText(Caption(), rect, kWrapped | DT_CENTER); break;
    case TAlignTXT::atRight: canvas.DrawText(Caption(), rect, kWrapped | DT_RIGHT); break;
    case TAlignTXT::atJustified: DrawJustified(canvas); break;
  }
}

// Each line on its own row, stretched to the text rectangle by widening its
// spaces; the last line plain. Lines are not wrapped here.
void TRegionHint::DrawJustified(TCanvas& canvas) {
  const int32_t width = textRect_.right - textRect_.left;
  for (const JustifiedLine& line : JustifiedLines(Caption())) {
    HDC dc = canvas.Handle();
    SetTextJustification(dc, 0, line.spaces);
    const SIZE size = canvas.TextExtent(line.text);
    SetTextJustification(dc, JustificationExtra(line, width, size.cx), line.spaces);
    canvas.TextOut(textRect_.left, textRect_.top + line.index * size.cy, line.text);
  }
  SetTextJustification(canvas.Handle(), 0, 0);
}

}  // namespace corvane
