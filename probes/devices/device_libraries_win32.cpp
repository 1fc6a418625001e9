/*
 * Defers the three device libraries, and then the multimedia drivers' wake-up, to callbacks run
 * after the main window shows, registered in this order.
 */
#include "probes/devices/device_libraries.h"

#include <initializer_list>

#include "framework/Application.h"
#include "framework/LateBound.h"
#include "probes/devices/multimedia.h"

namespace corvane {

void LoadDeviceLibrariesWhenShown(TApplication& application) {
  for (const char* library : {kMultimediaLibrary, kSpoolerLibrary, kSocketsLibrary}) {
    application.AfterShown([library] { LoadLateBoundLibrary(library); });
  }
  application.AfterShown(WakeMultimediaDrivers);
}

}  // namespace corvane
