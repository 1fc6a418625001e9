// Windowed controls: the life of the window (made when first needed, bound to
// its control, destroyed with it), the child controls it holds, its place and
// properties, and its window procedure. Painting and the mouse live beside it
// (WinControlPaint.cpp, WinControlMouse.cpp).
#include "framework/WinControl.h"

#include <algorithm>
#include <map>

#include "framework/Application.h"
#include "framework/WindowOwners.h"

namespace corvane {
namespace {

// Registers the control's window class when its first window is made. The
// classes stay registered while the program runs and are unregistered at its
// end, by their owners here.
void RegisterWindowClass(const TCreateParams& params, WNDPROC procedure) {
  static std::map<std::string, TWindowClass> registered;
  const auto [entry, isNew] = registered.try_emplace(params.windowClass);
  if (!isNew) return;
  HINSTANCE module = GetModuleHandleA(nullptr);
  WNDCLASSA windowClass = {};
  windowClass.style = params.classStyle;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = module;
  windowClass.hCursor = params.cursor ? params.cursor : LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = params.windowClass.c_str();
  entry->second.Register(windowClass);
}

bool IsOwnWindow(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId();
}

// The control bound to a window of this process. The binding is the window's
// user data, which the system keeps with the window in the process: a window
// property would be a question to the system's window manager at every message.
TWinControl* BoundControl(HWND window) {
  return reinterpret_cast<TWinControl*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

bool IsColorMessage(UINT message) {
  return message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC ||
         message == WM_CTLCOLORBTN || message == WM_CTLCOLORLISTBOX;
}

}  // namespace

void AddBorderStyle(TCreateParams& params, TBorderStyle border, bool ctl3D) {
  if (border != TBorderStyle::bsSingle) return;
  if (ctl3D) {
    params.exStyle |= WS_EX_CLIENTEDGE;
  } else {
    params.style |= WS_BORDER;
  }
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner), canvas_(*this) {
  SetColor(clBtnFace);
}

TWinControl::~TWinControl() {
  // Children that outlive this control (they belong to its owner) let go of it.
  for (TControl* child : std::vector<TControl*>(controls_)) child->SetParent(nullptr);
  canvas_.FreeContext();
  DestroyHandle();
}

HWND TWinControl::Handle() {
  if (!window_) CreateWnd();
  return window_;
}

TWinControl* TWinControl::FromHandle(HWND window) {
  // A window's user data is readable from every process: the window of another
  // copy of this program carries a pointer into that copy's memory.
  if (!window || !IsOwnWindow(window)) return nullptr;
  return BoundControl(window);
}

void TWinControl::Bind(HWND window) {
  window_ = window;
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  live_count::Window(+1);
}

void TWinControl::CreateParams(TCreateParams& params) {
  params.caption = Caption();
  params.style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  if (Visible()) params.style |= WS_VISIBLE;
  if (!Enabled()) params.style |= WS_DISABLED;
  params.x = left_;
  params.y = top_;
  params.width = width_;
  params.height = height_;
  params.parent = Parent() ? Parent()->Handle() : nullptr;
  params.windowClass = "TCorvaneControl";
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if (window_) return;  // made meanwhile, while the parent's window was made
  HINSTANCE module = GetModuleHandleA(nullptr);
  if (params.systemClass) {
    HWND window = CreateWindowExA(params.exStyle, params.systemClass, params.caption.c_str(),
                                  params.style, params.x, params.y, params.width, params.height,
                                  params.parent, nullptr, module, nullptr);
    if (!window) return;
    Bind(window);
    systemProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StaticWndProc)));
  } else {
    RegisterWindowClass(params, StaticWndProc);
    CreateWindowExA(params.exStyle, params.windowClass.c_str(), params.caption.c_str(),
                    params.style, params.x, params.y, params.width, params.height, params.parent,
                    nullptr, module, this);
    if (!window_) return;
  }
  if (params.parent) {
    SetWindowPos(window_, WindowAbove(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), FALSE);
  CreateChildHandles();
}

// Only the children that show: a window nobody sees costs nothing until it does.
void TWinControl::CreateChildHandles() {
  for (TControl* child : std::vector<TControl*>(controls_)) {
    if (child->IsWindowed() && child->Visible()) static_cast<TWinControl*>(child)->HandleNeeded();
  }
}

// The windows of the children stack in their order, back to front, also when
// a hidden one is made after its later siblings: it goes just below the first
// of them that has its window.
HWND TWinControl::WindowAbove() const {
  if (!Parent()) return HWND_TOP;  // a form owned by another, not inside it
  const std::vector<TControl*>& siblings = Parent()->controls_;
  auto later = std::find(siblings.begin(), siblings.end(), this);
  if (later == siblings.end()) return HWND_TOP;
  for (++later; later != siblings.end(); ++later) {
    if (!(*later)->IsWindowed()) continue;
    const auto* sibling = static_cast<const TWinControl*>(*later);
    if (sibling->window_) return sibling->window_;
  }
  return HWND_TOP;
}

void TWinControl::DestroyWnd() {
  if (window_) DestroyWindow(window_);  // WM_NCDESTROY clears window_
}

void TWinControl::DestroyHandle() {
  if (!window_) return;
  canvas_.FreeContext();
  DestroyWnd();
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  if (control->IsWindowed()) {
    auto* windowed = static_cast<TWinControl*>(control);
    if (windowed->HandleAllocated()) {
      ::SetParent(windowed->window_, Handle());
    } else if (HandleAllocated()) {
      windowed->HandleNeeded();
    }
  } else {
    control->Invalidate();
  }
}

void TWinControl::RemoveControl(TControl* control) {
  auto found = std::find(controls_.begin(), controls_.end(), control);
  if (found == controls_.end()) return;
  if (!control->IsWindowed()) control->Invalidate();
  controls_.erase(found);
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (window_) {
    SetWindowPos(window_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  BoundsChanged();
}

RECT TWinControl::ClientRect() const {
  RECT client = {0, 0, width_, height_};
  if (window_) GetClientRect(window_, &client);
  return client;
}

POINT TWinControl::ClientToScreen(POINT point) const {
  if (window_) {
    ::ClientToScreen(window_, &point);
    return point;
  }
  return TControl::ClientToScreen(point);
}

POINT TWinControl::ScreenToClient(POINT point) const {
  if (window_) {
    ::ScreenToClient(window_, &point);
    return point;
  }
  return TControl::ScreenToClient(point);
}

void TWinControl::SetFocus() { ::SetFocus(Handle()); }

bool TWinControl::Focused() const { return window_ && GetFocus() == window_; }

void TWinControl::BringToFront() {
  if (window_) SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

HBRUSH TWinControl::ColorBrush() {
  if (!colorBrush_ || colorBrushColor_ != Color()) {
    colorBrush_.Reset(CreateSolidBrush(ColorToRGB(Color())));
    colorBrushColor_ = Color();
  }
  return colorBrush_.Get();
}

bool TWinControl::ReflectedMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (!IsColorMessage(message)) return false;
  HDC dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, ColorToRGB(Font().Color()));
  SetBkColor(dc, ColorToRGB(Color()));
  result = reinterpret_cast<LRESULT>(ColorBrush());
  return true;
}

void TWinControl::FontChanged() {
  if (window_) SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), TRUE);
  for (TControl* child : controls_) child->ParentFontChanged();
  Invalidate();
}

void TWinControl::ColorChanged() {
  for (TControl* child : controls_) child->ParentColorChanged();
  Invalidate();
}

void TWinControl::TextChanged() {
  if (window_) SetWindowTextA(window_, Caption().c_str());
}

void TWinControl::EnabledChanged() {
  if (window_) EnableWindow(window_, Enabled());
}

void TWinControl::VisibleChanged() {
  if (window_) {
    ShowWindow(window_, Visible() ? SW_SHOWNA : SW_HIDE);
  } else if (Visible() && Parent() && Parent()->HandleAllocated()) {
    HandleNeeded();  // left unmade while it was hidden
  }
}

LRESULT TWinControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
  if (systemProc_) return CallWindowProcA(systemProc_, window_, message, wParam, lParam);
  return DefWindowProcA(window_, message, wParam, lParam);
}

LRESULT TWinControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if ((message == WM_COMMAND || IsColorMessage(message)) && lParam) {
    TWinControl* child = FromHandle(reinterpret_cast<HWND>(lParam));
    if (child && child != this && child->ReflectedMessage(message, wParam, lParam, result)) {
      return result;
    }
  }
  if (PaintMessage(message, result) || MouseMessage(message, wParam, lParam, result)) return result;
  return DefaultHandler(message, wParam, lParam);
}

LRESULT CALLBACK TWinControl::StaticWndProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  TWinControl* control = nullptr;
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    control = static_cast<TWinControl*>(create->lpCreateParams);
    if (control) control->Bind(window);
  } else {
    control = BoundControl(window);  // the system calls this procedure for our own windows only
  }
  if (!control) return DefWindowProcA(window, message, wParam, lParam);
  LRESULT result = 0;
  GuardSystemCall(control, [&] { result = control->WndProc(message, wParam, lParam); });
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    live_count::Window(-1);
    control->window_ = nullptr;
    control->systemProc_ = nullptr;
  }
  return result;
}

}  // namespace corvane
