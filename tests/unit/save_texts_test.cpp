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

}  // namespace
}  // namespace corvane
