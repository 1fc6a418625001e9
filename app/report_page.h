#pragma once
// The report page as data: its six sections and every row of them, with the
// caption label, the report field and their places. The window's layout
// builds the page from it, and the copied report walks it.

#include <vector>

namespace corvane {

enum class FieldKind { Label, Memo, CheckBox, Gauge };

struct ReportRow {
  int top;               // within the section's body
  const char* caption;   // the caption label's text; nullptr for a row without one
  int captionLeft;
  int captionWidth;
  FieldKind kind;
  const char* field;     // the component's name
  const char* text;      // a check box's caption; for the gauge, the label drawn over it
  int left;
  int width;
  int height;
};

struct ReportSection {
  const char* caption;
  const char* captionPanel;  // component names of the two panels
  const char* bodyPanel;
  int captionTop;
  int bodyTop;
  int bodyHeight;
  std::vector<ReportRow> rows;
};

// A vertical separator line in a section's body.
struct ReportBevel {
  const char* section;
  const char* name;
  int left, top, width, height;
};

const std::vector<ReportSection>& ReportSections();
const std::vector<ReportBevel>& ReportBevels();

// Geometry shared by all sections.
inline constexpr int kSectionLeft = 4;
inline constexpr int kSectionWidth = 381;
inline constexpr int kSectionCaptionHeight = 17;
inline constexpr int kFieldHeight = 13;
inline constexpr int kCheckBoxHeight = 17;

// The report's rows in reading order: top to bottom, and left to right at equal top.
std::vector<const ReportRow*> RowsInReadingOrder(const ReportSection& section);

}  // namespace corvane
