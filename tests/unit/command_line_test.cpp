/*
 * Tests how a raw command line is split into arguments and how those arguments choose the launch
 * mode. Splitting is checked alone by string input. The parse tests then feed ready-made argument
 * vectors and compare the mode, the path fields and whether a problem message was set.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct SplitCase {
  const char* commandLine;
  std::vector<std::string> arguments;
};

TEST(SplitCommandLine, BlanksSeparateAndQuotesGroup) {
  // Quotes only group and are dropped, even inside an argument. A backslash before a closing quote
  // stays a literal backslash and does not escape it. An empty pair yields an empty argument, and
  // an unclosed quote runs to the end of the line.
  const SplitCase kCases[] = {
      {"", {}},
      {" \t ", {}},
      {"/report out.txt", {"/report", "out.txt"}},
      {"  /report\t\tout.txt  ", {"/report", "out.txt"}},
      {"/report \"C:\\My Reports\\pc 1.txt\"", {"/report", "C:\\My Reports\\pc 1.txt"}},
      {"/report C:\\\"My Reports\"\\a.txt", {"/report", "C:\\My Reports\\a.txt"}},
      {"/report \"\"", {"/report", ""}},
      {"/report \"C:\\dir\\\"", {"/report", "C:\\dir\\"}},
      {"/report \"unclosed name", {"/report", "unclosed name"}},
  };
  for (const SplitCase& c : kCases) {
    SCOPED_TRACE(c.commandLine);
    EXPECT_EQ(c.arguments, SplitCommandLine(c.commandLine));
  }
}

struct LaunchCase {
  std::vector<std::string> arguments;
  LaunchMode mode;
  const char* reportPath;
};

TEST(ParseLaunchArguments, ReportOptionWithOneFileElseBadArguments) {
  // The option's leading slash or dash and any letter case are accepted, but exactly one non-empty
  // path must follow. That path may itself start with a dash. Anything else, including no option
  // with a bare file or a doubled dash, is BadArguments with an empty path.
  const LaunchCase kCases[] = {
      {{}, LaunchMode::Interactive, ""},
      {{"/report", "a.txt"}, LaunchMode::Report, "a.txt"},
      {{"-report", "a.txt"}, LaunchMode::Report, "a.txt"},
      {{"/REPORT", "a.txt"}, LaunchMode::Report, "a.txt"},
      {{"-RePort", "C:\\My Reports\\a b.txt"}, LaunchMode::Report, "C:\\My Reports\\a b.txt"},
      {{"/report", "-x.txt"}, LaunchMode::Report, "-x.txt"},
      {{"/report"}, LaunchMode::BadArguments, ""},
      {{"/report", ""}, LaunchMode::BadArguments, ""},
      {{"/report", "a.txt", "b.txt"}, LaunchMode::BadArguments, ""},
      {{"--report", "a.txt"}, LaunchMode::BadArguments, ""},
      {{"/reports", "a.txt"}, LaunchMode::BadArguments, ""},
      {{"a.txt"}, LaunchMode::BadArguments, ""},
      {{"/?"}, LaunchMode::BadArguments, ""},
  };
  for (const LaunchCase& c : kCases) {
    const LaunchRequest request = ParseLaunchArguments(c.arguments);
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(c.mode, request.mode);
    EXPECT_EQ(c.reportPath, request.reportPath);
    // A problem text is expected exactly when the mode is BadArguments, so valid launches must
    // leave it empty.
    EXPECT_EQ(c.mode == LaunchMode::BadArguments, !request.problem.empty());
  }
}

struct MergeCase {
  std::vector<std::string> arguments;
  LaunchMode mode;
  const char* folder;
  const char* table;
};

TEST(ParseLaunchArguments, MergeOptionWithAFolderAndATableElseBadArguments) {
  // Merge needs exactly a folder and a table, both non-empty. A report option with two arguments,
  // or a merge with three, falls to BadArguments rather than to the other mode.
  const MergeCase kCases[] = {
      {{"/merge", "inventory", "all.csv"}, LaunchMode::Merge, "inventory", "all.csv"},
      {{"-MERGE", "\\\\server\\inventory", "C:\\All PCs.csv"}, LaunchMode::Merge,
       "\\\\server\\inventory", "C:\\All PCs.csv"},
      {{"-Merge", ".", "all"}, LaunchMode::Merge, ".", "all"},
      {{"/merge"}, LaunchMode::BadArguments, "", ""},
      {{"/merge", "inventory"}, LaunchMode::BadArguments, "", ""},
      {{"/merge", "", "all.csv"}, LaunchMode::BadArguments, "", ""},
      {{"/merge", "inventory", ""}, LaunchMode::BadArguments, "", ""},
      {{"/merge", "inventory", "all.csv", "more.csv"}, LaunchMode::BadArguments, "", ""},
      {{"/merged", "inventory", "all.csv"}, LaunchMode::BadArguments, "", ""},
      {{"/report", "inventory", "all.csv"}, LaunchMode::BadArguments, "", ""},
  };
  for (const MergeCase& c : kCases) {
    const LaunchRequest request = ParseLaunchArguments(c.arguments);
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(c.mode, request.mode);
    EXPECT_EQ(c.folder, request.mergeFolder);
    EXPECT_EQ(c.table, request.mergeTable);
    // A merge never fills the report path, even on success.
    EXPECT_EQ("", request.reportPath);
    EXPECT_EQ(c.mode == LaunchMode::BadArguments, !request.problem.empty());
  }
}

}  // namespace
}  // namespace corvane
