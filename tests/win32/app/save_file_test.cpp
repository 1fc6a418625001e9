// Writing a file all or nothing on real files: a new file, a replaced one,
// leftovers left alone, and refused writes that change nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/all_or_nothing.h"

namespace corvane {
namespace {

using Snapshot = std::map<std::string, std::string>;  // file name -> contents

// Reads the whole file in 4096-byte chunks until ReadFile reports zero bytes or fails. A file that
// cannot be opened gives the marker "<unreadable>", so a snapshot comparison shows it instead of
// stopping.
std::string ReadBytes(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<unreadable>";
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
    bytes.append(buffer, read);
  }
  CloseHandle(file);
  return bytes;
}

// CREATE_ALWAYS makes the file or truncates an existing one. ASSERT_NE inside a void helper
// returns only from this helper; the calling test goes on running.
void WriteBytes(const std::string& path, const std::string& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, file) << path;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

class SaveFileTest : public testing::Test {
 protected:
  // Each test gets a fresh folder under the temp path. CreateDirectoryA fails when the folder
  // already exists, so a folder left by an aborted run makes SetUp fail instead of letting a test
  // see old files.
  void SetUp() override {
    char temp[MAX_PATH];
    ASSERT_NE(0u, GetTempPathA(MAX_PATH, temp));
    folder = std::string(temp) + "corvane-save\\";
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << folder;
  }

  // The read-only attribute is cleared first because DeleteFileA refuses read-only files, and
  // RefusedWritesChangeNothing leaves one behind. Subfolders are removed with RemoveDirectoryA,
  // which works only on empty folders.
  void TearDown() override {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::string path = folder + found.cFileName;
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          RemoveDirectoryA(path.c_str());
        } else {
          DeleteFileA(path.c_str());
        }
      } while (FindNextFileA(search, &found));
      FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
  }

  // Every file and folder of the test folder, with the contents of the files.
  Snapshot Files() const {
    Snapshot files;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return files;
    do {
      const std::string name = found.cFileName;
      // A folder listing includes "." and ".." entries, which are not contents of the test folder.
      if (name == "." || name == "..") continue;
      files[name] = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                        ? "<folder>"
                        : ReadBytes(folder + name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return files;
  }

  std::string folder;  // with its closing backslash
};

// The snapshot must hold exactly one entry after each write, so a working file left beside the
// target also fails the test.
TEST_F(SaveFileTest, WritesANewFileThenReplacesItLeavingOnlyTheTarget) {
  const std::string target = folder + "pc report.txt";
  ASSERT_EQ(kNoError, WriteFileAllOrNothing(target, "first\r\n"));
  EXPECT_EQ((Snapshot{{"pc report.txt", "first\r\n"}}), Files());
  ASSERT_EQ(kNoError, WriteFileAllOrNothing(target, "second\r\nline\r\n"));
  EXPECT_EQ((Snapshot{{"pc report.txt", "second\r\nline\r\n"}}), Files());
}

// The current folder is restored before any expectation. Windows cannot remove a folder that is
// some process's current folder, so TearDown depends on this.
TEST_F(SaveFileTest, ARelativePathIsInTheCurrentFolder) {
  char previous[MAX_PATH];
  ASSERT_NE(0u, GetCurrentDirectoryA(MAX_PATH, previous));
  ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
  const SystemError error = WriteFileAllOrNothing("relative.txt", "text");
  SetCurrentDirectoryA(previous);
  EXPECT_EQ(kNoError, error);
  EXPECT_EQ((Snapshot{{"relative.txt", "text"}}), Files());
}

TEST_F(SaveFileTest, LeftoverWorkingFilesAreSkippedAndLeftAlone) {
  constexpr uint32_t kSeed = 7;
  const std::string target = folder + "report.txt";
  // This is the working file name for seed 7, the same seed passed to the write below. The file is
  // made beforehand so the write must skip it and leave it as it is.
  const std::string leftover = WorkingFileName(folder, kSeed);
  WriteBytes(target, "old");
  WriteBytes(leftover, "leftover");
  EXPECT_EQ(kNoError, WriteAllOrNothing(*MakeSystemFileStore(), target, folder, "new", kSeed));
  // Snapshot keys are names relative to the test folder, hence the prefix is cut off the
  // leftover's full path.
  EXPECT_EQ((Snapshot{{"report.txt", "new"}, {leftover.substr(folder.size()), "leftover"}}),
            Files());
}

TEST_F(SaveFileTest, RefusedWritesChangeNothing) {
  WriteBytes(folder + "locked.txt", "old");
  ASSERT_TRUE(SetFileAttributesA((folder + "locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(CreateDirectoryA((folder + "sub").c_str(), nullptr));
  // Each case must fail with its own Win32 error code. The last path is longer than MAX_PATH
  // because the file name alone holds MAX_PATH letters.
  const struct {
    const char* name;
    std::string path;
    SystemError expected;
  } kCases[] = {
      {"read-only target", folder + "locked.txt", ERROR_ACCESS_DENIED},
      {"a folder as target", folder + "sub", ERROR_ACCESS_DENIED},
      {"a path ending in a separator", folder + "sub\\", ERROR_INVALID_NAME},
      {"a folder that does not exist", folder + "missing\\report.txt", ERROR_PATH_NOT_FOUND},
      {"a path too long", folder + std::string(MAX_PATH, 'a') + ".txt",
       ERROR_FILENAME_EXCED_RANGE},
  };
  // A single snapshot is taken before any case runs. A case that leaves a working file, or that
  // touches the read-only file or the empty folder, fails its own comparison and every later one.
  const Snapshot before = Files();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, WriteFileAllOrNothing(c.path, "new"));
    EXPECT_EQ(before, Files());
  }
}

}  // namespace
}  // namespace corvane
