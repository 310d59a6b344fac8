// Speech mixed on the clips' own SDL_mixer device (SDL's dummy audio driver: a device that
// plays in real time and makes no sound): an interruption replaces what is queued, a queued
// utterance follows after a pause, and without a device nothing is kept.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/AssetCatalog.h"
#include "platform/Log.h"
#include "platform/SpeechEngine.h"
#include "platform/sdl/SdlSoundPlayer.h"
#include "platform/sdl/SdlSpeech.h"

namespace {

// Half a second of a 440 Hz tone for every text.
class ToneEngine : public SpeechEngine {
 public:
  ToneEngine() {
    audio.sampleRate = 22050;
    for (int i = 0; i < 11025; ++i) audio.samples.push_back(static_cast<std::int16_t>((i % 50) * 400 - 10000));
  }
  const SpeechAudio* synthesize(const std::string& text, float) override {
    return text.empty() ? nullptr : &audio;
  }
  std::string phonemes(const std::string&) override { return {}; }
  bool mayTranscribe() const override { return false; }
  SpeechAudio audio;
};

}  // namespace

TEST(SdlSpeech, MixesOnTheClipsDeviceInterruptingOrQueueing) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  RecordingLog log;
  AssetCatalog assets(TEMPORA_SOURCE_ASSETS);
  SdlSoundPlayer sound(assets, log);
  ASSERT_TRUE(sound.hasAudio()) << (log.lines.empty() ? "" : log.lines.back().second);
  ToneEngine engine;
  SdlSpeech speech(engine, sound);
  EXPECT_EQ(speech.pendingSeconds(), 0);
  speech.speak("ils ont", 1);
  double one = speech.pendingSeconds();
  // The device may already have taken a little of it.
  EXPECT_GT(one, 0.35);
  EXPECT_LE(one, 0.51);
  speech.speak("nous avons", 1, Speech::Order::Queue);
  EXPECT_GT(speech.pendingSeconds(), one + 0.7) << "the second after a pause";
  speech.speak("vous avez", 1, Speech::Order::Interrupt);
  EXPECT_LE(speech.pendingSeconds(), 0.51) << "an interruption drops what was queued";
  speech.speak("", 1, Speech::Order::Queue);
  EXPECT_LE(speech.pendingSeconds(), 0.51) << "nothing to say adds nothing";
  EXPECT_FALSE(speech.canTranscribe());
  EXPECT_TRUE(log.lines.empty());
}
