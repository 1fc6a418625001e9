// corvane_resgen FOLDER: writes the program's bitmaps, icon and cursors and the resource
// script that names them into FOLDER (which must exist).

#include <cstdio>
#include <fstream>
#include <string>

#include "resources/resource_files.h"

namespace {

bool WriteFile(const std::string& path, const char* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data, static_cast<std::streamsize>(size));
  out.close();
  if (!out) std::fprintf(stderr, "corvane_resgen: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: corvane_resgen FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  const auto files = corvane::RenderResourceFiles();
  for (const corvane::ResourceFile& file : files) {
    if (!WriteFile(folder + file.fileName, reinterpret_cast<const char*>(file.bytes.data()),
                   file.bytes.size()))
      return 1;
  }
  const std::string script = corvane::ResourceScript(files);
  return WriteFile(folder + corvane::kResourceScriptName, script.data(), script.size()) ? 0 : 1;
}
