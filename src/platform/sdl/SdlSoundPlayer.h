#pragma once
// Plays the app's WAV clips through SDL_mixer, each read once. The mixer is loaded and the
// audio device opened when the first clip or utterance wants them, never on the way to the
// first frame; the device closes again after a few seconds of silence, so that a window left
// alone runs no audio thread, and the next sound opens it again. Without the mixer or an audio
// device the player says so once in the log and stays silent, trying no more; a missing clip
// is logged once.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/Services.h"
#include "platform/sdl/MixerLibrary.h"
#include "platform/sdl/SdlHandle.h"

class AssetCatalog;
class Log;

// The open device's sample format.
struct AudioFormat {
  int frequency = 0;
  std::uint16_t format = 0;
  int channels = 0;
  bool operator==(const AudioFormat&) const = default;
};

// What plays beside the clips (the speech), mixed in through the mixer's music hook.
class AudioStream {
 public:
  // On the audio thread: writes over the silence the mixer has put in `stream`.
  virtual void mix(std::uint8_t* stream, int length) = 0;
  // Whether anything is still to be played: the device stays open while it is.
  virtual bool queued() = 0;

 protected:
  ~AudioStream() = default;
};

class SdlSoundPlayer : public SoundPlayer {
 public:
  using Clock = std::chrono::steady_clock;
  // A verdict's clip, the answer spoken after it and the lines of a conjugation read one after
  // another share one opening; a window left alone is quiet again soon after.
  static constexpr Clock::duration kSilenceBeforeClose = std::chrono::seconds(3);

  // `mixerLibrary`: where the mixer is loaded from.
  SdlSoundPlayer(const AssetCatalog& assets, Log& log,
                 const char* mixerLibrary = MixerLibrary::kName);
  ~SdlSoundPlayer() override;
  SdlSoundPlayer(const SdlSoundPlayer&) = delete;
  SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

  void play(const std::string& clip) override;

  // Opens the device unless it is open: its format, or nothing once sounds are off.
  std::optional<AudioFormat> openDevice();
  bool deviceOpen() const { return device_ != nullptr; }
  bool clipPlaying() const;
  // Mixed in while the device is open; null takes it out again.
  void setStream(AudioStream* stream);

  // The main loop's step: closes the device once nothing has played for kSilenceBeforeClose.
  void step(Clock::time_point now = Clock::now());
  // How long until step() may close the device; nothing while it is closed.
  std::optional<double> secondsToNextStep(Clock::time_point now = Clock::now()) const;

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
  std::optional<AudioFormat> turnOff(const std::string& why);
  Mix_Chunk* clip(const std::string& name);
  void closeDevice();

  const AssetCatalog& assets_;
  Log& log_;
  const char* mixerLibrary_;
  std::optional<MixerLibrary> mixer_;
  bool off_ = false;                      // the mixer or the device failed: no more tries
  std::unique_ptr<SdlSubsystem> device_;  // the audio subsystem, held while the device is open
  AudioFormat format_;
  AudioStream* stream_ = nullptr;
  Clock::time_point lastHeard_;
  std::map<std::string, Chunk> clips_;  // decoded for format_
  std::set<std::string> unreadable_;
};
