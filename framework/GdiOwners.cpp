/*
 * Keeps the process-wide live counts that every owner updates, and implements the scope owners for
 * device contexts, selections, colours and painting. Each context owner counts +1 only when the
 * system gave it a context, and its destructor releases that context and counts -1. So LiveHandles
 * shows exactly what is still out.
 */
#include "framework/GdiOwners.h"

namespace corvane {
namespace {

// The GUI runs on one thread; plain counters suffice.
TLiveHandles g_live;

}  // namespace

// Returns a copy: a snapshot that later changes do not touch.
TLiveHandles LiveHandles() { return g_live; }

namespace live_count {
void GdiObject(int delta) { g_live.gdiObjects += delta; }
void DeviceContext(int delta) { g_live.deviceContexts += delta; }
void Icon(int delta) { g_live.icons += delta; }
void Window(int delta) { g_live.windows += delta; }
void GlobalBlock(int delta) { g_live.globalBlocks += delta; }
}  // namespace live_count

bool SetWindowRegion(HWND window, TOwnedRegion& region, bool redraw) {
  HRGN handle = region.Get();
  if (!SetWindowRgn(window, handle, redraw ? TRUE : FALSE)) return false;
  // Ownership moves only after the system accepted the region. A refused region stays with, and is
  // counted under, its owner.
  region.HandOver();
  return true;
}

// ---- TWindowDC

TWindowDC::TWindowDC(HWND window) : window_(window), dc_(GetDC(window)) {
  if (dc_) live_count::DeviceContext(+1);
}

TWindowDC::~TWindowDC() {
  if (!dc_) return;
  ReleaseDC(window_, dc_);
  live_count::DeviceContext(-1);
}

// ---- TMemoryDC

TMemoryDC::TMemoryDC(HDC compatibleWith) : dc_(CreateCompatibleDC(compatibleWith)) {
  if (dc_) live_count::DeviceContext(+1);
}

TMemoryDC::~TMemoryDC() {
  if (!dc_) return;
  DeleteDC(dc_);
  live_count::DeviceContext(-1);
}

// ---- TDisplayDC

TDisplayDC::TDisplayDC() : dc_(CreateDCA("DISPLAY", nullptr, nullptr, nullptr)) {
  if (dc_) live_count::DeviceContext(+1);
}

TDisplayDC::~TDisplayDC() {
  if (!dc_) return;
  DeleteDC(dc_);
  live_count::DeviceContext(-1);
}

// ---- TSelectionSlot

void TSelectionSlot::Select(HDC dc, HGDIOBJ object) {
  if (!dc || !object) return;
  // Moving to another context first puts back what the earlier context held.
  if (dc != dc_) Restore();
  HGDIOBJ previous = SelectObject(dc, object);
  // Only the first selection records the previous object. If font A and then font B are selected,
  // original_ stays the context's own font, and Restore puts that back rather than A.
  if (original_) return;
  dc_ = dc;
  original_ = previous;
}

void TSelectionSlot::Restore() {
  if (dc_ && original_) SelectObject(dc_, original_);
  // Cleared even when nothing was selected, so a second Restore does nothing.
  dc_ = nullptr;
  original_ = nullptr;
}

// ---- TContextColors

TContextColors::TContextColors(HDC dc, COLORREF text, COLORREF background)
    : dc_(dc), previousText_(SetTextColor(dc, text)), previousBackground_(SetBkColor(dc, background)) {}

TContextColors::~TContextColors() {
  SetTextColor(dc_, previousText_);
  SetBkColor(dc_, previousBackground_);
}

// ---- TBitmapDC

TBitmapDC::TBitmapDC(HBITMAP bitmap, HDC compatibleWith)
    : memory_(compatibleWith), selection_(memory_.Get(), bitmap) {}

// ---- TPaintDC

TPaintDC::TPaintDC(HWND window) : window_(window), paint_(), dc_(BeginPaint(window, &paint_)) {}

// Runs even when painting stopped early, so the update region is always validated.
TPaintDC::~TPaintDC() { EndPaint(window_, &paint_); }

}  // namespace corvane
