/*
 * Keeps one Value per field in an array indexed by the field's index. Every accessor goes through
 * Of, which checks the field's kind against its description before handing out the slot, so asking
 * a Box field for its text throws instead of reading the wrong member. The constructor gives each
 * Text and Lines field the placeholder line and each Box its design caption; gauge and failed
 * sections start at zero. Equality compares the values, the gauge, the collection time and the
 * failed sections.
 */
#include "report/report.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace corvane {
namespace {

const char* KindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Text: return "text";
    case FieldKind::Lines: return "list";
    case FieldKind::Gauge: return "gauge";
    case FieldKind::Box: return "box";
  }
  // Reached only for a kind outside the enum; the names serve the error message alone.
  return "?";
}

}  // namespace

bool ReportTime::operator==(const ReportTime& other) const {
  return year == other.year && month == other.month && day == other.day && hour == other.hour &&
         minute == other.minute && second == other.second;
}

bool ReportFacts::operator==(const ReportFacts& other) const {
  auto sameDrive = [](const ReportDrive& a, const ReportDrive& b) {
    return a.letter == b.letter && a.kind == b.kind && a.label == b.label &&
           a.fileSystem == b.fileSystem && a.totalBytes == b.totalBytes &&
           a.freeBytes == b.freeBytes;
  };
  // The four-iterator form also requires equal counts; drives are compared in order, and clockMHz
  // exactly.
  return std::equal(drives.begin(), drives.end(), other.drives.begin(), other.drives.end(),
                    sameDrive) &&
         memoryTotalBytes == other.memoryTotalBytes &&
         memoryAvailableBytes == other.memoryAvailableBytes && clockMHz == other.clockMHz &&
         processorCount == other.processorCount && bootMoment == other.bootMoment &&
         screenWidth == other.screenWidth && screenHeight == other.screenHeight &&
         screenBitsPerPixel == other.screenBitsPerPixel;
}

std::string FormatReportTime(const ReportTime& time) {
  // In-range values need 19 characters plus the terminator; snprintf truncates a larger one
  // instead of writing past the buffer. A default ReportTime gives "0000-01-01 00:00:00".
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month,
                time.day, time.hour, time.minute, time.second);
  return text;
}

Report::Report() {
  for (const FieldInfo& info : FieldTable()) {
    Value& value = values_[Index(info.field)];
    // Text fields must start with exactly one line for Text's front(); Gauge fields get nothing
    // here.
    if (info.kind == FieldKind::Text || info.kind == FieldKind::Lines) value.lines = {kFieldPlaceholder};
    if (info.kind == FieldKind::Box) value.caption = info.caption;
  }
}

Report::Value& Report::Of(Field field, FieldKind kind) {
  // The cast only removes the const that as_const added, so both overloads share one kind check.
  return const_cast<Value&>(std::as_const(*this).Of(field, kind));
}

const Report::Value& Report::Of(Field field, FieldKind kind) const {
  const FieldInfo& info = Describe(field);
  if (info.kind != kind) {
    // For example "report field 7 is a box, not a text".
    throw std::logic_error(std::string("report field ") + std::to_string(Index(field)) +
                           " is a " + KindName(info.kind) + ", not a " + KindName(kind));
  }
  return values_[Index(field)];
}

const std::string& Report::Text(Field field) const {
  // front() relies on the constructor and SetText leaving exactly one line.
  return Of(field, FieldKind::Text).lines.front();
}

void Report::SetText(Field field, std::string text) {
  Of(field, FieldKind::Text).lines = {std::move(text)};
}

const std::vector<std::string>& Report::Lines(Field field) const {
  // The kind is checked first so that Of's check passes for a Text field too.
  if (Describe(field).kind == FieldKind::Text) return Of(field, FieldKind::Text).lines;
  return Of(field, FieldKind::Lines).lines;
}

void Report::SetLines(Field field, std::vector<std::string> lines) {
  Of(field, FieldKind::Lines).lines = std::move(lines);
}

bool Report::Checked(Field box) const { return Of(box, FieldKind::Box).checked; }

void Report::SetChecked(Field box, bool checked) { Of(box, FieldKind::Box).checked = checked; }

const std::string& Report::BoxCaption(Field box) const { return Of(box, FieldKind::Box).caption; }

void Report::SetBoxCaption(Field box, std::string caption) {
  Of(box, FieldKind::Box).caption = std::move(caption);
}

void Report::SetGaugePercent(int percent) {
  // Clamped: -5 becomes 0, 140 becomes 100.
  gaugePercent_ = percent < 0 ? 0 : percent > 100 ? 100 : percent;
}

bool Report::SectionFailed(RunSection section) const {
  return failed_.test(static_cast<size_t>(section));
}

void Report::SetSectionFailed(RunSection section, bool failed) {
  failed_.set(static_cast<size_t>(section), failed);
}

bool Report::operator==(const Report& other) const {
  return values_ == other.values_ && gaugePercent_ == other.gaugePercent_ &&
         collected == other.collected && failed_ == other.failed_;
}

}  // namespace corvane
