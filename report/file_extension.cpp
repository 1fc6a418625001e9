#include "report/file_extension.h"

#include <cctype>

namespace corvane {
namespace {

// The extension of the path's last part, lowered; empty when it has none.
std::string LoweredExtension(const std::string& path) {
  const size_t nameStart = path.find_last_of("\\/:");
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || (nameStart != std::string::npos && dot < nameStart)) return "";
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

}  // namespace

bool HasExtension(const std::string& path, const std::string& extension) {
  return LoweredExtension(path) == extension;
}

}  // namespace corvane
