// Files of a shared folder as "/merge" reads them: any bytes, often beginning
// as a report table does. The reader reads back what is written of what it
// read, and the merge takes a table only as one whole row under its header.
#include <fuzzer/FuzzedDataProvider.h>

#include "report/csv_reader.h"
#include "report/csv_report.h"
#include "report/merge.h"
#include "tests/fuzz/fuzz_check.h"

using namespace corvane;

namespace {

// The beginning of a report table, cut anywhere, or nothing.
std::string TableStart(FuzzedDataProvider& input) {
  static const std::string kTable = [] {
    std::string text;
    AppendCsvRecord(text, CsvReportColumns());
    AppendCsvRecord(text, CsvReportCells(Report()));
    return text;
  }();
  if (input.ConsumeBool()) return std::string();
  return kTable.substr(0, input.ConsumeIntegralInRange<size_t>(0, kTable.size()));
}

void ReadsBackWhatItWrites(const std::string& text) {
  const std::optional<std::vector<CsvRecord>> records = ParseCsv(text);
  if (!records) return;
  std::string written;
  for (const CsvRecord& record : *records) {
    FUZZ_CHECK(!record.empty());
    for (size_t i = 0; i < record.size(); ++i) written += (i ? "," : "") + CsvCell(record[i]);
    written += kCsvLineEnd;
  }
  const std::optional<std::vector<CsvRecord>> again = ParseCsv(written);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(*again == *records);
}

void MergesOnlyWholeRows(const std::string& text) {
  TableMerge merge;
  const bool taken = !merge.Add("x.csv", text).has_value();
  FUZZ_CHECK(merge.RowCount() == (taken ? 1u : 0u));
  const std::optional<std::vector<CsvRecord>> table = ParseCsv(merge.TakeTable());
  FUZZ_CHECK(table.has_value());
  FUZZ_CHECK(table->size() == (taken ? 2u : 1u));
  for (const CsvRecord& record : *table) FUZZ_CHECK(record.size() == table->front().size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string text = TableStart(input) + input.ConsumeRemainingBytesAsString();
  ReadsBackWhatItWrites(text);
  MergesOnlyWholeRows(text);
  return 0;
}
