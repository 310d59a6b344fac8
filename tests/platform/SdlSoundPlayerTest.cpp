// The clips' player on SDL's dummy audio driver (a device that plays in real time and makes
// no sound): nothing is opened before the first clip, the device closes after a silence and
// the next clip opens it again; without the mixer or a device sounds are off after one log
// line, and nothing is tried again.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/AssetCatalog.h"
#include "platform/Log.h"
#include "platform/sdl/SdlSoundPlayer.h"

namespace {

using SoundClock = SdlSoundPlayer::Clock;
using namespace std::chrono_literals;

bool audioStarted() {
  return SDL_WasInit(SDL_INIT_AUDIO) != 0;
}

void waitForSilence(SdlSoundPlayer& sound) {
  for (auto give_up = SoundClock::now() + 5s; sound.clipPlaying() && SoundClock::now() < give_up;)
    std::this_thread::sleep_for(20ms);
  ASSERT_FALSE(sound.clipPlaying());
}

}  // namespace

TEST(SdlSoundPlayer, OpensOnTheFirstClipClosesAfterSilenceAndOpensAgain) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  RecordingLog log;
  AssetCatalog assets(TEMPORA_SOURCE_ASSETS);
  SdlSoundPlayer sound(assets, log);
  EXPECT_FALSE(sound.deviceOpen());
  EXPECT_FALSE(audioStarted()) << "nothing opened before a sound is wanted";
  EXPECT_EQ(sound.secondsToNextStep(), std::nullopt) << "a closed device needs no step";

  sound.play("acierto");
  ASSERT_TRUE(sound.deviceOpen()) << (log.lines.empty() ? "" : log.lines.back().second);
  EXPECT_TRUE(audioStarted());
  EXPECT_TRUE(sound.clipPlaying());
  const double silence = std::chrono::duration<double>(SdlSoundPlayer::kSilenceBeforeClose).count();
  ASSERT_TRUE(sound.secondsToNextStep());
  EXPECT_LE(*sound.secondsToNextStep(), silence);
  EXPECT_GT(*sound.secondsToNextStep(), silence - 0.5);

  // A clip still playing long after keeps the device open, and the silence counts from then.
  const SoundClock::time_point later = SoundClock::now() + 60s;
  sound.step(later);
  EXPECT_TRUE(sound.deviceOpen());
  waitForSilence(sound);
  sound.step(later + SdlSoundPlayer::kSilenceBeforeClose - 10ms);
  EXPECT_TRUE(sound.deviceOpen()) << "silent for less than the delay";
  EXPECT_NEAR(*sound.secondsToNextStep(later + 1s), silence - 1, 0.01);
  sound.step(later + SdlSoundPlayer::kSilenceBeforeClose);
  EXPECT_FALSE(sound.deviceOpen());
  EXPECT_FALSE(audioStarted()) << "no audio thread left running";
  EXPECT_EQ(sound.secondsToNextStep(), std::nullopt);

  sound.play("fallo");
  EXPECT_TRUE(sound.deviceOpen());
  EXPECT_TRUE(sound.clipPlaying());
  sound.play("acierto");  // read before the device closed, played on the new one
  EXPECT_TRUE(sound.clipPlaying());

  // A clip the assets lack is said once, and the device plays on.
  sound.play("nadie");
  sound.play("nadie");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].second, "sound not found: nadie");
  EXPECT_TRUE(sound.deviceOpen());
}

TEST(SdlSoundPlayer, WithoutTheMixerOrADeviceSoundsAreOffAfterOneLine) {
  struct Case {
    const char* mixer;
    const char* driver;
    const char* logged;  // the start of the one line
  };
  const Case cases[] = {
      {"libtempora-no-such-mixer.so.0", "dummy", "sounds are off, the mixer cannot be loaded: "},
      // A library that is there but is not the mixer.
      {"libSDL2-2.0.so.0", "dummy",
       "sounds are off, the mixer cannot be loaded: libSDL2-2.0.so.0: it has no Mix_"},
      {MixerLibrary::kName, "tempora-no-such-driver", "no audio device, sounds are off: "},
  };
  AssetCatalog assets(TEMPORA_SOURCE_ASSETS);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mixer) + " on " + c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    RecordingLog log;
    SdlSoundPlayer sound(assets, log, c.mixer);
    sound.play("acierto");
    sound.play("fallo");
    EXPECT_EQ(sound.openDevice(), std::nullopt);
    EXPECT_FALSE(sound.deviceOpen());
    EXPECT_FALSE(sound.clipPlaying());
    sound.step(SoundClock::now() + 10s);
    EXPECT_EQ(sound.secondsToNextStep(), std::nullopt);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, "warning");
    EXPECT_EQ(log.lines[0].second.rfind(c.logged, 0), 0u) << log.lines[0].second;
    EXPECT_FALSE(audioStarted());
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}
