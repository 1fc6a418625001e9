#pragma once
// The report page as plain text, as it is copied to the clipboard.

#include <string>
#include <vector>

#include "app/report_page.h"

namespace corvane {

// What the copied report reads of the page.
class ReportState {
 public:
  virtual ~ReportState() = default;
  // A label's text as one line, or a memo's lines.
  virtual std::vector<std::string> Lines(const char* field) const = 0;
  virtual bool Checked(const char* field) const = 0;
  // A check box's current caption (it may differ from the layout's).
  virtual std::string Caption(const char* field) const = 0;
};

// "Corvane report", then per section "[caption]" and its rows in reading
// order: caption TAB text; a memo's further lines as TAB line; a check box as
// caption TAB on/off. Every line ends in CR LF.
std::string FormatReport(const std::vector<ReportSection>& sections, const ReportState& state);

}  // namespace corvane
