#include <windows.h>
// After windows.h, which it builds on.
#include <mmsystem.h>

#include <cstring>

#include "probes/devices/multimedia.h"

namespace corvane {
namespace {

static_assert(sizeof(WAVEOUTCAPSA) == 52, "wave output record");
static_assert(sizeof(WAVEINCAPSA) == 48, "wave input record");
static_assert(sizeof(MIDIOUTCAPSA) == 52, "MIDI output record");
static_assert(sizeof(MIDIINCAPSA) == 44, "MIDI input record");
static_assert(sizeof(MIXERCAPSA) == 48, "mixer record");

constexpr UINT kFirstDevice = 0;

// Every capability record has a driver version and a product name of MAXPNAMELEN bytes.
template <typename Caps, typename Query>
std::string FirstDeviceLine(Query query) {
  Caps caps;
  std::memset(&caps, 0, sizeof caps);
  const MMRESULT result = query(kFirstDevice, &caps, sizeof caps);
  const std::string productName(caps.szPname, strnlen(caps.szPname, sizeof caps.szPname));
  return MultimediaLineText(result, productName, caps.vDriverVersion);
}

}  // namespace

MultimediaLines ReadMultimediaLines() {
  MultimediaLines lines;
  lines.waveOut = FirstDeviceLine<WAVEOUTCAPSA>(waveOutGetDevCapsA);
  lines.waveIn = FirstDeviceLine<WAVEINCAPSA>(waveInGetDevCapsA);
  lines.midiOut = FirstDeviceLine<MIDIOUTCAPSA>(midiOutGetDevCapsA);
  lines.midiIn = FirstDeviceLine<MIDIINCAPSA>(midiInGetDevCapsA);
  lines.mixer = FirstDeviceLine<MIXERCAPSA>(mixerGetDevCapsA);
  return lines;
}

}  // namespace corvane
