#pragma once
// Writes mono 16-bit PCM WAV files, the plainest form every audio back end plays.

#include <string>
#include <vector>

class WavWriter {
 public:
  static constexpr int kSampleRate = 44100;

  // `samples` are in [-1, 1]; anything outside is clipped. Returns false if the file cannot
  // be written.
  static bool write(const std::string& path, const std::vector<float>& samples);
};
