// Ctrl+S: the report as plain text, saved where the user chooses.
#include <windows.h>
#include <commdlg.h>

#include <cstring>

#include "app/SysForm.h"
#include "app/all_or_nothing.h"
#include "app/save_texts.h"
#include "system/late_bound.h"

namespace corvane {
namespace {

constexpr DWORD kFileNameCapacity = MAX_PATH;
constexpr DWORD kComputerNameCapacity = 256;  // more than any computer name needs
// Pairs of description and pattern, each ending in a zero; a second zero ends the list.
constexpr char kTextFilesFilter[] = "Text files (*.txt)\0*.txt\0";

std::string ComputerName() {
  char name[kComputerNameCapacity] = {};
  DWORD length = kComputerNameCapacity - 1;
  if (!GetComputerNameA(name, &length)) return std::string();
  return std::string(name, length);
}

// What the Save As dialog gave: a path, nothing when the user cancelled, or
// why it could not give one.
struct SaveAnswer {
  std::string path;
  std::string failure;
};

// The system's Save As dialog.
SaveAnswer AskSavePath(HWND owner, const std::string& suggestedName) {
  char path[kFileNameCapacity] = {};
  lstrcpynA(path, suggestedName.c_str(), kFileNameCapacity);
  OPENFILENAMEA dialog;
  std::memset(&dialog, 0, sizeof dialog);
  // The record as the dialogs of Windows 95 and NT 4 know it; later ones accept it too.
  dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = kTextFilesFilter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path;
  dialog.nMaxFile = kFileNameCapacity;
  dialog.lpstrDefExt = "txt";
  dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                 OFN_NOCHANGEDIR;
  static const auto getSaveFileName =
      LateBound<decltype(&GetSaveFileNameA)>("comdlg32.dll", "GetSaveFileNameA");
  static const auto extendedError =
      LateBound<decltype(&CommDlgExtendedError)>("comdlg32.dll", "CommDlgExtendedError");
  if (!getSaveFileName || !extendedError) {
    return {std::string(), "The Save As dialog is not available on this system."};
  }
  if (getSaveFileName(&dialog)) return {path, std::string()};
  // No extended error: the user cancelled.
  const DWORD failure = extendedError();
  return {std::string(), failure ? SaveDialogFailureText(failure) : std::string()};
}

void ShowError(HWND owner, const std::string& message, const std::string& title) {
  MessageBoxA(owner, message.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

void TSysForm::SaveReportAs() {
  const SaveAnswer answer = AskSavePath(Handle(), SuggestedReportName(ComputerName()));
  if (!answer.failure.empty()) {
    ShowError(Handle(), SaveDialogFailureMessage(answer.failure), Caption());
    return;
  }
  if (answer.path.empty()) return;
  std::string oldContentsIn;
  const SystemError error = WriteFileAllOrNothing(answer.path, ReportText(), &oldContentsIn);
  if (error == kNoError) return;
  ShowError(Handle(), SaveFailureText(answer.path, SystemErrorReason(error), oldContentsIn),
            Caption());
}

}  // namespace corvane
