#pragma once
// The report page's layout: its six sections, each a caption panel above a
// body, and in each body one row per report field with its caption label.
// The page view builds its controls from this table and nothing else.

#include <vector>

#include "report/field.h"

namespace corvane {

struct PageRow {
  Field field;
  const char* widget;  // the control's name
  int top;             // within the section's body
  int captionLeft;
  int captionWidth;    // 0: the row has no caption label
  int left;
  int width;
  int height;
};

struct PageSection {
  Section section;
  const char* captionPanel;  // the two panels' names
  const char* bodyPanel;
  int captionTop;
  int bodyTop;
  int bodyHeight;
  std::vector<PageRow> rows;
};

// A vertical separator line in a section's body.
struct PageBevel {
  Section section;
  const char* name;
  int left, top, width, height;
};

const std::vector<PageSection>& PageSections();
const std::vector<PageBevel>& PageBevels();

// The text of a row's caption label: its field's caption; the gauge's label
// names the memory line drawn over it.
const char* RowCaption(const PageRow& row);

// Geometry shared by all sections.
inline constexpr int kSectionLeft = 4;
inline constexpr int kSectionWidth = 381;
inline constexpr int kSectionCaptionHeight = 17;
inline constexpr int kFieldHeight = 13;
inline constexpr int kCheckBoxHeight = 17;

}  // namespace corvane
