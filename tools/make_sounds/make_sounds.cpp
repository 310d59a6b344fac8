// Writes the app's four sound clips: a right answer, a wrong answer, a test passed and a test
// failed. Usage: make_sounds [folder]  (default: the source tree's assets/sounds).

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Tone.h"
#include "WavWriter.h"

namespace {

// Loud enough over a phone speaker, well clear of the top so it never startles (about -10 dBFS).
constexpr double kPeak = 0.32;

struct Clip {
  const char* name;
  std::vector<Tone> tones;
};

// Note frequencies in Hz.
constexpr double kEb4 = 311.13, kG4 = 392.00, kC5 = 523.25, kE5 = 659.26, kG5 = 783.99,
                 kC6 = 1046.50, kE6 = 1318.51, kA3 = 220.00, kG3 = 196.00;

std::vector<Clip> clips() {
  return {
      // Right answer: two bright bell-like notes a third apart, upward.
      {"acierto",
       {{.start = 0.0,
         .length = 0.17,
         .frequency = kC6,
         .attack = 0.006,
         .decay = 0.07,
         .release = 0.04,
         .brightness = 0.25,
         .level = 0.8},
        {.start = 0.08,
         .length = 0.17,
         .frequency = kE6,
         .attack = 0.006,
         .decay = 0.08,
         .release = 0.05,
         .brightness = 0.25}}},
      // Wrong answer: one low, round tone sagging slightly; no buzz, no alarm.
      {"fallo",
       {{.start = 0.0,
         .length = 0.30,
         .frequency = kA3,
         .endFrequency = kG3,
         .attack = 0.03,
         .decay = 0.14,
         .release = 0.08,
         .brightness = 0.35}}},
      // Test passed: a rising major arpeggio, the last note ringing.
      {"aprobado",
       {{.start = 0.0,
         .length = 0.22,
         .frequency = kC5,
         .attack = 0.01,
         .decay = 0.12,
         .release = 0.05,
         .level = 0.8},
        {.start = 0.16,
         .length = 0.22,
         .frequency = kE5,
         .attack = 0.01,
         .decay = 0.12,
         .release = 0.05,
         .level = 0.85},
        {.start = 0.32,
         .length = 0.28,
         .frequency = kG5,
         .attack = 0.01,
         .decay = 0.15,
         .release = 0.08}}},
      // Test failed: two soft tones stepping down.
      {"suspendido",
       {{.start = 0.0,
         .length = 0.25,
         .frequency = kG4,
         .attack = 0.02,
         .decay = 0.14,
         .release = 0.06,
         .brightness = 0.2},
        {.start = 0.22,
         .length = 0.28,
         .frequency = kEb4,
         .endFrequency = kEb4 * 0.985,
         .attack = 0.02,
         .decay = 0.16,
         .release = 0.08,
         .brightness = 0.2}}},
  };
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder =
      argc > 1 ? std::filesystem::path(argv[1])
               : std::filesystem::path(TEMPORA_SOURCE_ASSETS) / "sounds";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  int failures = 0;
  for (const Clip& clip : clips()) {
    std::vector<float> samples;
    for (const Tone& tone : clip.tones) tone.mixInto(samples);
    normalize(samples, kPeak);
    const std::string path = (folder / (std::string(clip.name) + ".wav")).string();
    if (WavWriter::write(path, samples)) {
      std::cout << path << ": " << samples.size() * 1000 / WavWriter::kSampleRate << " ms\n";
    } else {
      std::cerr << "cannot write " << path << '\n';
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
