#include "probes/devices/device_libraries.h"

#include <initializer_list>

#include "framework/LateBound.h"

namespace corvane {

void LoadDeviceLibraries() {
  for (const char* library : {kMultimediaLibrary, kSpoolerLibrary, kSocketsLibrary}) {
    LoadLateBoundLibrary(library);
  }
}

}  // namespace corvane
