/*
 * Synthesises one note sample by sample into a shared buffer of floats, with a separate pass that
 * rescales the finished clip. Tones are added, not assigned, so overlapping notes sum and may go
 * beyond 1; scaling therefore belongs after the last tone is mixed.
 */
#include "Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "WavWriter.h"

namespace {

// Raised-cosine ramp from 0 to 1 over [0, 1]: no corner at either end, so no click.
double smoothRamp(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

}  // namespace

void Tone::mixInto(std::vector<float>& clip) const {
  const double rate = WavWriter::kSampleRate;
  const auto first = static_cast<size_t>(std::lround(start * rate));
  const auto count = static_cast<size_t>(std::lround(length * rate));
  // Only ever grows, keeping earlier tones. A start of 0.08 s and length of 0.17 s give 3528 +
  // 7497 = 11025 samples.
  if (clip.size() < first + count) clip.resize(first + count, 0.0f);
  const double glideTo = endFrequency > 0 ? endFrequency : frequency;
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = i / rate;
    const double along = static_cast<double>(i) / static_cast<double>(count);
    // A glide in pitch, not in time: the phase follows the frequency of the moment.
    const double hz = frequency * std::pow(glideTo / frequency, along);
    phase += 2 * std::numbers::pi * hz / rate;
    const double wave =
        std::sin(phase) + brightness * std::sin(2 * phase) + brightness / 3 * std::sin(3 * phase);
    double envelope = smoothRamp(t / attack);
    if (t > attack) envelope *= std::exp(-(t - attack) / decay);
    // The argument is the time left, so this factor stays 1 until the last `release` seconds.
    envelope *= smoothRamp((length - t) / release);
    clip[first + i] += static_cast<float>(level * envelope * wave);
  }
}

void normalize(std::vector<float>& clip, double peak) {
  float loudest = 0;
  for (float sample : clip) loudest = std::max(loudest, std::abs(sample));
  // A silent or empty clip has no peak to divide by.
  if (loudest == 0) return;
  const auto scale = static_cast<float>(peak / loudest);
  for (float& sample : clip) sample *= scale;
}
