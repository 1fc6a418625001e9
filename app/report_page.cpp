/*
 * Holds the report page's layout as data: six sections, each given as a caption panel, a body
 * panel and rows of fields with their caption geometry, plus the separator bevels. The tables are
 * built once in function-local statics and handed out by reference. RowCaption picks the label
 * text for a row, giving the memory gauge the caption of the memory line drawn over it.
 */
#include "app/report_page.h"

namespace corvane {
namespace {

using F = Field;
// Short names for the two usual row heights, so the table lines stay readable.
constexpr int H = kFieldHeight;
constexpr int B = kCheckBoxHeight;

// A section reads as section, captionPanel, bodyPanel, captionTop, bodyTop, bodyHeight and rows. A
// row reads as field, widget, top, captionLeft, captionWidth, left, width and height. Each bodyTop
// is captionTop plus kSectionCaptionHeight: 0 gives 17, and 152 gives 169. Every caption label
// ends at x = 81, whether it starts at 8 with a width of 73, at 24 with 57, or at 16 with 65. Rows
// that share a top sit side by side, and check boxes have a captionWidth of 0 because they draw
// their own text.
std::vector<PageSection> BuildSections() {
  return {
      {Section::PersonalComputer, "PanelComputerCaption", "PanelComputer", 0, 17, 112,
       {
           {F::Computer, "LabelComputer", 16, 8, 73, 96, 273, H},
           {F::IPAddress, "LabelIP", 32, 8, 73, 96, 273, H},
           {F::Drives, "MemoDrives", 48, 8, 73, 96, 273, 33},
           {F::MemoryGauge, "GaugePhysical", 88, 8, 73, 96, 273, H},
           {F::Memory, "LabelPhysical", 89, 0, 0, 97, 271, 11},
       }},
      {Section::Bios, "PanelBIOSCaption", "PanelBIOS", 152, 169, 89,
       {
           {F::BiosName, "LabelBIOSName", 16, 8, 73, 96, 273, H},
           {F::BiosDate, "LabelBIOSDate", 32, 8, 73, 96, 273, H},
           {F::BiosCopyright, "LabelBIOSCopyright", 48, 8, 73, 96, 273, H},
           {F::BiosInfo, "LabelBIOSInfo", 64, 8, 73, 96, 273, H},
       }},
      {Section::Processor, "PanelCPUCaption", "PanelCPU", 280, 297, 124,
       {
           {F::ProcessorDescription, "LabelDescription", 16, 8, 73, 96, 193, H},
           {F::FeatureMMX, "CheckBoxMMX", 16, 0, 0, 312, 65, B},
           {F::ProcessorVendor, "LabelProducer", 32, 24, 57, 96, 193, H},
           {F::FeatureMMXPlus, "CheckBoxExtendedMMX", 32, 0, 0, 312, 65, B},
           {F::ProcessorSpeed, "LabelSpeed", 48, 24, 57, 96, 105, H},
           {F::Feature3DNow, "CheckBox3DNow", 48, 0, 0, 312, 65, B},
           {F::FeatureFPU, "CheckBoxFPU", 62, 0, 0, 224, 65, 19},
           {F::ProcessorCount, "LabelCPUs", 64, 24, 57, 96, 105, H},
           {F::Feature3DNowPlus, "CheckBoxExtended3DNow", 64, 0, 0, 312, 65, B},
           {F::FeatureRDTSC, "CheckBoxRDTSC", 78, 0, 0, 224, 65, 17},
           {F::ProcessorType, "LabelType", 80, 24, 57, 96, 105, H},
           {F::FeatureISSE, "CheckBoxSSE", 80, 0, 0, 312, 65, B},
           {F::FeatureAPIC, "CheckBoxAPIC", 94, 0, 0, 224, 57, 17},
           {F::ProcessorStepping, "LabelStepping", 96, 16, 65, 96, 105, H},
           {F::FeatureISSE2, "CheckBoxSSE2", 96, 0, 0, 312, 65, B},
       }},
      {Section::Video, "PanelVideoCaption", "PanelVideo", 440, 457, 89,
       {
           {F::Resolution, "LabelResolution", 16, 8, 73, 96, 281, H},
           {F::Colors, "LabelColor", 32, 8, 73, 96, 281, H},
           {F::Adapters, "MemoAdapter", 48, 8, 73, 96, 273, 17},
           {F::Monitors, "MemoMonitor", 64, 8, 73, 96, 273, 17},
       }},
      {Section::OperatingSystem, "PanelOSCaption", "PanelOS", 566, 583, 265,
       {
           {F::OSDescription, "LabelOS", 16, 8, 73, 96, 193, H},
           {F::LockNum, "CheckBoxNUM", 16, 0, 0, 312, 65, B},
           {F::OSPlatform, "LabelOSCategory", 32, 8, 73, 96, 89, H},
           {F::OSVersion, "LabelVersion", 32, 152, 73, 240, 49, H},
           {F::LockCaps, "CheckBoxCAPS", 32, 0, 0, 312, 65, B},
           {F::OSTitle, "LabelTitle", 48, 8, 73, 96, 193, H},
           {F::LockScroll, "CheckBoxSCROLL", 48, 0, 0, 312, 65, B},
           {F::OSSerial, "LabelSerial", 64, 8, 73, 96, 193, H},
           {F::LockInsert, "CheckBoxINS", 64, 0, 0, 312, 65, B},
           {F::LoginName, "LabelLogin", 80, 8, 73, 96, 281, H},
           {F::RegisteredName, "LabelName", 96, 8, 73, 96, 281, H},
           {F::Company, "LabelCompany", 112, 8, 73, 96, 281, H},
           {F::ActiveTime, "LabelTime", 128, 8, 73, 96, 281, H},
           {F::BootTime, "LabelBootTime", 144, 8, 73, 96, 73, H},
           {F::BootDate, "LabelBootDate", 144, 152, 73, 240, 137, H},
           {F::TimeZone, "LabelTimeZone", 160, 8, 73, 96, 281, H},
           {F::WindowsPath, "LabelWindows", 176, 8, 73, 96, 281, H},
           {F::SystemPath, "LabelSystem", 192, 8, 73, 96, 281, H},
           {F::TempPath, "LabelTemp", 208, 8, 73, 96, 281, H},
           {F::DirectX, "LabelX", 224, 8, 73, 96, 281, H},
           {F::ServicePack, "CSD", 240, 8, 73, 96, 281, H},
       }},
      {Section::Devices, "PanelDevicesCaption", "PanelDevices", 863, 880, 217,
       {
           {F::Keyboard, "LabelKeyboard", 16, 8, 73, 96, 273, H},
           {F::Mouse, "LabelMouse", 32, 8, 73, 96, 273, H},
           {F::Printers, "MemoPrinter", 48, 8, 73, 96, 273, 17},
           {F::Ports, "MemoPort", 64, 8, 73, 96, 273, 17},
           {F::WaveIn, "LabelWaveIn", 88, 8, 73, 96, 273, H},
           {F::WaveOut, "LabelWaveOut", 104, 8, 73, 96, 273, H},
           {F::MidiIn, "LabelMidiIn", 120, 8, 73, 96, 273, H},
           {F::MidiOut, "LabelMidiOut", 136, 8, 73, 96, 273, H},
           {F::Mixer, "LabelMix", 152, 8, 73, 96, 273, H},
           {F::Media, "MemoMedia", 176, 8, 73, 96, 273, 33},
       }},
  };
}

}  // namespace

const std::vector<PageSection>& PageSections() {
  // Built once, so references and the widget names in the rows stay valid for the program's whole
  // run.
  static const std::vector<PageSection> sections = BuildSections();
  return sections;
}

const std::vector<PageBevel>& PageBevels() {
  // Each bevel separates the columns it spans. The processor's right bevel at x = 296 runs from 8
  // to 113, down to the last check box row (96 + 17), and stands left of the check boxes at 312.
  // Its middle bevel at 208 stands between the text column ending at 201 (96 + 105) and the check
  // boxes at 224. The system's bevel runs from 8 to 81 (64 + 17).
  static const std::vector<PageBevel> bevels = {
      {Section::Processor, "BevelCPURight", 296, 8, 2, 105},
      {Section::Processor, "BevelCPUMiddle", 208, 56, 2, 57},
      {Section::OperatingSystem, "BevelOSRight", 296, 8, 2, 73},
  };
  return bevels;
}

const char* RowCaption(const PageRow& row) {
  // The memory line sits over the gauge with no caption of its own, so the gauge's label takes the
  // memory field's caption.
  if (row.field == Field::MemoryGauge) return Describe(Field::Memory).caption;
  return Describe(row.field).caption;
}

}  // namespace corvane
