// corvane_resgen FOLDER: writes the program's bitmaps, icon and cursors and the resource
// script that names them into FOLDER (which must exist), and the bitmaps as drawn into
// its subfolder "drawn".

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "resources/resource_files.h"

namespace {

bool WriteFile(const std::string& path, const char* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data, static_cast<std::streamsize>(size));
  out.close();
  if (!out) std::fprintf(stderr, "corvane_resgen: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

bool WriteFile(const std::string& path, const corvane::Bytes& bytes) {
  return WriteFile(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: corvane_resgen FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  const std::string drawnFolder = folder + corvane::kDrawnFolderName + "/";
  std::error_code error;
  std::filesystem::create_directories(drawnFolder, error);
  if (error) {
    std::fprintf(stderr, "corvane_resgen: cannot make %s\n", drawnFolder.c_str());
    return 1;
  }
  const auto files = corvane::RenderResourceFiles();
  for (const corvane::ResourceFile& file : files) {
    if (!WriteFile(folder + file.fileName, file.bytes)) return 1;
    if (!file.drawn.empty() && !WriteFile(drawnFolder + file.fileName, file.drawn)) return 1;
  }
  const std::string script = corvane::ResourceScript(files);
  return WriteFile(folder + corvane::kResourceScriptName, script.data(), script.size()) ? 0 : 1;
}
