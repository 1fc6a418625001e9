#include "app/save_texts.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(SuggestedReportName, ComputerNameThenReportWithCharactersAFileNameCannotHoldReplaced) {
  const struct {
    const char* computerName;
    const char* expected;
  } kCases[] = {
      {"WORKSTATION7", "WORKSTATION7 report.txt"},
      {"LAB-PC_2", "LAB-PC_2 report.txt"},
      {"", "report.txt"},
      {"A:B/C\\D*E?F\"G<H>I|J\tK", "A_B_C_D_E_F_G_H_I_J_K report.txt"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.computerName);
    EXPECT_EQ(c.expected, SuggestedReportName(c.computerName));
  }
}

TEST(ErrorReasonText, SystemTextWithoutLineEndOrTheNumberWhenThereIsNone) {
  EXPECT_EQ("Access denied.", ErrorReasonText(5, "Access denied.\r\n"));
  EXPECT_EQ("There is not enough space on the disk.",
            ErrorReasonText(112, "There is not enough space on the disk. \r\n"));
  EXPECT_EQ("Error 1234.", ErrorReasonText(1234, ""));
  EXPECT_EQ("Error 3.", ErrorReasonText(3, "\r\n"));
}

// The system's words for this error speak of a file name or extension, or
// there are none: either way the user could not tell what to change.
TEST(ErrorReasonText, SaysThatThePathIsTooLong) {
  EXPECT_EQ("The path is too long.", ErrorReasonText(206, ""));
  EXPECT_EQ("The path is too long.", ErrorReasonText(206, "The filename or extension is too long.\r\n"));
}

TEST(SaveFailureText, NamesTheFileTheReasonAndWhereTheOldContentsAreWhenTheyCouldNotGoBack) {
  EXPECT_EQ("The report could not be saved to\nC:\\pc.txt\n\nAccess denied.",
            SaveFailureText("C:\\pc.txt", "Access denied."));
  EXPECT_EQ(
      "The report could not be saved to\nC:\\pc.txt\n\nAccess denied.\n\n"
      "The file's old contents are now in C:\\~crv0020.tmp.",
      SaveFailureText("C:\\pc.txt", "Access denied.", "C:\\~crv0020.tmp"));
}

// A failed dialog is no Cancel: the user is told why nothing was saved.
TEST(SaveDialogFailureText, SaysWhyTheDialogGaveNoName) {
  EXPECT_EQ("The name typed is longer than a path may be.", SaveDialogFailureText(0x3003));
  EXPECT_EQ("The name typed is not a valid file name.", SaveDialogFailureText(0x3002));
  EXPECT_EQ("The Save As dialog could not be shown (error 0002).", SaveDialogFailureText(0x0002));
  EXPECT_EQ("The report could not be saved.\n\nThe name typed is not a valid file name.",
            SaveDialogFailureMessage(SaveDialogFailureText(0x3002)));
}

}  // namespace
}  // namespace corvane
