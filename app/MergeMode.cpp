#include "app/MergeMode.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/all_or_nothing.h"
#include "app/command_line.h"
#include "app/save_texts.h"
#include "app/script_output.h"
#include "report/merge.h"

namespace corvane {
namespace {

constexpr DWORD kPathCapacity = MAX_PATH;

// A full path, split into its folder (with the closing separator) and its name.
struct FullPath {
  std::string folder;
  std::string name;  // empty for a folder
};

std::optional<FullPath> Full(const std::string& path) {
  char full[kPathCapacity];
  char* namePart = nullptr;
  const DWORD length = GetFullPathNameA(path.c_str(), kPathCapacity, full, &namePart);
  if (length == 0 || length >= kPathCapacity) return std::nullopt;
  if (!namePart) namePart = full + length;
  return FullPath{std::string(full, namePart), std::string(namePart, full + length)};
}

// The path of a folder's files: "C:\inventory" gives "C:\inventory\", and "C:"
// (the drive's current folder) "C:.\".
std::string AsFolder(std::string path) {
  const char last = path.empty() ? ':' : path.back();
  if (last == ':') path += '.';
  if (last != '\\' && last != '/') path += '\\';
  return path;
}

bool SameName(const std::string& a, const char* b) { return lstrcmpiA(a.c_str(), b) == 0; }

// The table to write, when it lies in the merged folder: a file found there
// is the table under either of its names.
class TableInFolder {
 public:
  TableInFolder(const FullPath& folder, const std::optional<FullPath>& table)
      : here_(table && SameName(folder.folder, table->folder.c_str())),
        name_(table ? table->name : std::string()) {}

  bool Is(const WIN32_FIND_DATAA& found) const {
    return here_ && (SameName(name_, found.cFileName) || SameName(name_, found.cAlternateFileName));
  }

 private:
  bool here_;
  std::string name_;
};

// A file or search handle, closed by `Close` when it goes.
template <BOOL(WINAPI* Close)(HANDLE)>
class ScopedHandle {
 public:
  explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
  ~ScopedHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) Close(handle_);
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};
using FindHandle = ScopedHandle<FindClose>;
using FileHandle = ScopedHandle<CloseHandle>;

// The names of the folder's report tables, sorted, so that the merged table
// does not depend on the order in which the file system lists them.
SystemError ListTables(const FullPath& folder, const TableInFolder& table,
                       std::vector<std::string>& names) {
  WIN32_FIND_DATAA found;
  FindHandle search(FindFirstFileA((folder.folder + "*.csv").c_str(), &found));
  if (search.get() == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_NO_MORE_FILES ? kNoError : error;
  }
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    if (!HasCsvExtension(found.cFileName) || table.Is(found)) continue;
    names.push_back(found.cFileName);
  } while (FindNextFileA(search.get(), &found));
  const DWORD error = GetLastError();
  if (error != ERROR_NO_MORE_FILES) return error;
  std::sort(names.begin(), names.end());
  return kNoError;
}

// A search in a folder that is not there, or that is a file.
bool NamesNoFolder(SystemError error) {
  return error == ERROR_PATH_NOT_FOUND || error == ERROR_DIRECTORY || error == ERROR_INVALID_NAME;
}

// Reads a whole file into `text`, whose room is kept from file to file.
std::optional<SkipReason> ReadTable(const std::string& path, std::string& text,
                                    SystemError& error) {
  FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) {
    error = GetLastError();
    return SkipReason::Unreadable;
  }
  DWORD high = 0;
  SetLastError(kNoError);
  const DWORD size = GetFileSize(file.get(), &high);
  if (size == INVALID_FILE_SIZE && (error = GetLastError()) != kNoError) {
    return SkipReason::Unreadable;
  }
  if (high != 0 || size > kLargestReportTable) return SkipReason::TooLarge;
  text.resize(size);
  DWORD read = 0;
  if (size > 0 && !ReadFile(file.get(), &text[0], size, &read, nullptr)) {
    error = GetLastError();
    return SkipReason::Unreadable;
  }
  text.resize(read);
  return std::nullopt;
}

void TellSkipped(const std::string& name, SkipReason reason, SystemError error) {
  std::string line = "skipped " + name + ": " + SkipReasonText(reason);
  if (reason == SkipReason::Unreadable) line += ": " + SystemErrorReason(error);
  TellScript(line);
}

int Merge(const std::string& folderPath, const std::string& tablePath) {
  // The search itself says whether the folder is there and can be read.
  const std::optional<FullPath> folder = Full(AsFolder(folderPath));
  std::vector<std::string> names;
  const SystemError listed =
      folder ? ListTables(*folder, TableInFolder(*folder, Full(tablePath)), names)
             : static_cast<SystemError>(ERROR_FILENAME_EXCED_RANGE);
  if (NamesNoFolder(listed)) {
    TellScript("no folder " + folderPath);
    return kExitBadArguments;
  }
  if (listed != kNoError) {
    TellScript("could not read the folder " + folderPath + ": " + SystemErrorReason(listed));
    return kExitReportNotWritten;
  }

  TableMerge merge;
  bool skipped = false;
  std::string text;
  for (const std::string& name : names) {
    SystemError error = kNoError;
    std::optional<SkipReason> reason = ReadTable(folder->folder + name, text, error);
    if (!reason) reason = merge.Add(name, text);
    if (reason) {
      TellSkipped(name, *reason, error);
      skipped = true;
    }
  }
  std::string().swap(text);

  if (!WriteFileTellingScript(tablePath, merge.TakeTable())) return kExitReportNotWritten;
  return skipped ? kExitSomeFilesSkipped : kExitReportWritten;
}

}  // namespace

int RunMergeMode(const std::string& folder, const std::string& table) {
  return RunForScript("merge the reports", [&] { return Merge(folder, table); });
}

}  // namespace corvane
