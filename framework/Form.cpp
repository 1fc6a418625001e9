/*
 * Turns a form's border style, border icons, position and stay-on-top setting into window styles,
 * creates the top-level window from them, and keeps the cached bounds in step with where the
 * system actually put it. LoadLayout builds the components inside a loading bracket and raises
 * OnCreate last. Window creation runs CreateParams, then CreateWnd, which attaches the icons and
 * reads the real bounds back. Secondary forms are created owned by the main form, which alone gets
 * a task-bar button. WndProc routes close, wheel, style-change and position messages before the
 * base class sees them.
 */
#include "framework/Form.h"

#include <windowsx.h>

#include "framework/Application.h"

namespace corvane {
namespace {

// Min and max boxes are added only along with the system menu, and there is no system menu without
// a frame. For example, bsSizeable with all three icons gives
// WS_CLIPCHILDREN|WS_CAPTION|WS_THICKFRAME|WS_SYSMENU|WS_MINIMIZEBOX|WS_MAXIMIZEBOX, while bsNone
// gives WS_CLIPCHILDREN|WS_POPUP whatever the icons are.
DWORD FrameStyle(TFormBorderStyle border, TBorderIcons icons) {
  DWORD style = WS_CLIPCHILDREN;
  switch (border) {
    case TFormBorderStyle::bsNone: style |= WS_POPUP; break;
    case TFormBorderStyle::bsSingle: style |= WS_CAPTION | WS_BORDER; break;
    case TFormBorderStyle::bsSizeable: style |= WS_CAPTION | WS_THICKFRAME; break;
    case TFormBorderStyle::bsDialog: style |= WS_POPUP | WS_CAPTION | DS_MODALFRAME; break;
    case TFormBorderStyle::bsToolWindow: style |= WS_CAPTION | WS_BORDER; break;
  }
  if (border != TFormBorderStyle::bsNone && (icons & biSystemMenu)) {
    style |= WS_SYSMENU;
    if (icons & biMinimize) style |= WS_MINIMIZEBOX;
    if (icons & biMaximize) style |= WS_MAXIMIZEBOX;
  }
  return style;
}

// The main form carries the program's one task-bar button (and Alt+Tab
// entry), so it is never a tool window; every other form is owned by it.
DWORD FrameExStyle(TFormBorderStyle border, TFormStyle formStyle, bool mainForm) {
  DWORD exStyle = 0;
  if (border == TFormBorderStyle::bsToolWindow && !mainForm) exStyle |= WS_EX_TOOLWINDOW;
  if (border == TFormBorderStyle::bsDialog) exStyle |= WS_EX_DLGMODALFRAME;
  if (formStyle == TFormStyle::fsStayOnTop) exStyle |= WS_EX_TOPMOST;
  if (mainForm) exStyle |= WS_EX_APPWINDOW;
  return exStyle;
}

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  // Forms start hidden; the window is made only on the first show (see VisibleChanged).
  SetVisible(false);
  SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
  // The components go while the form is still whole: they unhook from it.
  DestroyComponents();
  DestroyHandle();
}

void TForm::LoadLayout() {
  BeginLoadingComponents();
  CreateLayout();
  EndLoadingComponents();
  // OnCreate runs after EndLoadingComponents, so its handlers see components that have finished
  // loading.
  DoCreate();
}

// False while there is no Application or no main form has been set.
bool TForm::IsMainForm() const { return Application && Application->MainForm() == this; }

// The frame of the window as it is now: its style may have been replaced since
// it was made (a skin makes it frameless).
void TForm::FrameSize(int& width, int& height) {
  // Expanding an empty client rect gives the frame alone: left and top go negative. If it comes
  // back as {-8,-31,8,8}, the frame is 16 wide and 39 high. FALSE means no menu bar is allowed
  // for.
  RECT frame = {0, 0, 0, 0};
  if (HandleAllocated()) {
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(Handle(), GWL_EXSTYLE)));
  } else {
    AdjustWindowRectEx(&frame, FrameStyle(borderStyle_, borderIcons_), FALSE,
                       FrameExStyle(borderStyle_, formStyle_, IsMainForm()));
  }
  width = frame.right - frame.left;
  height = frame.bottom - frame.top;
}

void TForm::SetClientSize(int width, int height) {
  int frameWidth = 0;
  int frameHeight = 0;
  FrameSize(frameWidth, frameHeight);
  // The client size plus the frame becomes the window size, and the position is kept. A 400x300
  // client with a 16x39 frame becomes a 416x339 window.
  SetBounds(left_, top_, width + frameWidth, height + frameHeight);
}

int TForm::ClientWidth() const { return ClientRect().right; }

int TForm::ClientHeight() const { return ClientRect().bottom; }

void TForm::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  // The style is replaced, not added to, so only WS_DISABLED is carried over from the enabled
  // state.
  params.style = FrameStyle(borderStyle_, borderIcons_);
  if (!Enabled()) params.style |= WS_DISABLED;
  params.exStyle = FrameExStyle(borderStyle_, formStyle_, IsMainForm());
  // Each form gets a window class named after it.
  params.windowClass = "T" + Name();
  // The main form, and any form made while no main form exists, is created unowned.
  params.parent = nullptr;
  if (Application && Application->MainForm() && !IsMainForm()) {
    // Secondary forms stay with the main window and get no task-bar button.
    params.parent = Application->MainForm()->Handle();
  }
  // Lets the system pick the position; CreateWnd then reads it back.
  if (position_ == TPosition::poDefaultPosOnly) params.x = params.y = CW_USEDEFAULT;
}

void TForm::CreateWnd() {
  TWinControl::CreateWnd();
  // Creation failed: there is no window to put icons on or to read bounds from.
  if (!HandleAllocated()) return;
  if (iconResource_) {
    // Reset destroys any icons from an earlier handle. Each size is loaded at its own system
    // metric so the system does not scale one image for both. A failed load leaves nullptr, which
    // is not sent.
    bigIcon_.Reset(LoadIconResource(SM_CXICON, SM_CYICON));
    smallIcon_.Reset(LoadIconResource(SM_CXSMICON, SM_CYSMICON));
    if (bigIcon_.Get()) {
      SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.Get()));
    }
    if (smallIcon_.Get()) {
      SendMessageA(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.Get()));
    }
  }
  // The system may have placed or sized the window differently from left_/top_ (CW_USEDEFAULT, for
  // one).
  SyncBoundsFromWindow();
}

HICON TForm::LoadIconResource(int widthMetric, int heightMetric) const {
  // Loads from the executable's own module.
  return static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), iconResource_, IMAGE_ICON,
                                       GetSystemMetrics(widthMetric),
                                       GetSystemMetrics(heightMetric), 0));
}

void TForm::SyncBoundsFromWindow() {
  RECT window;
  // Without a handle, or if GetWindowRect fails, the cached bounds stay as they were.
  if (!HandleAllocated() || !GetWindowRect(Handle(), &window)) return;
  // Writes the fields directly rather than through SetBounds, so no move is sent back to the
  // window.
  left_ = window.left;
  top_ = window.top;
  width_ = window.right - window.left;
  height_ = window.bottom - window.top;
}

void TForm::CenterOnScreen() {
  // Uses the primary screen's size. On a 1920x1080 screen a 320x240 form gets left 800 and top
  // 420; a form larger than the screen gets a negative offset.
  const int left = (GetSystemMetrics(SM_CXSCREEN) - Width()) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - Height()) / 2;
  SetBounds(left, top, Width(), Height());
}

void TForm::VisibleChanged() {
  if (Visible()) {
    // The first show creates the window. A poScreenCenter form is re-centred on every show, before
    // ShowWindow, so it never appears at its old place.
    HandleNeeded();
    if (position_ == TPosition::poScreenCenter) CenterOnScreen();
    ShowWindow(Handle(), SW_SHOW);
  } else if (HandleAllocated()) {
    // Hiding never creates a window.
    ShowWindow(Handle(), SW_HIDE);
  }
}

void TForm::BringToFront() {
  TWinControl::BringToFront();
  // Takes the foreground only for a shown, enabled window.
  if (HandleAllocated() && Visible() && Enabled()) SetForegroundWindow(Handle());
}

void TForm::Close() {
  if (Application && Application->MainForm() == this) {
    // Closing the main form ends the application rather than hiding it; other forms are only
    // hidden, not destroyed.
    Application->Terminate();
  } else {
    Hide();
  }
}

bool TForm::PreviewKey(const MSG& message) {
  // False lets the message go on to the focused control.
  if (!keyPreview_ || !OnKeyDown) return false;
  WORD key = static_cast<WORD>(message.wParam);
  TShiftState shift = 0;
  // GetKeyState is negative while the key is down.
  if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  constexpr LPARAM kKeyWasDown = 1 << 30;
  // Bit 30 of lParam is set when the key was already down, so auto-repeat is reported as ssRepeat.
  if (message.lParam & kKeyWasDown) shift |= ssRepeat;
  OnKeyDown(this, key, shift);
  // True, meaning handled, only when the handler cleared key to 0.
  return key == 0;
}

// A wheel turn goes to the innermost control under the mouse that scrolls.
bool TForm::ForwardMouseWheel(WPARAM wParam) {
  POINT cursor;
  GetCursorPos(&cursor);
  const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
  // Walks from the window under the cursor up through its parents, passing over windows that have
  // no control. It stops after offering the turn to this form, so a turn no control takes returns
  // false and goes to default handling.
  for (HWND window = WindowFromPoint(cursor); window; window = GetParent(window)) {
    TWinControl* control = TWinControl::FromHandle(window);
    if (control && control->MouseWheel(delta)) return true;
    if (control == this) break;
  }
  return false;
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // Returning here keeps the default handling from destroying the window; Close decides
      // between hiding and ending.
      Close();
      return 0;
    case WM_MOUSEWHEEL:
      if (ForwardMouseWheel(wParam)) return 0;
      break;
    case WM_STYLECHANGED:
      // The frame follows the new style at once: the client area is the whole
      // window once the frame bits are gone.
      if (wParam == static_cast<WPARAM>(GWL_STYLE)) {
        // SWP_FRAMECHANGED makes the system recompute the frame. The other flags keep the
        // position, size, z-order and activation unchanged.
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      break;
    case WM_WINDOWPOSCHANGED: {
      // The base class handles the move first; then the cached bounds take up wherever the user or
      // the system put the window.
      const LRESULT result = TWinControl::WndProc(message, wParam, lParam);
      SyncBoundsFromWindow();
      return result;
    }
    default:
      break;
  }
  return TWinControl::WndProc(message, wParam, lParam);
}

}  // namespace corvane
