/*
 * Tests how the report's field table, the page that shows it and the run findings fit together.
 * PageSections lays out each section's rows, while Describe and FieldTable give each field's
 * section and kind. ReportFieldSources maps each text field to a function of RunFindings that
 * returns text or nothing. WriteSection, WriteFeatures, WriteApicBitName and WriteDrives copy
 * findings into a Report. A source that returns nothing leaves the field's earlier text in place,
 * so a run overwrites only what its probes answered.
 */
#include "app/report_fields.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/report_page.h"
#include "app/report_values.h"

namespace corvane {
namespace {

// A field the page does not show, or shows twice, would be missing from the
// window or written into the wrong control.
TEST(PageSections, ShowEveryFieldOfTheReportOnceInItsOwnSection) {
  // Counts how often each field appears on the page; each field must also sit in the section the
  // table gives it.
  std::map<Field, int> shown;
  for (const PageSection& section : PageSections()) {
    for (const PageRow& row : section.rows) {
      SCOPED_TRACE(row.widget);
      EXPECT_EQ(section.section, Describe(row.field).section);
      ++shown[row.field];
    }
  }
  // Reading shown[] inserts a zero for any field the page never showed, so missing and doubled
  // fields both fail here.
  for (const FieldInfo& info : FieldTable()) EXPECT_EQ(1, shown[info.field]) << Index(info.field);
}

TEST(PageSections, NameEveryControlOnce) {
  // Caption panels, body panels, row widgets and bevels share one name space, so a name reused
  // across any of them counts twice.
  std::map<std::string, int> names;
  for (const PageSection& section : PageSections()) {
    ++names[section.captionPanel];
    ++names[section.bodyPanel];
    for (const PageRow& row : section.rows) ++names[row.widget];
  }
  for (const PageBevel& bevel : PageBevels()) ++names[bevel.name];
  for (const auto& [name, times] : names) EXPECT_EQ(1, times) << name;
}

// Boxes and the line drawn over the gauge have no caption label of their own.
TEST(PageSections, GiveACaptionLabelToEveryRowButTheBoxesAndTheMemoryLine) {
  for (const PageSection& section : PageSections()) {
    for (const PageRow& row : section.rows) {
      SCOPED_TRACE(row.widget);
      // A row has a caption label exactly when its caption width is positive. Boxes and the memory
      // line drawn over the gauge must have width 0.
      const bool captioned = Describe(row.field).kind != FieldKind::Box && row.field != Field::Memory;
      EXPECT_EQ(captioned, row.captionWidth > 0);
    }
  }
  // Row 3 of the first section is the gauge row, whose caption reads "Memory:".
  const PageRow& gauge = PageSections()[0].rows[3];
  EXPECT_STREQ("Memory:", RowCaption(gauge));
}

TEST(ReportFieldSources, WriteEveryTextFieldOnceAndNothingElse) {
  // Only text fields may have a source, and each text field exactly one. Lines, gauge and box
  // fields are written by the other Write functions.
  std::map<Field, int> written;
  for (const ReportFieldSource& source : ReportFieldSources()) {
    SCOPED_TRACE(Index(source.field));
    EXPECT_EQ(FieldKind::Text, Describe(source.field).kind);
    ++written[source.field];
  }
  for (const FieldInfo& info : FieldTable()) {
    if (info.kind != FieldKind::Text) continue;
    EXPECT_EQ(1, written[info.field]) << Index(info.field);
  }
}

// Runs the field's source against the findings. A field with no source fails the test and yields
// nothing.
ProbedText LineOf(const RunFindings& findings, Field field) {
  for (const ReportFieldSource& source : ReportFieldSources())
    if (field == source.field) return source.line(findings);
  ADD_FAILURE() << "no source for field " << Index(field);
  return std::nullopt;
}

struct LineCase {
  Field field;
  // nullopt means the source declines to write; an empty string means it writes empty text.
  ProbedText expected;  // nothing: the field keeps its text
};

// No CPUID, a platform id the edition table does not know, registry values
// that were not there: their fields are left; the others are still written.
TEST(ReportFieldSources, LeaveTheFieldsOfProbesThatHadNoAnswer) {
  // Count and speed are set but there is no processor identity, and platform id 3 is one the
  // edition table does not know. So vendor, description, platform and edition give nothing.
  // Version and service pack still come from the version numbers, and the missing address empties
  // the IP line.
  RunFindings findings;
  findings.processor.Count = "1";
  findings.processor.Speed = "Unknown?!";
  findings.version = {5, 0, 2195, 3, "Service Pack 4"};
  findings.bios.name = std::string("AT/AT COMPATIBLE");
  const LineCase kCases[] = {
      {Field::ProcessorCount, std::string("1")},
      {Field::ProcessorSpeed, std::string("Unknown?!")},
      {Field::ProcessorVendor, std::nullopt},
      {Field::ProcessorDescription, std::nullopt},
      {Field::OSPlatform, std::nullopt},
      {Field::OSDescription, std::nullopt},
      {Field::OSVersion, std::string("5.0")},
      {Field::ServicePack, std::string("Service Pack 4")},
      {Field::DirectX, std::nullopt},
      {Field::BiosName, std::string("AT/AT COMPATIBLE")},
      {Field::BiosInfo, std::nullopt},
      {Field::IPAddress, std::string()},  // no address: the line is emptied
  };
  for (const LineCase& c : kCases) {
    SCOPED_TRACE(Index(c.field));
    EXPECT_EQ(c.expected, LineOf(findings, c.field));
  }
}

// With an identity, vendor and type come from its first and last entries. Platform id 2 with
// version 5.0 gives both the platform and edition lines, and an empty service pack string shows as
// "UnAvailable?!".
TEST(ReportFieldSources, WriteTheIdentityAndEditionLinesWhenThereAreAnswers) {
  RunFindings findings;
  findings.processor.Identity = ProcessorIdentity{"GenuineIntel", "Pentium III", "3", "Primary"};
  findings.version = {5, 0, 2195, 2, ""};
  EXPECT_EQ(ProbedText("GenuineIntel"), LineOf(findings, Field::ProcessorVendor));
  EXPECT_EQ(ProbedText("Primary"), LineOf(findings, Field::ProcessorType));
  EXPECT_EQ(ProbedText("Windows NT"), LineOf(findings, Field::OSPlatform));
  EXPECT_EQ(ProbedText("Windows 2000"), LineOf(findings, Field::OSDescription));
  EXPECT_EQ(ProbedText("UnAvailable?!"), LineOf(findings, Field::ServicePack));
}

// A section writes only what its probes found out: the rest of the report
// stays as the previous run left it.
TEST(WriteSection, WritesTheSectionsFoundTextsAndLeavesTheRest) {
  // Fields filled as a previous run might leave them. ProcessorVendor gets no answer from these
  // findings and OSVersion belongs to another section, so both must keep their text.
  Report report;
  report.SetText(Field::ProcessorVendor, "AuthenticAMD");
  report.SetText(Field::OSVersion, "4.10");
  RunFindings findings;
  findings.processor.Count = "2";
  findings.processor.Speed = "Unknown?!";
  WriteSection(RunSection::Processor, findings, report);
  EXPECT_EQ("2", report.Text(Field::ProcessorCount));
  EXPECT_EQ("Unknown?!", report.Text(Field::ProcessorSpeed));
  EXPECT_EQ("AuthenticAMD", report.Text(Field::ProcessorVendor)) << "no CPUID: kept";
  EXPECT_EQ("4.10", report.Text(Field::OSVersion)) << "another section's field";
}

TEST(WriteFeatures, SetsTheNineBoxesInTheirOrderAndTheApicBitsName) {
  // Value-initialised, so every indicator starts false before three are set.
  FeatureIndicators indicators{};
  indicators[kFeatureFPU] = true;
  indicators[kFeature3DNow] = true;
  indicators[kFeatureAPIC] = true;
  Report report;
  WriteFeatures(indicators, report);
  // A name replaces the APIC box caption; nullopt leaves whatever caption the box already has.
  WriteApicBitName(std::string("PGE"), report);
  EXPECT_TRUE(report.Checked(Field::FeatureFPU));
  EXPECT_FALSE(report.Checked(Field::FeatureRDTSC));
  EXPECT_TRUE(report.Checked(Field::Feature3DNow));
  EXPECT_FALSE(report.Checked(Field::Feature3DNowPlus));
  EXPECT_TRUE(report.Checked(Field::FeatureAPIC));
  EXPECT_EQ("PGE", report.BoxCaption(Field::FeatureAPIC));
  WriteApicBitName(std::nullopt, report);
  EXPECT_EQ("PGE", report.BoxCaption(Field::FeatureAPIC)) << "a clear bit 9 keeps the caption";
}

TEST(WriteDrives, ListsTheDrivesLinesAndKeepsTheirSizes) {
  Report report;
  // Each entry holds the drive info (letter, type, label, file system, a flag), its display line,
  // then total and free bytes, with -1 where a size is unknown. The lines fill the Drives field in
  // order. The facts keep each drive's kind, letter, label and sizes.
  WriteDrives({{{'A', dtFloppy, "", "", false}, " A: [DISC DRIVE]", -1, -1},
               {{'C', dtFixed, "SYSTEM", "NTFS", true}, " C: [HARD DISC]  \"SYSTEM\"   NTFS",
                4000000000LL, 1000000000LL}},
              report);
  EXPECT_EQ((std::vector<std::string>{" A: [DISC DRIVE]", " C: [HARD DISC]  \"SYSTEM\"   NTFS"}),
            report.Lines(Field::Drives));
  ASSERT_EQ(2u, report.facts.drives.size());
  EXPECT_EQ("DISC DRIVE", report.facts.drives[0].kind);
  EXPECT_EQ(-1, report.facts.drives[0].totalBytes);
  EXPECT_EQ('C', report.facts.drives[1].letter);
  EXPECT_EQ("SYSTEM", report.facts.drives[1].label);
  EXPECT_EQ(4000000000LL, report.facts.drives[1].totalBytes);
  EXPECT_EQ(1000000000LL, report.facts.drives[1].freeBytes);
}

}  // namespace
}  // namespace corvane
