// Speech mixed on the clips' own SDL_mixer device (SDL's dummy audio driver: a device that
// plays in real time and makes no sound): an interruption replaces what is queued, a queued
// utterance follows after a pause, and without a device nothing is kept.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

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
    for (int i = 0; i < 11025; ++i)
      audio.samples.push_back(static_cast<std::int16_t>((i % 50) * 400 - 10000));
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
  ASSERT_TRUE(sound.openDevice()) << (log.lines.empty() ? "" : log.lines.back().second);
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

// An utterance opens a closed device, keeps it open while it is queued, and one that starts
// while a clip plays waits for it; the device closes after the silence and the next utterance
// opens it again.
TEST(SdlSpeech, OpensTheDeviceAndKeepsItOpenWhileQueued) {
  using namespace std::chrono_literals;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  RecordingLog log;
  AssetCatalog assets(TEMPORA_SOURCE_ASSETS);
  SdlSoundPlayer sound(assets, log);
  ToneEngine engine;
  SdlSpeech speech(engine, sound);
  EXPECT_FALSE(sound.deviceOpen()) << "a speech service alone opens nothing";

  sound.play("fallo");
  speech.speak("ils ont", 1);
  ASSERT_TRUE(sound.deviceOpen());
  EXPECT_GT(speech.pendingSeconds(), 0.6) << "the utterance waits for the clip";
  const auto later = SdlSoundPlayer::Clock::now() + 60s;
  sound.step(later);
  EXPECT_TRUE(sound.deviceOpen());

  for (auto give_up = SdlSoundPlayer::Clock::now() + 5s;
       (speech.pendingSeconds() > 0 || sound.clipPlaying()) &&
       SdlSoundPlayer::Clock::now() < give_up;)
    std::this_thread::sleep_for(20ms);
  ASSERT_EQ(speech.pendingSeconds(), 0);
  // The mixer may still be taking the last bytes; once it has, the silence starts.
  std::this_thread::sleep_for(100ms);
  sound.step(later + 1s);
  sound.step(later + 1s + SdlSoundPlayer::kSilenceBeforeClose);
  EXPECT_FALSE(sound.deviceOpen());

  speech.speak("nous avons", 1);
  EXPECT_TRUE(sound.deviceOpen());
  EXPECT_GT(speech.pendingSeconds(), 0.35);
  EXPECT_LE(speech.pendingSeconds(), 0.51) << "no clip playing: no wait";
  EXPECT_TRUE(log.lines.empty());
}
