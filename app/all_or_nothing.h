#pragma once
// Writing a file all or nothing: the bytes go to a new file in the target's
// folder, which then takes the target's place. When any step fails the target
// is left as it was and nothing else is left behind.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace corvane {

// The system's error code of a failed step (the same numbers on every
// Windows); 0 is success.
using SystemError = uint32_t;
inline constexpr SystemError kNoError = 0;
inline constexpr SystemError kErrorAccessDenied = 5;
inline constexpr SystemError kErrorFileExists = 80;
inline constexpr SystemError kErrorPathTooLong = 206;

// A path the system's file calls take has fewer characters than this.
inline constexpr size_t kPathLimit = 260;

enum class PathKind { Missing, File, ReadOnlyFile, Folder };

struct CreateResult {
  bool nameTaken = false;  // a file of that name exists; it was not touched
  bool created = false;    // a file of ours now exists under the name, maybe partly written
  SystemError error = kNoError;
};

// The file operations the write is made of.
class FileStore {
 public:
  virtual ~FileStore() = default;
  // Missing also when the folder is missing or the path cannot be asked about.
  virtual PathKind Kind(const std::string& path) const = 0;
  // Creates the file only when the name is free, writes the bytes and flushes them.
  virtual CreateResult CreateNew(const std::string& path, const std::string& bytes) = 0;
  // Gives a file a new name in the same folder; fails when that name is in use.
  virtual SystemError Rename(const std::string& from, const std::string& to) = 0;
  // Whether Replace can put a file in another's place in one step.
  virtual bool ReplacesInOneStep() const = 0;
  virtual SystemError Replace(const std::string& from, const std::string& to) = 0;
  virtual SystemError Remove(const std::string& path) = 0;
};

// The name of a working file in a folder (given with its closing separator):
// short enough for an 8.3 folder, numbered so that a leftover is not reused.
std::string WorkingFileName(const std::string& folder, uint32_t number);

// Writes bytes to target (a file in folder) all or nothing. Working files are
// numbered from nameSeed on. A read-only target or a folder is refused as the
// system refuses them: access denied; a folder whose path leaves no room for a
// working file's name, as a path too long. Should the old contents, once set
// aside, not go back under the target's name, oldContentsIn (when given) names
// the file that holds them.
SystemError WriteAllOrNothing(FileStore& store, const std::string& target,
                              const std::string& folder, const std::string& bytes,
                              uint32_t nameSeed, std::string* oldContentsIn = nullptr);

// This machine's files.
std::unique_ptr<FileStore> MakeSystemFileStore();

// The write on this machine's files, for a path as the user gave it (relative
// to the current folder, or full).
SystemError WriteFileAllOrNothing(const std::string& path, const std::string& bytes,
                                  std::string* oldContentsIn = nullptr);

}  // namespace corvane
