#include "components/LinkCursors.h"

#include <windows.h>

namespace corvane {
namespace {

struct LinkCursor {
  TCursor number;
  const char* resourceName;
};

constexpr LinkCursor kLinkCursors[] = {
    {crHandPoint, "HANDPOINT"}, {crSmallHandPoint, "SMALLHANDPOINT"}, {crGrabHand, "GRABHAND"},
    {crGrabHandArrow, "GRABHANDARROW"}, {crDragHand, "DRAGHAND"},
};

}  // namespace

void RegisterLinkCursors() {
  HINSTANCE module = GetModuleHandleA(nullptr);
  for (const LinkCursor& cursor : kLinkCursors) {
    // LoadCursor gives a shared cursor, freed by the system with the module.
    Screen().RegisterCursor(cursor.number, LoadCursorA(module, cursor.resourceName));
  }
}

}  // namespace corvane
