#pragma once
// The system libraries that only the device probes use. They load when a probe
// first needs them, not with the program: loading them would hold up the main
// window's first showing.

namespace corvane {

class TApplication;

inline constexpr char kMultimediaLibrary[] = "winmm.dll";
inline constexpr char kSpoolerLibrary[] = "winspool.drv";
inline constexpr char kSocketsLibrary[] = "wsock32.dll";

// Has the application load the three once its main form has shown, one at an
// idle step, and then wake the multimedia drivers, so that the first
// collection run waits for none of them.
void LoadDeviceLibrariesWhenShown(TApplication& application);

}  // namespace corvane
