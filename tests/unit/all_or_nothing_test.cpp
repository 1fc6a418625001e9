#include "app/all_or_nothing.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace corvane {
namespace {

enum class Op { Create, Rename, Replace, Remove };

struct Failure {
  Op op;
  int call;  // which call of that operation fails, from 0
  SystemError error;
  bool partlyWritten = false;  // Create: the file exists with part of the bytes
};

// Files by name and contents, as the system would keep them; chosen calls fail.
class FakeStore : public FileStore {
 public:
  std::map<std::string, std::string> files;
  std::set<std::string> readOnly;
  std::set<std::string> folders;
  bool oneStep = true;
  std::vector<Failure> failures;

  PathKind Kind(const std::string& path) const override {
    if (folders.count(path)) return PathKind::Folder;
    if (!files.count(path)) return PathKind::Missing;
    return readOnly.count(path) ? PathKind::ReadOnlyFile : PathKind::File;
  }

  CreateResult CreateNew(const std::string& path, const std::string& bytes) override {
    CreateResult result;
    if (const Failure* failure = Fails(Op::Create)) {
      result.error = failure->error;
      if (failure->partlyWritten) files[path] = bytes.substr(0, bytes.size() / 2);
      result.created = failure->partlyWritten;
      return result;
    }
    if (Exists(path)) {
      result.nameTaken = true;
      result.error = kErrorFileExists;
      return result;
    }
    files[path] = bytes;
    result.created = true;
    return result;
  }

  SystemError Rename(const std::string& from, const std::string& to) override {
    if (const Failure* failure = Fails(Op::Rename)) return failure->error;
    if (!files.count(from)) return 2;
    if (Exists(to)) return 183;
    Move(from, to);
    return kNoError;
  }

  bool ReplacesInOneStep() const override { return oneStep; }

  SystemError Replace(const std::string& from, const std::string& to) override {
    EXPECT_TRUE(oneStep) << "replaced in one step where the system cannot";
    if (const Failure* failure = Fails(Op::Replace)) return failure->error;
    if (!files.count(from)) return 2;
    Move(from, to);
    return kNoError;
  }

  SystemError Remove(const std::string& path) override {
    if (const Failure* failure = Fails(Op::Remove)) return failure->error;
    return files.erase(path) ? kNoError : 2;
  }

 private:
  bool Exists(const std::string& path) const { return files.count(path) || folders.count(path); }

  void Move(const std::string& from, const std::string& to) {
    files[to] = files[from];
    files.erase(from);
  }

  const Failure* Fails(Op op) {
    const int call = calls_[op]++;
    for (const Failure& failure : failures) {
      if (failure.op == op && failure.call == call) return &failure;
    }
    return nullptr;
  }

  std::map<Op, int> calls_;
};

constexpr char kFolder[] = "C:\\out\\";
constexpr char kTarget[] = "C:\\out\\pc report.txt";
constexpr char kReport[] = "Corvane report\r\n[BIOS]\r\n";
constexpr uint32_t kSeed = 0x10;

enum class Before { NoTarget, Target, ReadOnlyTarget, FolderTarget };

struct WriteCase {
  const char* name;
  Before before;
  bool oneStep;
  int staleWorkingFiles;  // leftovers under the first working names
  std::vector<Failure> failures;
  SystemError expected;
};

TEST(WriteAllOrNothing, TargetGetsTheBytesOrStaysAsItWasAndNothingIsLeftBehind) {
  const WriteCase kCases[] = {
      {"new file", Before::NoTarget, true, 0, {}, kNoError},
      {"one-step replace", Before::Target, true, 0, {}, kNoError},
      {"old file set aside, then removed", Before::Target, false, 0, {}, kNoError},
      {"working names in use are skipped", Before::Target, false, 3, {}, kNoError},
      {"every working name in use", Before::NoTarget, true, 16, {}, kErrorFileExists},
      {"read-only target", Before::ReadOnlyTarget, true, 0, {}, kErrorAccessDenied},
      {"read-only target, set-aside system", Before::ReadOnlyTarget, false, 0, {},
       kErrorAccessDenied},
      {"target is a folder", Before::FolderTarget, true, 0, {}, kErrorAccessDenied},
      {"folder missing", Before::NoTarget, true, 0, {{Op::Create, 0, 3}}, 3},
      {"disk full while writing", Before::Target, true, 0, {{Op::Create, 0, 112, true}}, 112},
      {"new file cannot take the name", Before::NoTarget, true, 0, {{Op::Rename, 0, 32}}, 32},
      {"one-step replace fails", Before::Target, true, 0, {{Op::Replace, 0, 32}}, 32},
      {"old file cannot be set aside", Before::Target, false, 0, {{Op::Rename, 0, 32}}, 32},
      {"new file cannot take the old one's place", Before::Target, false, 0,
       {{Op::Rename, 1, 5}}, 5},
  };
  for (const WriteCase& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeStore store;
    store.oneStep = c.oneStep;
    store.failures = c.failures;
    if (c.before == Before::Target || c.before == Before::ReadOnlyTarget) {
      store.files[kTarget] = "old report";
    }
    if (c.before == Before::ReadOnlyTarget) store.readOnly.insert(kTarget);
    if (c.before == Before::FolderTarget) store.folders.insert(kTarget);
    for (int i = 0; i < c.staleWorkingFiles; ++i) {
      store.files[WorkingFileName(kFolder, kSeed + static_cast<uint32_t>(i))] = "stale";
    }
    std::map<std::string, std::string> expected = store.files;
    if (c.expected == kNoError) expected[kTarget] = kReport;

    EXPECT_EQ(c.expected, WriteAllOrNothing(store, kTarget, kFolder, kReport, kSeed));
    EXPECT_EQ(expected, store.files);
  }
}

// The target's own path fits, but the working file beside it would not: the
// write says so before it touches anything.
TEST(WriteAllOrNothing, RefusesAFolderThatLeavesNoRoomForTheWorkingFile) {
  FakeStore store;
  const std::string folder = "C:\\" + std::string(kPathLimit - 15, 'f') + "\\";
  const std::string target = folder + "a.txt";
  ASSERT_LT(target.size(), kPathLimit);
  store.files[target] = "old report";
  const std::map<std::string, std::string> before = store.files;
  EXPECT_EQ(kErrorPathTooLong, WriteAllOrNothing(store, target, folder, kReport, kSeed));
  EXPECT_EQ(before, store.files);
  const std::string roomy(kPathLimit - 14, 'f');
  EXPECT_EQ(kNoError, WriteAllOrNothing(store, roomy + "a.txt", roomy, kReport, kSeed))
      << "a working name of 259 characters still fits";
}

// Without a one-step replace, the old file is set aside; should neither the
// new file nor the old one take the name again, the caller learns which file
// holds the old contents.
TEST(WriteAllOrNothing, NamesTheFileHoldingTheOldContentsWhenTheyCannotGoBack) {
  FakeStore store;
  store.oneStep = false;
  store.files[kTarget] = "old report";
  store.failures = {{Op::Rename, 1, 5}, {Op::Rename, 2, 32}};
  std::string oldContentsIn = "sentinel";
  EXPECT_EQ(5u, WriteAllOrNothing(store, kTarget, kFolder, kReport, kSeed, &oldContentsIn));
  ASSERT_NE("sentinel", oldContentsIn);
  EXPECT_EQ("old report", store.files[oldContentsIn]);
  EXPECT_EQ(0u, store.files.count(kTarget));

  FakeStore putBack;
  putBack.oneStep = false;
  putBack.files[kTarget] = "old report";
  putBack.failures = {{Op::Rename, 1, 5}};
  std::string untouched = "sentinel";
  EXPECT_EQ(5u, WriteAllOrNothing(putBack, kTarget, kFolder, kReport, kSeed, &untouched));
  EXPECT_EQ("sentinel", untouched) << "the old contents went back under the name";
  EXPECT_EQ("old report", putBack.files[kTarget]);
}

TEST(WorkingFileName, ShortNameInTheFolderNumberedInHex) {
  EXPECT_EQ("C:\\out\\~crv0010.tmp", WorkingFileName("C:\\out\\", 0x10));
  EXPECT_EQ("~crvBEEF.tmp", WorkingFileName("", 0xDEADBEEF));
}

}  // namespace
}  // namespace corvane
