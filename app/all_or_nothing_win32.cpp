/*
 * Puts the all-or-nothing write onto Win32 file calls. Win32FileStore answers Kind from the path's
 * attributes, creates working files with CREATE_NEW, then writes and flushes them, and renames,
 * replaces and removes through MoveFileA, MoveFileExA and DeleteFileA. MakeSystemFileStore decides
 * from the version record whether the one-step replace is offered. WriteFileAllOrNothing makes the
 * user's path full, splits off its folder, seeds the working-file numbers and hands everything to
 * WriteAllOrNothing with a new store.
 */
#include <windows.h>

#include "app/all_or_nothing.h"
#include "probes/os/version.h"

namespace corvane {
namespace {

constexpr DWORD kPathCapacity = MAX_PATH;
// Ties the header's kPathLimit to MAX_PATH, so the buffer in WriteFileAllOrNothing and the limit
// WriteAllOrNothing works to stay the same size.
static_assert(kPathCapacity == kPathLimit, "the write's limit is the system's");

// The bytes go out in one WriteFile call and are then flushed, so success means they have left the
// system's cache and not merely entered it.
SystemError WriteAndFlush(HANDLE file, const std::string& bytes) {
  DWORD written = 0;
  if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
    return GetLastError();
  }
  // A file system may write less without saying why; only a full disk does that.
  if (written != bytes.size()) return ERROR_DISK_FULL;
  if (!FlushFileBuffers(file)) return GetLastError();
  return kNoError;
}

// Turns a Win32 BOOL into this code's SystemError form: 0 on success, otherwise the last error,
// read before any other call can overwrite it.
SystemError Succeeded(BOOL ok) { return ok ? kNoError : GetLastError(); }

class Win32FileStore : public FileStore {
 public:
  // The Windows 95 family has no one-step replace (MoveFileEx is a stub there).
  explicit Win32FileStore(bool ntFamily) : ntFamily_(ntFamily) {}

  // A missing file, a missing folder and an unreadable path all give INVALID_FILE_ATTRIBUTES and
  // so all read as Missing. The folder bit is tested before the read-only bit, so a read-only
  // folder still reads as Folder.
  PathKind Kind(const std::string& path) const override {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return PathKind::Folder;
    if (attributes & FILE_ATTRIBUTE_READONLY) return PathKind::ReadOnlyFile;
    return PathKind::File;
  }

  CreateResult CreateNew(const std::string& path, const std::string& bytes) override {
    CreateResult result;
    // CREATE_NEW fails on an existing name instead of opening it, which is what leaves an existing
    // file untouched; share mode 0 keeps other openers out while the bytes go in.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      result.error = GetLastError();
      result.nameTaken = result.error == ERROR_FILE_EXISTS || result.error == ERROR_ALREADY_EXISTS;
      return result;
    }
    // Set as soon as the handle exists, before any byte is written, so a write that then fails
    // still reports a file under the name.
    result.created = true;
    result.error = WriteAndFlush(file, bytes);
    // The handle is closed even after a failed write; a failed close is reported only when the
    // write succeeded, so the first error is the one returned.
    const SystemError closed = Succeeded(CloseHandle(file));
    if (result.error == kNoError) result.error = closed;
    return result;
  }

  SystemError Rename(const std::string& from, const std::string& to) override {
    // Without flags, MoveFileA refuses a destination that exists, which gives Rename its rule of
    // failing on a name in use.
    return Succeeded(MoveFileA(from.c_str(), to.c_str()));
  }

  bool ReplacesInOneStep() const override { return ntFamily_; }

  SystemError Replace(const std::string& from, const std::string& to) override {
    // MOVEFILE_REPLACE_EXISTING overwrites the target in the one call; MOVEFILE_WRITE_THROUGH
    // makes the call return only once the move has been flushed to disk.
    return Succeeded(
        MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
  }

  SystemError Remove(const std::string& path) override {
    return Succeeded(DeleteFileA(path.c_str()));
  }

 private:
  bool ntFamily_;
};

}  // namespace

std::unique_ptr<FileStore> MakeSystemFileStore() {
  return std::make_unique<Win32FileStore>(ReadVersionRecord().IsNtFamily());
}

SystemError WriteFileAllOrNothing(const std::string& path, const std::string& bytes,
                                  std::string* oldContentsIn) {
  char full[kPathCapacity];
  char* namePart = nullptr;
  // On success GetFullPathNameA returns the length without the terminator. When the buffer is too
  // small it returns the size needed with the terminator, which is at least kPathCapacity. A
  // 300-character full path gives 301 and so kErrorPathTooLong.
  const DWORD length = GetFullPathNameA(path.c_str(), kPathCapacity, full, &namePart);
  if (length == 0) return GetLastError();
  if (length >= kPathCapacity) return kErrorPathTooLong;
  // A path that ends in a separator names a folder, not a file.
  if (!namePart || *namePart == '\0') return ERROR_INVALID_NAME;
  const std::string target(full, length);
  // The folder runs up to the name part and keeps its closing separator: "C:\data\out.txt" gives
  // the folder "C:\data\" and the name part "out.txt".
  const std::string folder(full, static_cast<size_t>(namePart - full));
  // Mixes the tick count with the process id, so two processes started on the same tick begin
  // their working-file numbers at different points.
  const uint32_t nameSeed = GetTickCount() ^ GetCurrentProcessId();
  // The store returned here is a temporary and lives to the end of the full expression, which
  // covers the whole write.
  return WriteAllOrNothing(*MakeSystemFileStore(), target, folder, bytes, nameSeed,
                           oldContentsIn);
}

}  // namespace corvane
