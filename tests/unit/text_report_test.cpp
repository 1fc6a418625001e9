/*
 * Checks the text that FormatTextReport makes from a Report, and CheckedBoxesText, which joins the
 * captions of one group's checked boxes. The tests cover the exact output for a whole sample
 * machine, the placeholder rows of a report no run has filled, the row of an empty list, and how
 * tabs and line breaks inside values are flattened. Every row ends in CRLF, and a section head is
 * a bracketed row with no tab. A caption is followed by a tab. Each further line of a multi-line
 * value gets a row that starts with a tab and has no caption.
 */
#include "report/text_report.h"

#include <gtest/gtest.h>

#include "report/report_rows.h"
#include "sample_reports.h"

namespace corvane {
namespace {

// Every section, caption and separator of the text report, in one place: a
// caption changed by accident (a lost colon, a typo) shows here.
TEST(FormatTextReport, WritesEveryRowOfAWholeMachine) {
  // Comparing the whole text at once also fails on a change in section order, row order or line
  // endings, which the searches in the other tests would miss.
  EXPECT_EQ(
      "Corvane report\r\n"
      "[Personal Computer]\r\n"
      "Name:\tLAB-PC7\r\n"
      "IP Address:\t192.168.10.7\r\n"
      "Drives:\t A: [DISC DRIVE]\r\n"
      "\t C: [HARD DISC]  \"SYSTEM\"   NTFS\r\n"
      "Memory:\t255 Mb [98 Mb free]\r\n"
      "[BIOS]\r\n"
      "Description:\tAT/AT COMPATIBLE\r\n"
      "Date:\t01/13/99\r\n"
      "Copyright:\tAward Medallion BIOS v6.0\r\n"
      "Extended Info:\t-\r\n"
      "[Central Processing Unit]\r\n"
      "Description:\tIntel Pentium III (Katmai)\r\n"
      "Vendor:\tGenuineIntel\r\n"
      "Speed:\t551.27 Mhz\r\n"
      "Count:\t1\r\n"
      "Type:\tPrimary\r\n"
      "Stepping:\t3\r\n"
      "Features:\tFPU RDTSC MMX iSSE APIC\r\n"
      "[Video]\r\n"
      "Resolution:\t1024 x 768 pixels\r\n"
      "Colors:\tTrue Color (24 bit)\r\n"
      "Adapters:\tMatrox Millennium G400\r\n"
      "Monitors:\tPlug and Play Monitor\r\n"
      "[Operating System]\r\n"
      "Description:\tWindows 2000\r\n"
      "Platform:\tWindows NT\r\n"
      "Version:\t5.0\r\n"
      "Title:\tMicrosoft Windows 2000\r\n"
      "Serial:\t51873-OEM-0012345-67890\r\n"
      "Login Name:\toperator\r\n"
      "Register Name:\tLab Operator\r\n"
      "Company:\tAcme Instruments\r\n"
      "Active Time:\t2 Hours, 1 Minute, 7 Seconds.\r\n"
      "Boot Time:\t07:03:56\r\n"
      "Boot Date:\tSun, 13 December 2026\r\n"
      "Time Zone:\tW. Europe Standard Time\r\n"
      "Windows Path:\tC:\\WINNT\r\n"
      "System Path:\tC:\\WINNT\\system32\r\n"
      "Temp Path:\tC:\\TEMP\\\r\n"
      "DirectX:\t4.7\r\n"
      "CSD:\tService Pack 4\r\n"
      "Lock Keys:\tNUM\r\n"
      "[Devices]\r\n"
      "Keyboard:\tStandard 101/102-Key or Microsoft Natural PS/2 Keyboard\r\n"
      "Mouse:\tPS/2 Compatible Mouse\r\n"
      "Printers:\tHP LaserJet 4 on LPT1:\r\n"
      "Ports:\tCommunications Port (COM1)\r\n"
      "\tPrinter Port (LPT1)\r\n"
      "Wave In:\tSB Live! Wave In v5.0\r\n"
      "Wave Out:\tSB Live! Wave Out v5.0\r\n"
      "Midi In:\tUnAvailable?!\r\n"
      "Midi Out:\tSB Live! MIDI Synth v5.0\r\n"
      "Mixer:\tSB Live! Mixer v5.0\r\n"
      "Media:\tCreative SB Live!\r\n"
      "\tGame Port for Creative\r\n",
      FormatTextReport(SampleNtReport()));
}

TEST(FormatTextReport, BeforeAnyRunShowsEveryPlaceholderAndNoCheckedBox) {
  // A default-constructed Report has not been filled by a run. Its text fields, lists and box
  // groups must still each give a row with "-" as the value.
  const std::string text = FormatTextReport(Report());
  // The leading CRLF keeps the match to a whole row: without it "Login Name:\t-\r\n" would also
  // match "Name:\t-\r\n".
  EXPECT_NE(std::string::npos, text.find("\r\nName:\t-\r\n")) << text;
  EXPECT_NE(std::string::npos, text.find("\r\nDrives:\t-\r\n")) << text;
  // Features and Lock Keys are built from boxes, so with no box checked they show "-" rather than
  // an empty value.
  EXPECT_NE(std::string::npos, text.find("\r\nFeatures:\t-\r\n")) << text;
  EXPECT_NE(std::string::npos, text.find("\r\nLock Keys:\t-\r\n")) << text;
}

TEST(FormatTextReport, AnEmptyListGivesItsCaptionAndATab) {
  const std::string text = FormatTextReport(SampleWin98Report());
  // The Win98 sample has no printers. Its row ends right after the tab, and the Ports row follows
  // at once with no placeholder row in between.
  EXPECT_NE(std::string::npos, text.find("\r\nPrinters:\t\r\nPorts:\t")) << text;
  EXPECT_NE(std::string::npos, text.find("\r\nMedia:\t\r\n")) << text;
}

// A tab or line break inside a value (registry texts may hold them) would
// otherwise start what reads as a column or a row of its own.
TEST(FormatTextReport, TabsAndLineBreaksInsideAValueStayInItsRow) {
  Report report;
  // The value holds a CRLF and a tab, which are the two characters that would split it into a new
  // row or a new column.
  report.SetText(Field::Computer, "one\r\nFake:\tvalue");
  report.SetLines(Field::Drives, {"a\tb", "c\rd\ne"});
  report.SetBoxCaption(Field::FeatureAPIC, "P\tGE");
  report.SetChecked(Field::FeatureAPIC, true);
  const std::string text = FormatTextReport(report);
  // "one\r\nFake:\tvalue" becomes "one  Fake: value". CR and LF each turn into one space, so the
  // pair gives two spaces, and the tab gives one.
  EXPECT_NE(std::string::npos, text.find("\r\nName:\tone  Fake: value\r\n")) << text;
  // Each list entry is flattened on its own and keeps its own row: "a\tb" becomes "a b" and
  // "c\rd\ne" becomes "c d e".
  EXPECT_NE(std::string::npos, text.find("\r\nDrives:\ta b\r\n\tc d e\r\n")) << text;
  // A box caption goes through the same flattening, because the Features row joins captions into
  // one line.
  EXPECT_NE(std::string::npos, text.find("\r\nFeatures:\tP GE\r\n")) << text;
}

TEST(CheckedBoxesText, NamesTheCheckedBoxesOfTheGroupUnderTheirCurrentCaptions) {
  Report report;
  // The caption is set after the box is checked and still appears. This shows the caption is read
  // when the text is made.
  report.SetChecked(Field::FeatureAPIC, true);
  report.SetBoxCaption(Field::FeatureAPIC, "PGE");
  report.SetChecked(Field::FeatureFPU, true);
  report.SetChecked(Field::LockCaps, true);
  report.SetChecked(Field::LockInsert, true);
  // FPU was checked after APIC yet comes first, so the order follows the group's boxes and not the
  // order of checking. Lock boxes stay out of the Features text.
  EXPECT_EQ("FPU PGE", CheckedBoxesText(report, BoxGroup::Features));
  // The lock keys appear under their captions, for example LockInsert as "INS", and never under
  // their field names.
  EXPECT_EQ("CAPS INS", CheckedBoxesText(report, BoxGroup::LockKeys));
}

}  // namespace
}  // namespace corvane
