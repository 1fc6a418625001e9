// Unregistering window classes for their owners.
#include "framework/WindowOwners.h"

namespace corvane {

// A refused class leaves registered_ false and name_ empty, so the destructor leaves it alone and
// a later call may retry.
TWindowClass::~TWindowClass() {
  if (registered_) UnregisterClassA(name_.c_str(), module_);
}

void TWindowClass::Register(const WNDCLASSA& windowClass) {
  if (registered_) return;
  registered_ = RegisterClassA(&windowClass) != 0;
  if (!registered_) return;
  name_ = windowClass.lpszClassName;
  module_ = windowClass.hInstance;
}

}  // namespace corvane
