#include "framework/Memo.h"

namespace corvane {
namespace {

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

// Changing the text of a shown edit control redraws its scroll bar at once,
// and the control's own handling of WM_SETREDRAW does not hold that back. So
// the memo is held back the way the default handling of WM_SETREDRAW holds a
// window back: by clearing its visible style bit, without hiding it, while
// the text changes. Then it is marked for painting, frame and all, and paints
// once at the next paint cycle. A memo that is not shown is left as it is.
class DrawingHeldBack {
 public:
  explicit DrawingHeldBack(HWND edit)
      : edit_((GetWindowLongA(edit, GWL_STYLE) & WS_VISIBLE) ? edit : nullptr) {
    if (edit_) SetWindowLongA(edit_, GWL_STYLE, GetWindowLongA(edit_, GWL_STYLE) & ~WS_VISIBLE);
  }
  ~DrawingHeldBack() {
    if (!edit_) return;
    SetWindowLongA(edit_, GWL_STYLE, GetWindowLongA(edit_, GWL_STYLE) | WS_VISIBLE);
    RedrawWindow(edit_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  }
  DrawingHeldBack(const DrawingHeldBack&) = delete;
  DrawingHeldBack& operator=(const DrawingHeldBack&) = delete;

 private:
  HWND edit_;  // not owned
};

}  // namespace

TMemo::TMemo(TComponent* owner) : TWinControl(owner) {
  SetColor(clWindow);
  SetBounds(0, 0, 185, 89);
}

void TMemo::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.systemClass = "EDIT";
  params.style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_LEFT;
  params.style &= ~WS_CLIPCHILDREN;
  if (readOnly_) params.style |= ES_READONLY;
  if (scrollBars_ == TScrollStyle::ssVertical || scrollBars_ == TScrollStyle::ssBoth) {
    params.style |= WS_VSCROLL;
  }
  if (scrollBars_ == TScrollStyle::ssHorizontal || scrollBars_ == TScrollStyle::ssBoth) {
    params.style |= WS_HSCROLL | ES_AUTOHSCROLL;
  }
  AddBorderStyle(params, borderStyle_, ctl3D_);
}

void TMemo::CreateWnd() {
  TWinControl::CreateWnd();
  ShowLines();
}

void TMemo::ShowLines() {
  if (!HandleAllocated()) return;
  const DrawingHeldBack held(Handle());
  SetWindowTextA(Handle(), JoinLines(lines_).c_str());
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
  lines_ = lines;
  ShowLines();
}

void TMemo::Add(const std::string& line) {
  lines_.push_back(line);
  ShowLines();
}

void TMemo::SetLine(size_t index, const std::string& text) {
  if (index >= lines_.size()) return;
  lines_[index] = text;
  if (!HandleAllocated()) return;
  HWND edit = Handle();
  const DrawingHeldBack held(edit);
  const LRESULT start = SendMessageA(edit, EM_LINEINDEX, index, 0);
  const LRESULT length = SendMessageA(edit, EM_LINELENGTH, start, 0);
  SendMessageA(edit, EM_SETSEL, start, start + length);
  SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageA(edit, EM_SCROLLCARET, 0, 0);
}

}  // namespace corvane
