#pragma once
// The system libraries that only the device probes use. They load when a probe
// first needs them, not with the program: loading them would hold up the main
// window's first showing.

namespace corvane {

inline constexpr char kMultimediaLibrary[] = "winmm.dll";
inline constexpr char kSpoolerLibrary[] = "winspool.drv";
inline constexpr char kSocketsLibrary[] = "wsock32.dll";

// All three, in the order a collection run first wants them.
inline constexpr const char* kDeviceLibraries[] = {kMultimediaLibrary, kSpoolerLibrary,
                                                   kSocketsLibrary};

}  // namespace corvane
