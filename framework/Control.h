#pragma once
// Controls: components with bounds, colour, font and mouse handling. Graphic
// controls have no window of their own and paint on their parent's surface.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/Component.h"
#include "framework/GdiOwners.h"
#include "framework/Graphics.h"
#include "framework/Screen.h"

namespace corvane {

class TWinControl;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

using TShiftState = uint8_t;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;
inline constexpr TShiftState ssLeft = 8;
inline constexpr TShiftState ssRight = 16;
inline constexpr TShiftState ssMiddle = 32;
inline constexpr TShiftState ssDouble = 64;
// A key event of the keyboard's auto-repeat: the key was down already.
inline constexpr TShiftState ssRepeat = 128;

using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// Control style flags.
using TControlStyle = uint32_t;
inline constexpr TControlStyle csCaptureMouse = 1;  // captures the mouse on a left press
inline constexpr TControlStyle csClickEvents = 2;   // a left press and release inside is a click
inline constexpr TControlStyle csOpaque = 4;        // paints its whole rectangle

class TControl;
// The control that holds the mouse capture, if any.
TControl* GetCaptureControl();
void ClearCaptureControl(TControl* control);

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  virtual void SetBounds(int left, int top, int width, int height);
  // Follows a move its container has already made on screen (scrolling).
  void ShiftBy(int dx, int dy);
  RECT BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  virtual RECT ClientRect() const { return {0, 0, width_, height_}; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and so are all its parents.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor);
  TFont& Font() { return font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint) { hint_ = hint; }
  // Follows the parent while ParentShowHint is on.
  bool ShowHint() const;
  void SetShowHint(bool showHint);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool parentShowHint);

  // The mouse pointer over the control, a number of the screen's cursor table;
  // crDefault leaves it to the window underneath.
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  TControlStyle ControlStyle() const { return controlStyle_; }
  void SetControlStyle(TControlStyle style) { controlStyle_ = style; }

  // Marks the control for painting at the next paint cycle.
  virtual void Invalidate();
  // Paints the control now.
  virtual void Repaint();

  virtual POINT ClientToScreen(POINT point) const;
  virtual POINT ScreenToClient(POINT point) const;

  bool MouseCapture() const;
  void SetMouseCapture(bool capture);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  // Mouse messages as the framework delivers them, in the control's own
  // coordinates: capture and click tracking first, then the notifications.
  // A control that takes a press over entirely (to drag its window) overrides
  // HandleButtonDown.
  virtual void HandleButtonDown(TMouseButton button, TShiftState shift, int x, int y,
                                bool doubleClick);
  void HandleButtonUp(TMouseButton button, TShiftState shift, int x, int y);
  void HandleMouseMove(TShiftState shift, int x, int y);

  // Notifications raised by the framework; descendants extend them.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void Click();
  virtual void DblClick();
  // The mouse came onto or left the control; the defaults raise the events.
  virtual void MouseEnter();
  virtual void MouseLeave();

  // The font or colour of the parent changed (for controls that follow it).
  void ParentFontChanged();
  void ParentColorChanged();

  // Whether the control has a window of its own.
  virtual bool IsWindowed() const { return false; }

 protected:
  virtual void FontChanged() { Invalidate(); }
  virtual void ColorChanged() { Invalidate(); }
  virtual void TextChanged() { Invalidate(); }
  virtual void EnabledChanged() { Invalidate(); }
  virtual void VisibleChanged();
  virtual void BoundsChanged() {}
  // Whether drawing on the parent's window is seen. A hidden window needs no
  // repainting: the system repaints all of it when it shows.
  bool ParentWindowShowing() const;

  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;

 private:
  TWinControl* parent_ = nullptr;  // not owned
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clWindow;
  bool parentColor_ = false;
  TFont font_;
  bool parentFont_ = true;
  std::string caption_;
  std::string hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  TCursor cursor_ = crDefault;
  TControlStyle controlStyle_ = csCaptureMouse | csClickEvents;
  bool clicked_ = false;
  bool settingParentFont_ = false;
};

// The canvas of a graphic control: its parent's context, moved to the control
// and clipped to it. Made on demand and let go at idle time or when the
// control moves.
class TControlCanvas : public TCanvas {
 public:
  explicit TControlCanvas(TControl& control) : control_(control) {}
  ~TControlCanvas() override;
  void FreeContext();
  // Paints through a context owned by someone else (the parent's paint).
  void Borrow(HDC dc);
  void EndBorrow();
  // Borrows a context for the length of a scope.
  class Borrowing {
   public:
    Borrowing(TControlCanvas& canvas, HDC dc) : canvas_(canvas) { canvas_.Borrow(dc); }
    ~Borrowing() { canvas_.EndBorrow(); }
    Borrowing(const Borrowing&) = delete;
    Borrowing& operator=(const Borrowing&) = delete;

   private:
    TControlCanvas& canvas_;
  };
  // Lets go of every context taken with GetDC.
  static void FreeAllContexts();

 protected:
  void CreateHandle() override;

 private:
  TControl& control_;  // not owned
  std::unique_ptr<TWindowDC> ownDC_;  // taken with GetDC, released by FreeContext
  bool borrowed_ = false;
};

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;

  TCanvas& Canvas() { return canvas_; }
  void Repaint() override;
  // Paints through the given context, already moved to the control and clipped to it.
  void PaintTo(HDC dc);

 protected:
  virtual void Paint() {}
  void BoundsChanged() override { canvas_.FreeContext(); }

 private:
  TControlCanvas canvas_;
};

}  // namespace corvane
