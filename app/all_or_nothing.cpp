#include "app/all_or_nothing.h"

#include <cstdio>

namespace corvane {
namespace {

// Working names tried before giving up; more than stale leftovers ever need.
constexpr uint32_t kNameAttempts = 16;

// Creates the new file under the first free working name.
SystemError CreateWorkingFile(FileStore& store, const std::string& folder,
                              const std::string& bytes, uint32_t nameSeed,
                              std::string& working) {
  for (uint32_t attempt = 0; attempt < kNameAttempts; ++attempt) {
    working = WorkingFileName(folder, nameSeed + attempt);
    const CreateResult result = store.CreateNew(working, bytes);
    if (result.nameTaken) continue;
    if (result.error != kNoError && result.created) store.Remove(working);
    return result.error;
  }
  return kErrorFileExists;
}

std::string FreeWorkingName(const FileStore& store, const std::string& folder, uint32_t nameSeed) {
  for (uint32_t attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = WorkingFileName(folder, nameSeed + attempt);
    if (store.Kind(name) == PathKind::Missing) return name;
  }
  return std::string();
}

// Without a one-step replace: the old file moves aside, the new one takes its
// name, and only then is the old one removed. When the new one cannot take the
// name the old one is put back; should even that fail, the old contents stay
// in the file set aside, which oldContentsIn then names.
SystemError SwapIntoPlace(FileStore& store, const std::string& working, const std::string& target,
                          const std::string& folder, uint32_t nameSeed,
                          std::string* oldContentsIn) {
  const std::string aside = FreeWorkingName(store, folder, nameSeed);
  if (aside.empty()) return kErrorFileExists;
  SystemError error = store.Rename(target, aside);
  if (error != kNoError) return error;
  error = store.Rename(working, target);
  if (error != kNoError) {
    if (store.Rename(aside, target) != kNoError && oldContentsIn) *oldContentsIn = aside;
    return error;
  }
  store.Remove(aside);
  return kNoError;
}

}  // namespace

std::string WorkingFileName(const std::string& folder, uint32_t number) {
  char name[16];
  std::snprintf(name, sizeof name, "~crv%04X.tmp", static_cast<unsigned>(number & 0xFFFFu));
  return folder + name;
}

SystemError WriteAllOrNothing(FileStore& store, const std::string& target,
                              const std::string& folder, const std::string& bytes,
                              uint32_t nameSeed, std::string* oldContentsIn) {
  // Every working name is as long as the first.
  if (WorkingFileName(folder, nameSeed).size() >= kPathLimit) return kErrorPathTooLong;
  const PathKind kind = store.Kind(target);
  if (kind == PathKind::ReadOnlyFile || kind == PathKind::Folder) return kErrorAccessDenied;
  std::string working;
  SystemError error = CreateWorkingFile(store, folder, bytes, nameSeed, working);
  if (error != kNoError) return error;
  if (kind == PathKind::Missing) {
    error = store.Rename(working, target);
  } else if (store.ReplacesInOneStep()) {
    error = store.Replace(working, target);
  } else {
    error = SwapIntoPlace(store, working, target, folder, nameSeed + kNameAttempts, oldContentsIn);
  }
  if (error != kNoError) store.Remove(working);
  return error;
}

}  // namespace corvane
