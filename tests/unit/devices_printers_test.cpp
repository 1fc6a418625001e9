/*
 * Checks PrinterListLines and DefaultPrinterName. On the NT family (true) each printer gives one
 * line with its name. On the other family each port in its comma-separated port list gives a "name
 * on port" line. Only the first entry whose printer name exactly equals the default gets "
 * (Default)".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "probes/devices/printers.h"

namespace corvane {
namespace {

using Lines = std::vector<std::string>;

// The port text is empty here; the NT family ignores ports anyway.
const std::vector<PrinterInfo> kNtPrinters = {{"HP LaserJet", ""}, {"\\\\srv\\Canon", ""}};

TEST(PrinterListLines, NamesEachPrinterOnTheNtFamily) {
  EXPECT_EQ((Lines{"HP LaserJet (Default)", "\\\\srv\\Canon"}),
            PrinterListLines(kNtPrinters, true, "HP LaserJet"));
  EXPECT_EQ((Lines{"HP LaserJet", "\\\\srv\\Canon (Default)"}),
            PrinterListLines(kNtPrinters, true, "\\\\srv\\Canon"));
  // Ports are not shown on the NT family.
  EXPECT_EQ((Lines{"HP"}), PrinterListLines({{"HP", "LPT1:"}}, true, ""));
}

TEST(PrinterListLines, MarksNoEntryWithoutAMatchingDefault) {
  EXPECT_EQ((Lines{"HP LaserJet", "\\\\srv\\Canon"}), PrinterListLines(kNtPrinters, true, ""));
  EXPECT_EQ((Lines{"HP LaserJet", "\\\\srv\\Canon"}), PrinterListLines(kNtPrinters, true, "Epson"));
  EXPECT_EQ((Lines{"HP LaserJet", "\\\\srv\\Canon"}),
            PrinterListLines(kNtPrinters, true, "hp laserjet"));  // case-sensitive
}

TEST(PrinterListLines, MarksOnlyTheFirstOfTwoPrintersOfTheSameName) {
  EXPECT_EQ((Lines{"HP (Default)", "HP"}), PrinterListLines({{"HP", ""}, {"HP", ""}}, true, "HP"));
}

TEST(PrinterListLines, GivesOneEntryPerPortOnTheOtherFamily) {
  const std::vector<PrinterInfo> printers = {{"Epson", "LPT2:"}, {"HP", "LPT1:,  COM1:, FILE:"}};
  // Ports are split on commas and the blanks around them are trimmed. Only the default printer's
  // first port is marked.
  EXPECT_EQ((Lines{"Epson on LPT2:", "HP on LPT1: (Default)", "HP on COM1:", "HP on FILE:"}),
            PrinterListLines(printers, false, "HP"));
  EXPECT_EQ((Lines{"Epson on LPT2: (Default)", "HP on LPT1:", "HP on COM1:", "HP on FILE:"}),
            PrinterListLines(printers, false, "Epson"));
  EXPECT_EQ((Lines{"Epson on LPT2:", "HP on LPT1:", "HP on COM1:", "HP on FILE:"}),
            PrinterListLines(printers, false, ""));
}

TEST(PrinterListLines, GivesNoEntryForAPrinterWithoutAPortName) {
  // Empty pieces left by a trailing comma, blanks alone, or an empty port text give no line.
  EXPECT_EQ((Lines{"HP on LPT1:"}), PrinterListLines({{"HP", " LPT1:,"}}, false, ""));
  EXPECT_EQ(Lines{}, PrinterListLines({{"HP", ""}}, false, "HP"));
  EXPECT_EQ(Lines{}, PrinterListLines({{"HP", " , "}}, false, ""));
  EXPECT_EQ((Lines{"Epson on LPT1: (Default)"}),
            PrinterListLines({{"HP", ""}, {"Epson", "LPT1:"}}, false, "Epson"));
}

TEST(PrinterListLines, IsEmptyWithoutPrinters) {
  EXPECT_TRUE(PrinterListLines({}, true, "HP").empty());
  EXPECT_TRUE(PrinterListLines({}, false, "HP").empty());
}

TEST(DefaultPrinterName, IsTheDeviceEntryBeforeTheFirstComma) {
  // The default comes from a device entry of the form name,driver,port; only the text before the
  // first comma is kept, and a missing comma keeps it all.
  EXPECT_EQ("HP LaserJet", DefaultPrinterName("HP LaserJet,winspool,LPT1:"));
  EXPECT_EQ("HP LaserJet", DefaultPrinterName("HP LaserJet"));
  EXPECT_EQ("", DefaultPrinterName(",winspool,LPT1:"));
  EXPECT_EQ("", DefaultPrinterName(""));
}

}  // namespace
}  // namespace corvane
