#pragma once
// Windowed controls: a control with a window of its own, which also holds and
// paints its graphic child controls and routes the mouse to them.

#include <windows.h>

#include <string>
#include <vector>

#include "framework/Control.h"
#include "framework/GdiOwners.h"

namespace corvane {

enum class TBorderStyle { bsNone, bsSingle };

struct TCreateParams {
  std::string caption;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, width = 0, height = 0;
  HWND parent = nullptr;
  std::string windowClass;      // the class registered for this control
  const char* systemClass = nullptr;  // a system control to subclass instead (EDIT, BUTTON)
  UINT classStyle = CS_DBLCLKS;
  HCURSOR cursor = nullptr;
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // The window, made (with those of its windowed children) when first needed.
  HWND Handle();
  bool HandleAllocated() const { return window_ != nullptr; }
  void HandleNeeded() { Handle(); }
  // The window of a hidden control is made when it first shows or is asked for.
  void DestroyHandle();

  // Child controls, windowed and graphic, back to front.
  const std::vector<TControl*>& Controls() const { return controls_; }
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // The topmost visible graphic child at a point of the client area.
  TControl* ControlAtPos(POINT point, bool allowDisabled) const;
  // Paints the graphic children, from `first` (all when nullptr) to the front,
  // that meet the context's clipping region.
  void PaintControls(HDC dc, TControl* first);

  void SetBounds(int left, int top, int width, int height) override;
  RECT ClientRect() const override;
  POINT ClientToScreen(POINT point) const override;
  POINT ScreenToClient(POINT point) const override;
  void Invalidate() override;
  void Repaint() override;
  void Update();
  void SetFocus();
  bool Focused() const;
  virtual void BringToFront();
  // A wheel turn over the control; true when the control scrolled for it.
  virtual bool MouseWheel(int delta) { (void)delta; return false; }

  TCanvas& Canvas() { return canvas_; }
  bool IsWindowed() const override { return true; }

  // Finds the control object of one of our windows.
  static TWinControl* FromHandle(HWND window);
  // Routes a message that a child window sends its parent back to the child.
  virtual bool ReflectedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

 protected:
  virtual void CreateParams(TCreateParams& params);
  virtual void CreateWnd();
  virtual void DestroyWnd();
  // Every message of the window; the default dispatches to the handlers below.
  virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);
  // Paints the window itself; the graphic children follow.
  virtual void PaintWindow(TCanvas& canvas);
  virtual void EraseBackground(HDC dc);
  virtual bool IsSystemControl() const { return false; }

  void FontChanged() override;
  void ColorChanged() override;
  void TextChanged() override;
  void EnabledChanged() override;
  void VisibleChanged() override;

 private:
  friend class TControl;
  static LRESULT CALLBACK StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Bind(HWND window);
  // The paint and mouse parts of WndProc; false leaves the message to the rest.
  bool PaintMessage(UINT message, LRESULT& result);
  bool MouseMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void RouteMouse(UINT message, WPARAM wParam, LPARAM lParam);
  void DispatchMouse(TControl* target, UINT message, WPARAM wParam, POINT point);
  void PaintHandler();
  bool CoveredByOpaqueChild(const RECT& area) const;
  // Shows the pointer of the control under the mouse; false leaves it to the system.
  bool ShowControlCursor();
  void PaintBuffered(HDC memory);
  void CreateChildHandles();
  HWND WindowAbove() const;
  HBRUSH ColorBrush();

  HWND window_ = nullptr;  // owned: destroyed with the control
  WNDPROC systemProc_ = nullptr;
  std::vector<TControl*> controls_;  // not owned: the form owns every component
  TControlCanvas canvas_;
  TOwnedBrush colorBrush_;
  TColor colorBrushColor_ = clNone;
};

// A single border: the sunken 3-D edge, or with ctl3D off a flat line.
void AddBorderStyle(TCreateParams& params, TBorderStyle border, bool ctl3D);

// Reads the shift state that comes with a mouse message.
TShiftState ShiftStateFromKeys(WPARAM keys);

}  // namespace corvane
