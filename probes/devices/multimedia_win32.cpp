/*
 * Fills the five multimedia lines by asking device 0 of each kind for its capability record,
 * through query functions looked up in the multimedia library at run time. A query that cannot be
 * found counts as a missing driver, and its line gets the unavailable text. Waking the drivers
 * works the same way: it calls each kind's device-count function and ignores the answer.
 */
#include <windows.h>
// After windows.h, which it builds on.
#include <mmsystem.h>

#include <cstring>
#include <initializer_list>

#include "system/late_bound.h"
#include "probes/devices/device_libraries.h"
#include "probes/devices/multimedia.h"

namespace corvane {
namespace {

// These pin the ANSI record sizes, because each query is handed sizeof caps together with the
// record.
static_assert(sizeof(WAVEOUTCAPSA) == 52, "wave output record");
static_assert(sizeof(WAVEINCAPSA) == 48, "wave input record");
static_assert(sizeof(MIDIOUTCAPSA) == 52, "MIDI output record");
static_assert(sizeof(MIDIINCAPSA) == 44, "MIDI input record");
static_assert(sizeof(MIXERCAPSA) == 48, "mixer record");

constexpr UINT kFirstDevice = 0;

// Every capability record has a driver version and a product name of MAXPNAMELEN bytes.
template <typename Caps, typename Query>
std::string FirstDeviceLine(const char* queryName) {
  const auto query = LateBound<Query>(kMultimediaLibrary, queryName);
  Caps caps;
  // Zeroing keeps the name and version defined when the query is missing or fills nothing in.
  std::memset(&caps, 0, sizeof caps);
  // Without the multimedia library there is no driver to ask.
  const MMRESULT result = query ? query(kFirstDevice, &caps, sizeof caps) : MMSYSERR_NODRIVER;
  // strnlen stops at the buffer's end, so a name that fills all MAXPNAMELEN bytes without a
  // terminator is still read safely.
  const std::string productName(caps.szPname, strnlen(caps.szPname, sizeof caps.szPname));
  return MultimediaLineText(result, productName, caps.vDriverVersion);
}

using DeviceCount = UINT(WINAPI*)();

}  // namespace

MultimediaLines ReadMultimediaLines() {
  MultimediaLines lines;
  lines.waveOut =
      FirstDeviceLine<WAVEOUTCAPSA, decltype(&waveOutGetDevCapsA)>("waveOutGetDevCapsA");
  lines.waveIn = FirstDeviceLine<WAVEINCAPSA, decltype(&waveInGetDevCapsA)>("waveInGetDevCapsA");
  lines.midiOut =
      FirstDeviceLine<MIDIOUTCAPSA, decltype(&midiOutGetDevCapsA)>("midiOutGetDevCapsA");
  lines.midiIn = FirstDeviceLine<MIDIINCAPSA, decltype(&midiInGetDevCapsA)>("midiInGetDevCapsA");
  lines.mixer = FirstDeviceLine<MIXERCAPSA, decltype(&mixerGetDevCapsA)>("mixerGetDevCapsA");
  return lines;
}

void WakeMultimediaDrivers() {
  for (const char* countName : {"waveOutGetNumDevs", "waveInGetNumDevs", "midiOutGetNumDevs",
                                "midiInGetNumDevs", "mixerGetNumDevs"}) {
    // A count function that is not found is skipped, and the counts that are returned are thrown
    // away.
    if (const auto count = LateBound<DeviceCount>(kMultimediaLibrary, countName)) count();
  }
}

}  // namespace corvane
