#include "app/report_fields.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/report_page.h"

namespace corvane {
namespace {

// A misspelt or forgotten name would leave a label unwritten without a sound.
TEST(ReportFieldSources, MapEveryLabelOfThePageOnceAndNothingElse) {
  std::map<std::string, int> labels;  // label name -> times mapped
  for (const ReportSection& section : ReportSections())
    for (const ReportRow& row : section.rows)
      if (row.kind == FieldKind::Label) labels[row.field] = 0;
  for (const ReportFieldSource& source : ReportFieldSources()) {
    SCOPED_TRACE(source.field);
    ASSERT_EQ(1u, labels.count(source.field)) << "not a label of the report page";
    ++labels[source.field];
  }
  for (const auto& [field, times] : labels) EXPECT_EQ(1, times) << field;
}

ProbedText LineOf(const RunFindings& findings, const std::string& field) {
  for (const ReportFieldSource& source : ReportFieldSources())
    if (field == source.field) return source.line(findings);
  ADD_FAILURE() << "no source for " << field;
  return std::nullopt;
}

struct LineCase {
  const char* field;
  ProbedText expected;  // nothing: the label keeps its text
};

// No CPUID, a platform id the edition table does not know, registry values
// that were not there: their labels are left; the others are still written.
TEST(ReportFieldSources, LeaveTheLabelsOfProbesThatHadNoAnswer) {
  RunFindings findings;
  findings.processor.Count = "1";
  findings.processor.Speed = "Unknown?!";
  findings.version = {5, 0, 2195, 3, "Service Pack 4"};
  findings.bios.name = std::string("AT/AT COMPATIBLE");
  const LineCase kCases[] = {
      {"LabelCPUs", std::string("1")},
      {"LabelSpeed", std::string("Unknown?!")},
      {"LabelProducer", std::nullopt},
      {"LabelDescription", std::nullopt},
      {"LabelOSCategory", std::nullopt},
      {"LabelOS", std::nullopt},
      {"LabelVersion", std::string("5.0")},
      {"CSD", std::string("Service Pack 4")},
      {"LabelX", std::nullopt},
      {"LabelBIOSName", std::string("AT/AT COMPATIBLE")},
      {"LabelBIOSInfo", std::nullopt},
      {"LabelIP", std::string()},  // no address: the line is emptied
  };
  for (const LineCase& c : kCases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(c.expected, LineOf(findings, c.field));
  }
}

TEST(ReportFieldSources, WriteTheIdentityAndEditionLinesWhenThereAreAnswers) {
  RunFindings findings;
  findings.processor.Identity = ProcessorIdentity{"GenuineIntel", "Pentium III", "3", "Primary"};
  findings.version = {5, 0, 2195, 2, ""};
  EXPECT_EQ(ProbedText("GenuineIntel"), LineOf(findings, "LabelProducer"));
  EXPECT_EQ(ProbedText("Primary"), LineOf(findings, "LabelType"));
  EXPECT_EQ(ProbedText("Windows NT"), LineOf(findings, "LabelOSCategory"));
  EXPECT_EQ(ProbedText("Windows 2000"), LineOf(findings, "LabelOS"));
  EXPECT_EQ(ProbedText("UnAvailable?!"), LineOf(findings, "CSD"));
}

}  // namespace
}  // namespace corvane
