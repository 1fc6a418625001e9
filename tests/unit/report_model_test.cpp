/*
 * Tests the report model: the field table's captions, kinds and counts, and the starting state of
 * a Report. It also checks that each accessor refuses a field of another kind, and covers the
 * clamped gauge and the failed-section flags. Equality of ReportFacts and the timestamp format are
 * checked last.
 */
#include "report/report.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "report/field.h"

namespace corvane {
namespace {

// Two rows of one section under one caption could not be told apart in the
// text report, nor as columns of a table.
TEST(FieldTable, CaptionsAreUniqueWithinEachSection) {
  // Section and caption pairs seen so far. Box fields use their group's caption, so the boxes of
  // one group share one entry while a text row with the same caption still clashes.
  std::set<std::pair<Section, std::string>> seen;
  for (const FieldInfo& info : FieldTable()) {
    if (!info.caption) continue;
    const std::string caption =
        info.kind == FieldKind::Box ? BoxGroupCaption(info.group) : info.caption;
    // The first box of a group registers the group caption; later boxes of that group are skipped
    // rather than counted as duplicates.
    if (info.kind == FieldKind::Box && seen.count({info.section, caption})) continue;
    SCOPED_TRACE(caption);
    EXPECT_TRUE(seen.insert({info.section, caption}).second);
  }
}

TEST(FieldTable, HoldsTheFortyFiveFieldsTheGaugeAndTheThirteenBoxesOfThePage) {
  // Text and lines fields both count as fields. A box must name a group, while every other kind
  // must have none.
  size_t fields = 0, gauges = 0, boxes = 0;
  for (const FieldInfo& info : FieldTable()) {
    SCOPED_TRACE(Index(info.field));
    switch (info.kind) {
      case FieldKind::Text:
      case FieldKind::Lines:
        ++fields;
        break;
      case FieldKind::Gauge: ++gauges; break;
      case FieldKind::Box:
        ++boxes;
        EXPECT_NE(BoxGroup::None, info.group);
        break;
    }
    if (info.kind != FieldKind::Box) {
      EXPECT_EQ(BoxGroup::None, info.group);
    }
  }
  EXPECT_EQ(45u, fields);
  EXPECT_EQ(1u, gauges);
  EXPECT_EQ(13u, boxes);
}

TEST(Report, StartsAsThePageBeforeAnyRun) {
  // A report never written holds "-" in each text and lines field, with unchecked boxes and the
  // APIC box's own caption. The gauge is zero, the collection year is 0 and no section has failed.
  const Report report;
  EXPECT_EQ("-", report.Text(Field::Computer));
  EXPECT_EQ(std::vector<std::string>{"-"}, report.Lines(Field::Drives));
  // ProcessorSpeed is a lines field, read here as a one-line "-" list.
  EXPECT_EQ(std::vector<std::string>{"-"}, report.Lines(Field::ProcessorSpeed));
  EXPECT_FALSE(report.Checked(Field::FeatureFPU));
  EXPECT_EQ("APIC", report.BoxCaption(Field::FeatureAPIC));
  EXPECT_EQ(0, report.GaugePercent());
  EXPECT_EQ(0, report.collected.year);
  EXPECT_FALSE(report.AnySectionFailed());
}

// A field asked for as another kind is a slip in the program, never a value.
TEST(Report, RefusesAFieldAskedForAsAnotherKind) {
  Report report;
  // Each call pairs a field with the wrong accessor: lines read as text, text written as lines,
  // text read as a box, a box written as text, and the gauge read as text.
  EXPECT_THROW(report.Text(Field::Drives), std::logic_error);
  EXPECT_THROW(report.SetLines(Field::Computer, {"a"}), std::logic_error);
  EXPECT_THROW(report.Checked(Field::Computer), std::logic_error);
  EXPECT_THROW(report.SetText(Field::FeatureMMX, "x"), std::logic_error);
  EXPECT_THROW(report.Text(Field::MemoryGauge), std::logic_error);
}

TEST(Report, AnEmptyListStaysEmpty) {
  Report report;
  // An empty list set on purpose is kept empty, not replaced by the "-" placeholder.
  report.SetLines(Field::Printers, {});
  EXPECT_TRUE(report.Lines(Field::Printers).empty());
}

TEST(Report, HoldsTheGaugeWithinZeroToAHundred) {
  Report report;
  // Values below 0 clamp to 0 and values above 100 to 100; values in range are kept.
  const std::pair<int, int> kCases[] = {{-5, 0}, {0, 0}, {57, 57}, {100, 100}, {101, 100}};
  for (const auto& [given, held] : kCases) {
    report.SetGaugePercent(given);
    EXPECT_EQ(held, report.GaugePercent()) << given;
  }
}

TEST(Report, RecordsFailedSections) {
  Report report;
  report.SetSectionFailed(RunSection::Bios, true);
  EXPECT_TRUE(report.SectionFailed(RunSection::Bios));
  EXPECT_FALSE(report.SectionFailed(RunSection::Network));
  EXPECT_TRUE(report.AnySectionFailed());
  // Clearing the only failed section makes AnySectionFailed false again.
  report.SetSectionFailed(RunSection::Bios, false);
  EXPECT_FALSE(report.AnySectionFailed());
}

// Facts that differ in any one measurement are other facts.
TEST(ReportFacts, DifferWhereverOneMeasurementDiffers) {
  // Each lambda changes one member of a default ReportFacts. Even assigning a default ReportTime,
  // or an offset of 0, must count as a change, so those members' defaults differ from these
  // values.
  const std::function<void(ReportFacts&)> changes[] = {
      [](ReportFacts& facts) { facts.drives.push_back(ReportDrive{}); },
      [](ReportFacts& facts) { facts.memoryTotalBytes = 1; },
      [](ReportFacts& facts) { facts.memoryAvailableBytes = 1; },
      [](ReportFacts& facts) { facts.clockMHz = 1; },
      [](ReportFacts& facts) { facts.processorCount = 1; },
      [](ReportFacts& facts) { facts.bootMoment = ReportTime{}; },
      [](ReportFacts& facts) { facts.screenWidth = 1; },
      [](ReportFacts& facts) { facts.screenHeight = 1; },
      [](ReportFacts& facts) { facts.screenBitsPerPixel = 1; },
      [](ReportFacts& facts) { facts.utcOffsetMinutes = 0; },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    ReportFacts changed;
    changes[i](changed);
    EXPECT_FALSE(ReportFacts() == changed);
    // A changed copy must still compare equal to itself.
    EXPECT_TRUE(changed == changed);
  }
}

TEST(FormatReportTime, WritesIsoDateAndTime) {
  // The fields are year, month, day, hour, minute and second, written zero-padded as YYYY-MM-DD
  // HH:MM:SS.
  EXPECT_EQ("2026-01-05 07:08:09", FormatReportTime({2026, 1, 5, 7, 8, 9}));
  EXPECT_EQ("1999-12-31 23:59:59", FormatReportTime({1999, 12, 31, 23, 59, 59}));
}

}  // namespace
}  // namespace corvane
