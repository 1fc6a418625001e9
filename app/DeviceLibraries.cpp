/*
 * Queues one after-shown step per listed device library, each loading that library by name, and a
 * last step that wakes the multimedia drivers.
 */
#include "app/DeviceLibraries.h"

#include "framework/Application.h"
#include "probes/devices/device_libraries.h"
#include "probes/devices/multimedia.h"
#include "system/late_bound.h"

namespace corvane {

void LoadDeviceLibrariesWhenShown(TApplication& application) {
  for (const char* library : kDeviceLibraries) {
    application.AfterShown([library] { LoadLateBoundLibrary(library); });
  }
  application.AfterShown(WakeMultimediaDrivers);
}

}  // namespace corvane
