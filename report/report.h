#pragma once
// A report of one machine: the value a collection run fills and every output
// (the page, the copied and saved text, the report files) reads.

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "report/field.h"
#include "report/run_section.h"

namespace corvane {

// The program's version, as its title strip and its report files name it.
inline constexpr const char kProgramVersion[] = "0.99";

// A local date and time to the second.
struct ReportTime {
  int year = 0;  // 0 while no run has happened
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const ReportTime& other) const;
  bool operator!=(const ReportTime& other) const { return !(*this == other); }
};

// "2026-12-13 10:41:33"
std::string FormatReportTime(const ReportTime& time);

// One drive as the drive probe found it.
struct ReportDrive {
  char letter = 'C';
  std::string kind;        // as the drive list names it: "HARD DISC", "COMPACT DISC", ...
  std::string label;       // empty when the volume has none or did not answer
  std::string fileSystem;  // the same
  int64_t totalBytes = -1;  // -1 when the volume did not answer the size query
  int64_t freeBytes = -1;
};

// What the run measured beyond the page's texts, as numbers, for the report
// files that want numbers. Each is unknown (empty, 0 or nothing) until a run
// has measured it.
struct ReportFacts {
  std::vector<ReportDrive> drives;
  uint64_t memoryTotalBytes = 0;
  uint64_t memoryAvailableBytes = 0;
  double clockMHz = 0;          // the measured clock rate; 0 when it could not be measured
  uint32_t processorCount = 0;
  std::optional<ReportTime> bootMoment;  // local time
  int screenWidth = 0;
  int screenHeight = 0;
  int screenBitsPerPixel = 0;

  bool operator==(const ReportFacts& other) const;
};

class Report {
 public:
  // The page before any run: every text and list "-", the gauge at 0, the
  // boxes unchecked under their design captions.
  Report();

  // A Text field's line. Asking a field of another kind for it is a
  // programming error (std::logic_error), as for every accessor below.
  const std::string& Text(Field field) const;
  void SetText(Field field, std::string text);

  // A Lines field's lines, or a Text field's one line.
  const std::vector<std::string>& Lines(Field field) const;
  void SetLines(Field field, std::vector<std::string> lines);

  bool Checked(Field box) const;
  void SetChecked(Field box, bool checked);
  const std::string& BoxCaption(Field box) const;
  void SetBoxCaption(Field box, std::string caption);

  int GaugePercent() const { return gaugePercent_; }
  void SetGaugePercent(int percent);

  // When the newest run started, in local time.
  ReportTime collected;
  ReportFacts facts;

  bool SectionFailed(RunSection section) const;
  void SetSectionFailed(RunSection section, bool failed);
  bool AnySectionFailed() const { return failed_.any(); }

  bool operator==(const Report& other) const;
  bool operator!=(const Report& other) const { return !(*this == other); }

 private:
  struct Value {
    std::vector<std::string> lines;  // Text: exactly one
    bool checked = false;            // Box
    std::string caption;             // Box

    bool operator==(const Value& other) const {
      return lines == other.lines && checked == other.checked && caption == other.caption;
    }
  };

  Value& Of(Field field, FieldKind kind);
  const Value& Of(Field field, FieldKind kind) const;

  std::array<Value, kFieldCount> values_;
  int gaugePercent_ = 0;
  std::bitset<kRunSectionCount> failed_;
};

}  // namespace corvane
