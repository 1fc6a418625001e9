#pragma once
// Owners of GDI handles and icons, and the owner template that the window
// owners share. Each one releases what it holds on every path, and puts back
// what it selected into a context. The live counts let a leak check
// see what is still out, since every handle the framework makes is held here.

#include <windows.h>

namespace corvane {

// What the framework's owners hold right now.
struct TLiveHandles {
  int gdiObjects = 0;      // pens, brushes, fonts, bitmaps, regions
  int deviceContexts = 0;  // memory contexts and contexts taken from windows
  int icons = 0;
  int windows = 0;         // windows of our controls and of the application
  int globalBlocks = 0;    // movable global memory
};
TLiveHandles LiveHandles();

namespace live_count {
void GdiObject(int delta);
void DeviceContext(int delta);
void Icon(int delta);
void Window(int delta);
void GlobalBlock(int delta);
}  // namespace live_count

// Owns one handle: Release lets go of it, and Count keeps the live count of
// its kind. Reset takes another one in its place.
template <class Handle, void (*Release)(Handle), void (*Count)(int)>
class TOwnedHandle {
 public:
  TOwnedHandle() = default;
  explicit TOwnedHandle(Handle handle) { Reset(handle); }
  ~TOwnedHandle() { Reset(); }
  TOwnedHandle(TOwnedHandle&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  TOwnedHandle& operator=(TOwnedHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = other.handle_;
      other.handle_ = nullptr;
    }
    return *this;
  }
  TOwnedHandle(const TOwnedHandle&) = delete;
  TOwnedHandle& operator=(const TOwnedHandle&) = delete;

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

  // Releases the handle held and takes the new one (nullptr: holds nothing).
  void Reset(Handle handle = nullptr) {
    if (handle_) {
      Release(handle_);
      Count(-1);
    }
    handle_ = handle;
    if (handle_) Count(+1);
  }

  // Gives the handle to a call that takes ownership of it; holds nothing after.
  Handle HandOver() {
    Handle handle = handle_;
    if (handle_) Count(-1);
    handle_ = nullptr;
    return handle;
  }

 private:
  Handle handle_ = nullptr;
};

namespace release {
template <class Handle>
void GdiObject(Handle handle) { DeleteObject(handle); }
inline void Icon(HICON icon) { DestroyIcon(icon); }
}  // namespace release

// Owns one GDI object (pen, brush, font, bitmap, region) and deletes it.
template <class Handle>
using TGdiObject = TOwnedHandle<Handle, release::GdiObject<Handle>, live_count::GdiObject>;

using TOwnedPen = TGdiObject<HPEN>;
using TOwnedBrush = TGdiObject<HBRUSH>;
using TOwnedFont = TGdiObject<HFONT>;
using TOwnedBitmap = TGdiObject<HBITMAP>;
using TOwnedRegion = TGdiObject<HRGN>;
// Owns an icon or cursor made from a resource or by CreateIconIndirect.
using TOwnedIcon = TOwnedHandle<HICON, release::Icon, live_count::Icon>;

// Makes region the window's region. The system owns a region it accepted; one
// it refused stays with the owner and is deleted by it.
bool SetWindowRegion(HWND window, TOwnedRegion& region, bool redraw);

// The context of a window's client area (of the screen for nullptr), released
// at the end of the scope.
class TWindowDC {
 public:
  explicit TWindowDC(HWND window);
  ~TWindowDC();
  TWindowDC(const TWindowDC&) = delete;
  TWindowDC& operator=(const TWindowDC&) = delete;

  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

// A memory context compatible with another one (with the screen for nullptr).
class TMemoryDC {
 public:
  explicit TMemoryDC(HDC compatibleWith);
  ~TMemoryDC();
  TMemoryDC(const TMemoryDC&) = delete;
  TMemoryDC& operator=(const TMemoryDC&) = delete;

  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HDC dc_;
};

// A context for the whole display (CreateDC "DISPLAY"), deleted at the end of
// the scope.
class TDisplayDC {
 public:
  TDisplayDC();
  ~TDisplayDC();
  TDisplayDC(const TDisplayDC&) = delete;
  TDisplayDC& operator=(const TDisplayDC&) = delete;

  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HDC dc_;
};

// Selects objects of one kind (fonts, say) into a context, one after the
// other: the first selection puts aside what the context held before, and
// Restore, or the end of the slot's life, puts that back. Selecting into
// another context puts it back in the first one.
class TSelectionSlot {
 public:
  TSelectionSlot() = default;
  ~TSelectionSlot() { Restore(); }
  TSelectionSlot(const TSelectionSlot&) = delete;
  TSelectionSlot& operator=(const TSelectionSlot&) = delete;

  // Does nothing without a context or an object.
  void Select(HDC dc, HGDIOBJ object);
  void Restore();

 private:
  HDC dc_ = nullptr;            // not owned
  HGDIOBJ original_ = nullptr;  // not owned: the context's own, put back
};

// Selects an object into a context and puts the previous one back at the end
// of the scope.
class TSelectedObject {
 public:
  TSelectedObject(HDC dc, HGDIOBJ object) { slot_.Select(dc, object); }

 private:
  TSelectionSlot slot_;
};

// Sets a context's text and background colours, and puts the previous ones
// back at the end of the scope.
class TContextColors {
 public:
  TContextColors(HDC dc, COLORREF text, COLORREF background);
  ~TContextColors();
  TContextColors(const TContextColors&) = delete;
  TContextColors& operator=(const TContextColors&) = delete;

 private:
  HDC dc_;  // not owned
  COLORREF previousText_;
  COLORREF previousBackground_;
};

// A memory context holding one bitmap for the length of a scope: the bitmap is
// selected out again and the context deleted at its end.
class TBitmapDC {
 public:
  explicit TBitmapDC(HBITMAP bitmap, HDC compatibleWith = nullptr);
  TBitmapDC(const TBitmapDC&) = delete;
  TBitmapDC& operator=(const TBitmapDC&) = delete;

  HDC Get() const { return memory_.Get(); }
  explicit operator bool() const { return static_cast<bool>(memory_); }

 private:
  TMemoryDC memory_;
  TSelectedObject selection_;
};

// Saves a context's state and restores it at the end of the scope.
class TSavedDCState {
 public:
  explicit TSavedDCState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
  ~TSavedDCState() {
    if (saved_) RestoreDC(dc_, saved_);
  }
  TSavedDCState(const TSavedDCState&) = delete;
  TSavedDCState& operator=(const TSavedDCState&) = delete;

 private:
  HDC dc_;
  int saved_;
};

// BeginPaint and EndPaint: the update region is validated also when painting
// fails half-way, so a failing paint is not asked for again and again.
class TPaintDC {
 public:
  explicit TPaintDC(HWND window);
  ~TPaintDC();
  TPaintDC(const TPaintDC&) = delete;
  TPaintDC& operator=(const TPaintDC&) = delete;

  HDC Get() const { return dc_; }
  const RECT& Area() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_;
  HDC dc_;
};

}  // namespace corvane
