// Forms and their frames under a real Win32: a form whose style is replaced
// at run time follows the new frame, and the main form alone carries the
// program's task-bar button.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Application.h"

namespace corvane {
namespace {

RECT WindowRect(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

TEST(FormFrame, AFormWhoseStyleIsReplacedByZeroSizesAndPlacesItselfWithoutAFrame) {
  TForm form(nullptr);
  form.SetName("FramedForm");
  form.SetBorderStyle(TFormBorderStyle::bsSingle);
  form.SetBounds(50, 60, 300, 200);
  form.HandleNeeded();
  ASSERT_LT(form.ClientWidth(), 300) << "framed at first";
  SetWindowLongA(form.Handle(), GWL_STYLE, 0);

  EXPECT_EQ(300, form.ClientWidth());
  EXPECT_EQ(200, form.ClientHeight());
  const RECT unmoved = WindowRect(form.Handle());
  EXPECT_EQ(50, unmoved.left);
  EXPECT_EQ(60, unmoved.top);
  const POINT origin = form.ClientToScreen({0, 0});
  EXPECT_EQ(50, origin.x) << "the client area starts at the window's corner";
  EXPECT_EQ(60, origin.y);

  form.SetClientSize(120, 80);
  const RECT sized = WindowRect(form.Handle());
  EXPECT_EQ(120, sized.right - sized.left);
  EXPECT_EQ(80, sized.bottom - sized.top);
  form.SetBounds(70, 90, 100, 50);
  const RECT placed = WindowRect(form.Handle());
  EXPECT_EQ(70, placed.left);
  EXPECT_EQ(90, placed.top);
  EXPECT_EQ(100, form.ClientWidth());
}

// A form of the given border, named so that its window class is its own.
template <const char* kName, TFormBorderStyle kBorder>
class NamedForm : public TForm {
 public:
  using TForm::TForm;

 protected:
  void CreateLayout() override {
    SetName(kName);
    SetCaption(kName);
    SetBorderStyle(kBorder);
    SetBounds(100, 100, 200, 150);
  }
};

constexpr char kMainName[] = "MainToolForm";
constexpr char kSecondName[] = "SecondForm";

// The shell's rule: a visible top-level window gets a task-bar button (and an
// Alt+Tab entry) when it has WS_EX_APPWINDOW, or when it is neither owned nor
// a tool window.
bool HasTaskBarButton(HWND window) {
  if (!IsWindowVisible(window)) return false;
  const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
  if (exStyle & WS_EX_APPWINDOW) return true;
  return !(exStyle & WS_EX_TOOLWINDOW) && !GetWindow(window, GW_OWNER);
}

BOOL CALLBACK CollectTaskBarWindow(HWND window, LPARAM found) {
  if (HasTaskBarButton(window)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  return TRUE;
}

std::vector<HWND> TaskBarWindows() {
  std::vector<HWND> found;
  EnumThreadWindows(GetCurrentThreadId(), CollectTaskBarWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

TEST(FormFrame, TheMainFormAloneHasATaskBarButtonAlsoWithoutItsFrame) {
  TApplication application;
  application.SetTitle("Framework");
  auto* main = application.CreateForm<NamedForm<kMainName, TFormBorderStyle::bsToolWindow>>();
  auto* second = application.CreateForm<NamedForm<kSecondName, TFormBorderStyle::bsSingle>>();
  main->Show();
  second->Show();
  application.ProcessMessages();
  EXPECT_EQ(std::vector<HWND>{main->Handle()}, TaskBarWindows());

  SetWindowLongA(main->Handle(), GWL_STYLE, GetWindowLongA(main->Handle(), GWL_STYLE) & WS_VISIBLE);
  EXPECT_EQ(std::vector<HWND>{main->Handle()}, TaskBarWindows());
  EXPECT_EQ(main->Handle(), GetWindow(second->Handle(), GW_OWNER));
}

}  // namespace
}  // namespace corvane
