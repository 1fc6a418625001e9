#pragma once
// Getting the device probes' libraries ready before the first "Get Info".

namespace corvane {

class TApplication;

// Has the application load the device probes' libraries once its main form
// has shown, one at an idle step, and then wake the multimedia drivers, so
// that the first collection run waits for none of them.
void LoadDeviceLibrariesWhenShown(TApplication& application);

}  // namespace corvane
