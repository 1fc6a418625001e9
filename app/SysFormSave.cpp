// Ctrl+S: the page as plain text, saved where the user chooses.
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

// The system's Save As dialog; an empty path when the user cancels or no dialog can be had.
std::string AskSavePath(HWND owner, const std::string& suggestedName) {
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
  if (!getSaveFileName || !getSaveFileName(&dialog)) return std::string();
  return path;
}

}  // namespace

void TSysForm::SaveReportAs() {
  const std::string path = AskSavePath(Handle(), SuggestedReportName(ComputerName()));
  if (path.empty()) return;
  const SystemError error = WriteFileAllOrNothing(path, ReportText());
  if (error == kNoError) return;
  const std::string message = SaveFailureText(path, SystemErrorReason(error));
  MessageBoxA(Handle(), message.c_str(), Caption().c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace corvane
