#pragma once
// A text-to-speech engine as the speech service uses it: it turns a French text into audio
// samples and into phonemes. It plays nothing itself; the front end decides where the audio
// goes. The engine behind it (eSpeak NG on desktop) stays out of this header.

#include <cstdint>
#include <string>
#include <vector>

// Mono 16-bit samples at `sampleRate` per second.
struct SpeechAudio {
  std::vector<std::int16_t> samples;
  int sampleRate = 0;
  double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  // The audio of `text` said at `speed` (1 the voice's normal pace, 0.7 slower), or null when
  // the engine or its voice is missing. The result stays valid until the engine is destroyed,
  // and asking again for the same text and speed gives it back without synthesizing anew.
  virtual const SpeechAudio* synthesize(const std::string& text, float speed) = 0;
  // The engine's own IPA for `text`, words separated by spaces, stress marks included; empty
  // when the engine or its voice is missing.
  virtual std::string phonemes(const std::string& text) = 0;
  // Whether the engine could give phonemes at all (false once it failed to start). Asking never
  // starts the engine.
  virtual bool mayTranscribe() const = 0;
};
