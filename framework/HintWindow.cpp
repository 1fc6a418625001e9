/*
 * Builds the pop-up that shows hint text: a topmost tool window with a border and no parent, which
 * the mouse passes through. A caller sizes the text with CalcHintRect, then ActivateHint keeps the
 * rectangle on the screen and shows it without taking the focus. PaintWindow draws the caption,
 * and ReleaseHandle only hides the window.
 */
#include "framework/HintWindow.h"

namespace corvane {
namespace {

constexpr int kTextMarginX = 2;
constexpr int kTextMarginY = 2;

}  // namespace

THintWindow::THintWindow(TComponent* owner) : TWinControl(owner) {
  SetVisible(false);
  SetColor(clInfoBk);
  Font().SetColor(clInfoText);
  // Copies the control's font, colour included, into the canvas so that CalcHintRect measures with
  // the hint's own font.
  Canvas().Font().Assign(Font());
}

THintWindow::~THintWindow() {
  // Application may already be gone when hint windows are destroyed late at shutdown.
  if (Application) Application->HintWindowDestroyed(this);
}

void THintWindow::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.style = WS_POPUP | WS_BORDER;
  params.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  params.parent = nullptr;
  params.windowClass = "THintWindow";
  // CS_SAVEBITS has the system keep the screen under the pop-up, so that hiding it needs no
  // repaint of the windows beneath.
  params.classStyle |= CS_SAVEBITS;
}

LRESULT THintWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCHITTEST) return HTTRANSPARENT;
  return TWinControl::WndProc(message, wParam, lParam);
}

RECT THintWindow::CalcHintRect(int maxWidth, const std::string& text) {
  RECT rect = {0, 0, maxWidth, 0};
  Canvas().DrawText(text, rect, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  // Adds room around the measured text: text measuring 100 by 16 gives 0,0,106,18, and
  // ActivateHint adds 4 more to the height.
  rect.right += 6;
  rect.bottom += 2;
  return rect;
}

void THintWindow::ActivateHint(RECT rect, const std::string& text) {
  SetCaption(text);
  rect.bottom += 4;
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  // Right edge first, then left, so a hint wider than the screen ends up at its left edge; a
  // screen 1024 wide moves 1000..1100 to 924..1024.
  if (rect.right > screenWidth) OffsetRect(&rect, screenWidth - rect.right, 0);
  if (rect.left < 0) OffsetRect(&rect, -rect.left, 0);
  if (rect.bottom > screenHeight) OffsetRect(&rect, 0, screenHeight - rect.bottom);
  left_ = rect.left;
  top_ = rect.top;
  width_ = width;
  height_ = height;
  SetWindowPos(Handle(), HWND_TOPMOST, rect.left, rect.top, width, height,
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  Invalidate();
}

void THintWindow::ReleaseHandle() {
  if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
}

void THintWindow::PaintWindow(TCanvas& canvas) {
  RECT rect = ClientRect();
  rect.left += kTextMarginX;
  rect.top += kTextMarginY;
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  canvas.DrawText(Caption(), rect, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
}

}  // namespace corvane
