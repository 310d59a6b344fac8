#pragma once
// The speech service in the window: an engine's audio, converted to the clips' audio format,
// mixed into the same SDL_mixer device as the clips (through the mixer's music hook, which
// the app leaves free); an utterance opens the device if it is closed, and it stays open
// while anything is queued. Queued utterances follow one another with a short pause; when a
// clip is playing as an utterance starts (a verdict's sound), the utterance waits a moment so
// both are heard.

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/IpaTranscriber.h"
#include "platform/Speech.h"
#include "platform/sdl/SdlSoundPlayer.h"

class Log;
class SpeechEngine;
struct SpeechAudio;

class SdlSpeech : public Speech, private AudioStream {
 public:
  SdlSpeech(SpeechEngine& engine, SdlSoundPlayer& sound);
  // Leaves the device before the sound player closes it.
  ~SdlSpeech() override;
  SdlSpeech(const SdlSpeech&) = delete;
  SdlSpeech& operator=(const SdlSpeech&) = delete;

  void speak(const std::string& text, float speed, Order order = Order::Interrupt) override;
  std::string transcribe(const std::string& text) override;
  bool canTranscribe() const override;

  // How much is still to be said, pauses included, in seconds (0 without an audio device).
  double pendingSeconds();

 private:
  std::vector<std::uint8_t> deviceBytes(const SpeechAudio& audio) const;
  std::vector<std::uint8_t> silence(double seconds) const;
  void mix(std::uint8_t* stream, int length) override;
  bool queued() override;

  SpeechEngine& engine_;
  SdlSoundPlayer& sound_;
  IpaTranscriber transcriber_;
  AudioFormat device_;  // of what is queued; none before the first utterance
  // Shared with the audio thread.
  std::mutex mutex_;
  std::deque<std::vector<std::uint8_t>> queue_;
  std::size_t playedOfFront_ = 0;
};
