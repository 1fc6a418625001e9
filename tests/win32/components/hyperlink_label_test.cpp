// The hyperlink label on a real form: the mouse messages a click makes open
// the target through the shell (a program of the test's own, which leaves a
// line in a marker file), the hand cursors are registered from the program's
// resources, and the label follows its font and the pointer.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "components/HyperlinkLabel.h"
#include "components/LinkCursors.h"
#include "framework/Application.h"

namespace corvane {
namespace {

// The stand-in target, built beside this test program.
std::string LinkTargetPath() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path, length);
  return folder.substr(0, folder.find_last_of('\\') + 1) + "link_target.exe";
}

class HyperlinkLabelTest : public testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    marker_ = std::string(temp) + "corvane-link-" + std::to_string(GetCurrentProcessId()) + ".txt";
    DeleteFileA(marker_.c_str());
    SetEnvironmentVariableA("CORVANE_LINK_MARKER", marker_.c_str());
    form = new TForm(&application);
    form->SetName("LinkForm");
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(100, 100, 300, 200);
    label = new THyperlinkLabel(form);
    label->SetParent(form);
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 120, 16);
    label->SetCaption("link");
    form->Show();
    application.ProcessMessages();
  }
  void TearDown() override { DeleteFileA(marker_.c_str()); }

  // A press and a release at a point of the form, as the system sends them.
  void Click(int x, int y) {
    SendMessageA(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }

  // The marker's lines once the target has written one, within a few seconds.
  std::optional<std::string> OpenedWith() {
    for (int waited = 0; waited < 100; ++waited) {
      HANDLE file = CreateFileA(marker_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file != INVALID_HANDLE_VALUE) {
        char text[512];
        DWORD read = 0;
        ReadFile(file, text, sizeof text, &read, nullptr);
        CloseHandle(file);
        const std::string lines(text, read);
        if (lines.size() >= 2 && lines.compare(lines.size() - 2, 2, "\r\n") == 0) return lines;
      }
      Sleep(100);
    }
    return std::nullopt;
  }

  void PointAt(TControl* control, int x, int y) {
    const POINT screen = control->ClientToScreen({x, y});
    SetCursorPos(screen.x, screen.y);
  }

  TApplication application;
  TForm* form = nullptr;
  THyperlinkLabel* label = nullptr;

 private:
  std::string marker_;
};

TEST_F(HyperlinkLabelTest, AClickOpensTheUrlThroughTheShell) {
  label->SetURL(LinkTargetPath());
  SendMessageA(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 15));
  EXPECT_TRUE(label->Pressed());
  EXPECT_EQ(clRed, label->Font().Color());
  SendMessageA(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 15));
  EXPECT_TRUE(label->Visited());
  EXPECT_EQ(clNavy, label->Font().Color());
  EXPECT_EQ(std::optional<std::string>("\r\n"), OpenedWith()) << "opened, with no arguments";
}

TEST_F(HyperlinkLabelTest, WithoutAUrlTheCaptionIsOpened) {
  label->SetCaption(LinkTargetPath());
  Click(20, 15);
  EXPECT_TRUE(OpenedWith().has_value());
}

TEST_F(HyperlinkLabelTest, TheHandCursorsComeFromTheProgramsResources) {
  RegisterLinkCursors();
  const struct {
    TCursor number;
    const char* resource;
  } kCursors[] = {
      {crHandPoint, "HANDPOINT"}, {crSmallHandPoint, "SMALLHANDPOINT"}, {crGrabHand, "GRABHAND"},
      {crGrabHandArrow, "GRABHANDARROW"}, {crDragHand, "DRAGHAND"},
  };
  HINSTANCE module = GetModuleHandleA(nullptr);
  for (const auto& c : kCursors) {
    SCOPED_TRACE(c.resource);
    const HCURSOR resource = LoadCursorA(module, c.resource);
    ASSERT_NE(nullptr, resource);
    EXPECT_EQ(resource, Screen().Cursor(c.number));
  }
  // Over the label, its window shows the pointing hand.
  PointAt(label, 5, 5);
  ::SetCursor(nullptr);
  SendMessageA(form->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form->Handle()),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(LoadCursorA(module, "HANDPOINT"), GetCursor());
}

TEST_F(HyperlinkLabelTest, FollowsItsFontAndThePointer) {
  EXPECT_EQ(clBlue, label->Font().Color());
  EXPECT_EQ(fsUnderline, label->Font().Style());
  label->Font().SetColor(clGreen);
  EXPECT_EQ(clGreen, label->UnvisitedColor()) << "the colour of the resting state";
  label->SetCanHover(true);
  EXPECT_EQ(0, label->Font().Style() & fsUnderline);
  PointAt(label, 5, 5);
  application.DoIdle();
  EXPECT_EQ(fsUnderline, label->Font().Style() & fsUnderline);
  EXPECT_EQ(clWhite, label->Font().Color());
  PointAt(form, 200, 150);
  application.DoIdle();
  EXPECT_EQ(0, label->Font().Style() & fsUnderline);
  EXPECT_EQ(clGreen, label->Font().Color());
}

}  // namespace
}  // namespace corvane
