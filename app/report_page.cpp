#include "app/report_page.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr FieldKind L = FieldKind::Label;
constexpr FieldKind M = FieldKind::Memo;
constexpr FieldKind C = FieldKind::CheckBox;
constexpr FieldKind G = FieldKind::Gauge;
constexpr int H = kFieldHeight;
constexpr int B = kCheckBoxHeight;

std::vector<ReportSection> BuildSections() {
  return {
      {"Personal Computer", "PanelComputerCaption", "PanelComputer", 0, 17, 112,
       {
           {16, "Name:", 8, 73, L, "LabelComputer", nullptr, 96, 273, H},
           {32, "IP Address:", 8, 73, L, "LabelIP", nullptr, 96, 273, H},
           {48, "Drives:", 8, 73, M, "MemoDrives", nullptr, 96, 273, 33},
           {88, "Memory:", 8, 73, G, "GaugePhysical", "LabelPhysical", 96, 273, H},
           {89, nullptr, 0, 0, L, "LabelPhysical", nullptr, 97, 271, 11},
       }},
      {"BIOS", "PanelBIOSCaption", "PanelBIOS", 152, 169, 89,
       {
           {16, "Description:", 8, 73, L, "LabelBIOSName", nullptr, 96, 273, H},
           {32, "Date:", 8, 73, L, "LabelBIOSDate", nullptr, 96, 273, H},
           {48, "Copyright:", 8, 73, L, "LabelBIOSCopyright", nullptr, 96, 273, H},
           {64, "Extended Info:", 8, 73, L, "LabelBIOSInfo", nullptr, 96, 273, H},
       }},
      {"Central Processing Unit", "PanelCPUCaption", "PanelCPU", 280, 297, 124,
       {
           {16, "Description:", 8, 73, L, "LabelDescription", nullptr, 96, 193, H},
           {16, nullptr, 0, 0, C, "CheckBoxMMX", "MMX", 312, 65, B},
           {32, "Vendor:", 24, 57, L, "LabelProducer", nullptr, 96, 193, H},
           {32, nullptr, 0, 0, C, "CheckBoxExtendedMMX", "MMX+", 312, 65, B},
           {48, "Speed:", 24, 57, L, "LabelSpeed", nullptr, 96, 105, H},
           {48, nullptr, 0, 0, C, "CheckBox3DNow", "3DNow!", 312, 65, B},
           {62, nullptr, 0, 0, C, "CheckBoxFPU", "FPU", 224, 65, 19},
           {64, "Count:", 24, 57, L, "LabelCPUs", nullptr, 96, 105, H},
           {64, nullptr, 0, 0, C, "CheckBoxExtended3DNow", "3DNow!+", 312, 65, B},
           {78, nullptr, 0, 0, C, "CheckBoxRDTSC", "RDTSC", 224, 65, 17},
           {80, "Type:", 24, 57, L, "LabelType", nullptr, 96, 105, H},
           {80, nullptr, 0, 0, C, "CheckBoxSSE", "iSSE", 312, 65, B},
           {94, nullptr, 0, 0, C, "CheckBoxAPIC", "APIC", 224, 57, 17},
           {96, "Stepping:", 16, 65, L, "LabelStepping", nullptr, 96, 105, H},
           {96, nullptr, 0, 0, C, "CheckBoxSSE2", "iSSE-2", 312, 65, B},
       }},
      {"Video", "PanelVideoCaption", "PanelVideo", 440, 457, 89,
       {
           {16, "Resolution:", 8, 73, L, "LabelResolution", nullptr, 96, 281, H},
           {32, "Colors:", 8, 73, L, "LabelColor", nullptr, 96, 281, H},
           {48, "Adapters:", 8, 73, M, "MemoAdapter", nullptr, 96, 273, 17},
           {64, "Monitors:", 8, 73, M, "MemoMonitor", nullptr, 96, 273, 17},
       }},
      {"Operating System", "PanelOSCaption", "PanelOS", 566, 583, 265,
       {
           {16, "Description:", 8, 73, L, "LabelOS", nullptr, 96, 193, H},
           {16, nullptr, 0, 0, C, "CheckBoxNUM", "NUM", 312, 65, B},
           {32, "Platform:", 8, 73, L, "LabelOSCategory", nullptr, 96, 89, H},
           {32, "Version:", 152, 73, L, "LabelVersion", nullptr, 240, 49, H},
           {32, nullptr, 0, 0, C, "CheckBoxCAPS", "CAPS", 312, 65, B},
           {48, "Title:", 8, 73, L, "LabelTitle", nullptr, 96, 193, H},
           {48, nullptr, 0, 0, C, "CheckBoxSCROLL", "SCROLL", 312, 65, B},
           {64, "Serial:", 8, 73, L, "LabelSerial", nullptr, 96, 193, H},
           {64, nullptr, 0, 0, C, "CheckBoxINS", "INS", 312, 65, B},
           {80, "Login Name:", 8, 73, L, "LabelLogin", nullptr, 96, 281, H},
           {96, "Register Name:", 8, 73, L, "LabelName", nullptr, 96, 281, H},
           {112, "Company:", 8, 73, L, "LabelCompany", nullptr, 96, 281, H},
           {128, "Active Time:", 8, 73, L, "LabelTime", nullptr, 96, 281, H},
           {144, "Boot Time:", 8, 73, L, "LabelBootTime", nullptr, 96, 73, H},
           {144, "Boot Date:", 152, 73, L, "LabelBootDate", nullptr, 240, 137, H},
           {160, "Time Zone:", 8, 73, L, "LabelTimeZone", nullptr, 96, 281, H},
           {176, "Windows Path:", 8, 73, L, "LabelWindows", nullptr, 96, 281, H},
           {192, "System Path:", 8, 73, L, "LabelSystem", nullptr, 96, 281, H},
           {208, "Temp Path:", 8, 73, L, "LabelTemp", nullptr, 96, 281, H},
           {224, "DirectX:", 8, 73, L, "LabelX", nullptr, 96, 281, H},
           {240, "CSD:", 8, 73, L, "CSD", nullptr, 96, 281, H},
       }},
      {"Devices", "PanelDevicesCaption", "PanelDevices", 863, 880, 217,
       {
           {16, "Keyboard:", 8, 73, L, "LabelKeyboard", nullptr, 96, 273, H},
           {32, "Mouse:", 8, 73, L, "LabelMouse", nullptr, 96, 273, H},
           {48, "Printers:", 8, 73, M, "MemoPrinter", nullptr, 96, 273, 17},
           {64, "Ports:", 8, 73, M, "MemoPort", nullptr, 96, 273, 17},
           {88, "Wave In:", 8, 73, L, "LabelWaveIn", nullptr, 96, 273, H},
           {104, "Wave Out:", 8, 73, L, "LabelWaveOut", nullptr, 96, 273, H},
           {120, "Midi In:", 8, 73, L, "LabelMidiIn", nullptr, 96, 273, H},
           {136, "Midi Out:", 8, 73, L, "LabelMidiOut", nullptr, 96, 273, H},
           {152, "Mixer:", 8, 73, L, "LabelMix", nullptr, 96, 273, H},
           {176, "Media:", 8, 73, M, "MemoMedia", nullptr, 96, 273, 33},
       }},
  };
}

}  // namespace

const std::vector<ReportSection>& ReportSections() {
  static const std::vector<ReportSection> sections = BuildSections();
  return sections;
}

const std::vector<ReportBevel>& ReportBevels() {
  static const std::vector<ReportBevel> bevels = {
      {"PanelCPU", "BevelCPURight", 296, 8, 2, 105},
      {"PanelCPU", "BevelCPUMiddle", 208, 56, 2, 57},
      {"PanelOS", "BevelOSRight", 296, 8, 2, 73},
  };
  return bevels;
}

std::vector<const ReportRow*> RowsInReadingOrder(const ReportSection& section) {
  std::vector<const ReportRow*> rows;
  for (const ReportRow& row : section.rows) rows.push_back(&row);
  auto leftOf = [](const ReportRow* row) { return row->caption ? row->captionLeft : row->left; };
  std::stable_sort(rows.begin(), rows.end(), [&](const ReportRow* a, const ReportRow* b) {
    return a->top != b->top ? a->top < b->top : leftOf(a) < leftOf(b);
  });
  return rows;
}

}  // namespace corvane
