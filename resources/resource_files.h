#pragma once
// Every picture the program loads by name, rendered into file bytes, and the resource
// script that links them into the program.

#include <string>
#include <vector>

#include "resources/byte_writer.h"

namespace corvane {

enum class ResourceKind { kBitmap, kIcon, kCursor };

struct ResourceFile {
  const char* resourceName;  // the name the program asks LoadImage, LoadIcon or LoadCursor for
  ResourceKind kind;
  const char* fileName;
  Bytes bytes;
  // Bitmaps only: the picture as drawn, uncompressed at 24 bits per pixel, for the test
  // that compares what the program loads with it pixel by pixel.
  Bytes drawn;
};

inline constexpr char kResourceScriptName[] = "corvane.rc";
// The folder, beside the resource script, that holds the pictures as drawn.
inline constexpr char kDrawnFolderName[] = "drawn";

// The icon comes first, so that it is the program's first icon group.
std::vector<ResourceFile> RenderResourceFiles();

// One line per resource, naming its file relative to the script's folder.
std::string ResourceScript(const std::vector<ResourceFile>& files);

}  // namespace corvane
