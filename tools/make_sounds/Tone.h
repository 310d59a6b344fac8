#pragma once
// One note of a clip: a soft sine-based tone with a few harmonics and a smooth envelope that
// starts and ends at silence, so no clip ever clicks.

#include <vector>

struct Tone {
  double start = 0;         // seconds from the clip's start
  double length = 0.2;      // seconds, release included
  double frequency = 440;   // Hz at the start
  double endFrequency = 0;  // Hz at the end (a gentle glide); 0 keeps the start frequency
  double attack = 0.008;    // seconds of rise from silence
  double decay = 0.08;      // seconds for the level to fall to 1/e after the attack
  double release = 0.03;    // seconds of fade to silence at the end
  double brightness = 0.3;  // level of the second harmonic (the third gets a third of it)
  double level = 1.0;       // relative to the other tones of the clip

  // Adds this tone into `clip` (samples at WavWriter::kSampleRate), growing it if needed.
  void mixInto(std::vector<float>& clip) const;
};

// Scales `clip` so that its loudest sample is `peak` (0 to 1).
void normalize(std::vector<float>& clip, double peak);
