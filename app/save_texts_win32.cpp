/*
 * Asks the system for an error's description, then trims it or falls back through ErrorReasonText.
 */
#include <windows.h>

#include "app/save_texts.h"

namespace corvane {

std::string SystemErrorReason(uint32_t error) {
  char* text = nullptr;
  FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                     FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, error, 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
  // If FormatMessageA fails, text stays null and the result becomes "Error N.".
  const std::string systemText = text ? text : "";
  if (text) LocalFree(text);
  return ErrorReasonText(error, systemText);
}

}  // namespace corvane
