#pragma once
// A file name's extension, as the report files and the merge choose by it.

#include <string>

namespace corvane {

// Whether the file name (or the path's last part) ends in "." and extension,
// in any case: "C:\Reports\PC7.CSV" has the extension "csv".
bool HasExtension(const std::string& path, const std::string& extension);

}  // namespace corvane
