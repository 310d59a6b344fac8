/*
 * Writes a 44-byte header and then the samples, every number going out low byte first. The sizes
 * come from the sample count before anything is written, so the file is produced in one pass
 * without seeking back.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

// WAV is little-endian whatever the machine is.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

bool WavWriter::write(const std::string& path, const std::vector<float>& samples) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  constexpr int kChannels = 1;
  constexpr int kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8 bytes: 100 samples make 200 data bytes, 236 here and a file
  // of 244.
  put(out, 36 + dataBytes, 4);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  put(out, 16, 4);  // size of the format chunk
  put(out, 1, 2);   // PCM
  put(out, kChannels, 2);
  put(out, kSampleRate, 4);
  put(out, kSampleRate * kChannels * kBytesPerSample, 4);
  put(out, kChannels * kBytesPerSample, 2);
  put(out, 8 * kBytesPerSample, 2);
  out.write("data", 4);
  put(out, dataBytes, 4);
  for (float sample : samples) {
    // Clamping before scaling keeps the result within ±32767, which fits 16 bits.
    const float clipped = std::clamp(sample, -1.0f, 1.0f);
    const auto value = static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
    put(out, static_cast<std::uint16_t>(value), 2);
  }
  return static_cast<bool>(out);
}
