#pragma once
// The speech service in the window: an engine's audio, converted to the clips' audio format,
// mixed into the same SDL_mixer device as the clips (through the mixer's music hook, which
// the app leaves free). Queued utterances follow one another with a short pause; when a clip
// is playing as an utterance starts (a verdict's sound), the utterance waits a moment so both
// are heard.

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/IpaTranscriber.h"
#include "platform/Speech.h"

class Log;
class SdlSoundPlayer;
class SpeechEngine;
struct SpeechAudio;

class SdlSpeech : public Speech {
 public:
  SdlSpeech(SpeechEngine& engine, SdlSoundPlayer& sound);
  // Unhooks the mixer before the sound player closes the device.
  ~SdlSpeech() override;
  SdlSpeech(const SdlSpeech&) = delete;
  SdlSpeech& operator=(const SdlSpeech&) = delete;

  void speak(const std::string& text, float speed, Order order = Order::Interrupt) override;
  std::string transcribe(const std::string& text) override;
  bool canTranscribe() const override;

  // How much is still to be said, pauses included, in seconds (0 without an audio device).
  double pendingSeconds();

 private:
  bool hook();
  std::vector<std::uint8_t> deviceBytes(const SpeechAudio& audio) const;
  std::vector<std::uint8_t> silence(double seconds) const;
  static void mix(void* self, std::uint8_t* stream, int length);

  SpeechEngine& engine_;
  SdlSoundPlayer& sound_;
  IpaTranscriber transcriber_;
  bool hooked_ = false;
  int frequency_ = 0;
  std::uint16_t format_ = 0;
  int channels_ = 0;
  // Shared with the audio thread.
  std::mutex mutex_;
  std::deque<std::vector<std::uint8_t>> queue_;
  std::size_t playedOfFront_ = 0;
};
