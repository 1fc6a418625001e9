#pragma once
// The lines naming the first wave, MIDI and mixer device with its driver version.

#include <cstdint>
#include <string>

namespace corvane {

// "WaveCard v1.5" from a capability query's result, product name and driver
// version (bits 8-15 major, 0-7 minor); "UnAvailable?!" for any non-zero result.
std::string MultimediaLineText(uint32_t result, const std::string& productName,
                               uint32_t driverVersion);

struct MultimediaLines {
  std::string waveOut;
  std::string waveIn;
  std::string midiOut;
  std::string midiIn;
  std::string mixer;
};

// Asks for device 0 of each kind. Win32 only.
MultimediaLines ReadMultimediaLines();

// Has the multimedia library load its drivers now, by asking how many devices
// of each kind there are, so that the first collection run does not wait for
// them: the first question to each kind loads its drivers (12 to 20 ms under
// Wine). The answers are not used. Win32 only.
void WakeMultimediaDrivers();

}  // namespace corvane
