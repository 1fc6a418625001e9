/*
 * Tests how a caption is cut into lines for justified drawing, and how much width each line's
 * spaces must absorb. Each JustifiedLine is compared whole: its text, its row, its count of spaces
 * and whether it is the last line.
 */
#include "components/justified_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace corvane {

// Lets gtest print a JustifiedLine readably in failure messages.
void PrintTo(const JustifiedLine& line, std::ostream* out) {
  *out << "'" << line.text << "' row " << line.index << ", " << line.spaces << " spaces"
       << (line.last ? ", last" : "");
}

namespace {

TEST(JustifiedLines, SplitsAtLineBreaksAndSkipsBlankLinesKeepingTheirRows) {
  struct Case {
    const char* what;
    const char* caption;
    std::vector<JustifiedLine> expected;
  };
  // Rows count every break, so blank and space-only lines still advance the index and "b c d"
  // lands on row 3.
  const Case kCases[] = {
      {"one line", "start examining your system", {{"start examining your system", 0, 3, true}}},
      {"two lines", "first line\r\nsecond",
       {{"first line", 0, 1, false}, {"second", 1, 0, true}}},
      {"blank and space-only lines keep their rows", "a\n\n  \nb c d\r",
       {{"a", 0, 0, false}, {"b c d", 3, 2, true}}},
      {"lone CR and LF break too", "x\ry\nz", {{"x", 0, 0, false}, {"y", 1, 0, false},
                                             {"z", 2, 0, true}}},
      {"a blank last line leaves the one before stretched", "a b\n   ",
       {{"a b", 0, 1, false}}},
      {"nothing", "", {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.expected, JustifiedLines(c.caption));
  }
}

TEST(JustificationExtra, MissingWidthOverTheSpacesButNotOnTheLastLine) {
  const JustifiedLine middle = {"a b", 0, 1, false};
  // A 60-pixel line in 100 gets the missing 40 and a 115-pixel line gets -15; the last line and a
  // line without spaces get nothing.
  EXPECT_EQ(40, JustificationExtra(middle, 100, 60));
  EXPECT_EQ(-15, JustificationExtra(middle, 100, 115)) << "a wider line is narrowed";
  EXPECT_EQ(0, JustificationExtra({"a b", 1, 1, true}, 100, 60));
  EXPECT_EQ(0, JustificationExtra({"ab", 0, 0, false}, 100, 60));
}

}  // namespace
}  // namespace corvane
