/*
 * Tests FormatReport. It walks the report sections, writing a bracketed heading and then each row
 * as caption, tab and value, with CRLF line ends. A ReportState supplies each field's lines,
 * checked state and box caption. Rows come out in reading order, top to bottom and then left to
 * right, not in table order. Line breaks inside a value are replaced so each value stays in its
 * row.
 */
#include "app/report_text.h"

#include <gtest/gtest.h>

#include <map>

#include "app/report_page.h"

namespace corvane {
namespace {

// A page whose fields hold what a test gives them; every other field shows "-".
class FakeState : public ReportState {
 public:
  // Keyed by control name. A name missing from lines reads as "-" and one missing from captions as
  // "box " plus the name. A name missing from checked reads as false.
  std::map<std::string, std::vector<std::string>> lines;
  std::map<std::string, bool> checked;
  std::map<std::string, std::string> captions;

  std::vector<std::string> Lines(const char* field) const override {
    auto found = lines.find(field);
    return found == lines.end() ? std::vector<std::string>{"-"} : found->second;
  }
  bool Checked(const char* field) const override {
    auto found = checked.find(field);
    return found != checked.end() && found->second;
  }
  std::string Caption(const char* field) const override {
    auto found = captions.find(field);
    return found == captions.end() ? std::string("box ") + field : found->second;
  }
};

// The rows are listed out of reading order. The box row has no caption and writes its box caption
// followed by on or off. The gauge row names LabelOverGauge and prints that label's text, so the
// label gets no row of its own.
const ReportSection kSection = {
    "Sample", "PanelSampleCaption", "PanelSample", 0, 17, 100,
    {
        {32, "Second:", 8, 73, FieldKind::Label, "LabelSecond", nullptr, 96, 100, 13},
        {16, nullptr, 0, 0, FieldKind::CheckBox, "CheckBoxRight", "Right", 312, 65, 17},
        {16, "First:", 8, 73, FieldKind::Label, "LabelFirst", nullptr, 96, 100, 13},
        {48, "List:", 8, 73, FieldKind::Memo, "MemoList", nullptr, 96, 100, 33},
        {64, "Memory:", 8, 73, FieldKind::Gauge, "Gauge", "LabelOverGauge", 96, 100, 13},
        {65, nullptr, 0, 0, FieldKind::Label, "LabelOverGauge", nullptr, 97, 98, 11},
    }};

TEST(FormatReport, WritesRowsInReadingOrderWithCrLfLineEnds) {
  FakeState state;
  state.lines["LabelFirst"] = {"one"};
  state.lines["LabelSecond"] = {"two"};
  state.lines["MemoList"] = {"a", "b", "c"};
  state.lines["LabelOverGauge"] = {"64 Mb [8 Mb free]"};
  state.checked["CheckBoxRight"] = true;
  state.captions["CheckBoxRight"] = "PGE";

  EXPECT_EQ(
      "Corvane report\r\n"
      "[Sample]\r\n"
      "First:\tone\r\n"
      "PGE\ton\r\n"
      "Second:\ttwo\r\n"
      "List:\ta\r\n"
      "\tb\r\n"
      "\tc\r\n"
      "Memory:\t64 Mb [8 Mb free]\r\n",
      FormatReport({kSection}, state));
}

TEST(FormatReport, AnEmptyMemoGivesItsCaptionAndATab) {
  FakeState state;
  state.lines["MemoList"] = {};
  const std::string report = FormatReport({kSection}, state);
  // An empty list still writes its caption and a tab, followed directly by the next row. Memory
  // shows "-" because the gauge's label has no entry.
  EXPECT_NE(std::string::npos, report.find("\r\nList:\t\r\nMemory:\t-\r\n")) << report;
}

TEST(FormatReport, ALineBreakInsideAValueStaysInItsRow) {
  FakeState state;
  state.lines["LabelFirst"] = {"one\r\nFake:\tvalue"};
  state.lines["MemoList"] = {"a\nb", "c\rd"};
  const std::string report = FormatReport({kSection}, state);
  // A CRLF becomes two spaces and a lone LF or CR one space, so text inside a value cannot start a
  // row of its own.
  EXPECT_NE(std::string::npos, report.find("\r\nFirst:\tone  Fake:\tvalue\r\n")) << report;
  EXPECT_NE(std::string::npos, report.find("\r\nList:\ta b\r\n\tc d\r\n")) << report;
}

TEST(FormatReport, CoversEverySectionOfThePageBeforeTheFirstRun) {
  // With a default state every field reads "-". Each heading must stand on its own line, and two
  // pairs of rows must appear one after the other.
  const std::string report = FormatReport(ReportSections(), FakeState());
  for (const char* heading : {"[Personal Computer]", "[BIOS]", "[Central Processing Unit]",
                              "[Video]", "[Operating System]", "[Devices]"}) {
    EXPECT_NE(std::string::npos, report.find(std::string("\r\n") + heading + "\r\n")) << heading;
  }
  EXPECT_NE(std::string::npos, report.find("\r\nPlatform:\t-\r\nVersion:\t-\r\n"));
  EXPECT_NE(std::string::npos, report.find("\r\nBoot Time:\t-\r\nBoot Date:\t-\r\n"));
}

TEST(ReportSections, EveryFieldHasAUniqueName) {
  std::map<std::string, int> seen;
  for (const ReportSection& section : ReportSections()) {
    for (const ReportRow& row : section.rows) ++seen[row.field];
  }
  for (const auto& [name, count] : seen) EXPECT_EQ(1, count) << name;
  // Counts the 45 report fields, 13 boxes and the gauge, each under a unique name.
  EXPECT_EQ(45u + 13u + 1u, seen.size());  // report fields, indicator boxes, the gauge
}

}  // namespace
}  // namespace corvane
