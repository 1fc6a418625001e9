/*
 * Gathers every resource into ResourceFile records and writes the resource script that lists them.
 * Bitmaps carry two encodings, the stored one and a plain one for comparison; the icon and cursors
 * carry only their own bytes and leave drawn empty. ResourceScript emits one line per record in
 * the order RenderResourceFiles produced them, so that order is the script's order.
 */
#include "resources/resource_files.h"

#include <utility>

#include "resources/artwork.h"
#include "resources/bmp_file.h"
#include "resources/icons.h"
#include "resources/skin.h"

namespace corvane {
namespace {

// Maps each kind to its resource-script keyword; the empty string is reached only for a value
// outside the three enumerators.
const char* KindKeyword(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::kBitmap:
      return "BITMAP";
    case ResourceKind::kIcon:
      return "ICON";
    case ResourceKind::kCursor:
      return "CURSOR";
  }
  return "";
}

// Stored in the smallest form that keeps every pixel.
ResourceFile BitmapFile(const char* resourceName, const char* fileName, const Image& picture) {
  return {resourceName, ResourceKind::kBitmap, fileName, EncodeSmallestBmp(picture),
          EncodeBmp(picture)};
}

// Cursors are written only once, so no drawn copy goes to the drawn folder.
ResourceFile CursorFile(const char* resourceName, const char* fileName, Bytes cursor) {
  return {resourceName, ResourceKind::kCursor, fileName, std::move(cursor), {}};
}

}  // namespace

std::vector<ResourceFile> RenderResourceFiles() {
  using K = ResourceKind;
  std::vector<ResourceFile> files;
  files.push_back({"MAINICON", K::kIcon, "mainicon.ico", MakeMainIcon(), {}});
  files.push_back(BitmapFile("SKIN", "skin.bmp", DrawSkin()));
  files.push_back(BitmapFile("SIDESTRIP", "sidestrip.bmp", DrawSideStrip()));
  files.push_back(BitmapFile("COMPUTER", "computer.bmp", DrawComputer()));
  files.push_back(BitmapFile("SPLASH", "splash.bmp", DrawSplash()));
  // These two pictures come out as palette images and are expanded to true colour before bitmap
  // encoding.
  files.push_back(BitmapFile("LEDGLYPH", "ledglyph.bmp", ToImage(DrawLedGlyph())));
  files.push_back(BitmapFile("HINTWALLPAPER", "hintwallpaper.bmp", ToImage(DrawHintWallpaper())));
  files.push_back(CursorFile("HANDPOINT", "handpoint.cur", MakeHandPointCursor()));
  files.push_back(CursorFile("SMALLHANDPOINT", "smallhandpoint.cur", MakeSmallHandPointCursor()));
  files.push_back(CursorFile("GRABHAND", "grabhand.cur", MakeGrabHandCursor()));
  files.push_back(CursorFile("GRABHANDARROW", "grabhandarrow.cur", MakeGrabHandArrowCursor()));
  files.push_back(CursorFile("DRAGHAND", "draghand.cur", MakeDragHandCursor()));
  return files;
}

std::string ResourceScript(const std::vector<ResourceFile>& files) {
  std::string script = "// Pictures of the program, written by corvane_resgen.\n";
  for (const ResourceFile& file : files) {
    // Each line reads NAME KIND "file"; the file name goes between the quotes as it stands, so it
    // must hold no double quote.
    script += std::string(file.resourceName) + " " + KindKeyword(file.kind) + " \"" +
              file.fileName + "\"\n";
  }
  return script;
}

}  // namespace corvane
