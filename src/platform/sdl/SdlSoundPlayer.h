#pragma once
// Plays the app's WAV clips through SDL_mixer, each read once. Without an audio device the
// player says so once in the log and stays silent; a missing clip is logged once.

#include <map>
#include <memory>
#include <string>

#include "platform/Services.h"
#include "platform/sdl/SdlHandle.h"

class AssetCatalog;
class Log;

class SdlSoundPlayer : public SoundPlayer {
 public:
  SdlSoundPlayer(const AssetCatalog& assets, Log& log);
  ~SdlSoundPlayer() override;
  void play(const std::string& clip) override;
  bool hasAudio() const { return audio_ && audio_->ok(); }

 private:
  const AssetCatalog& assets_;
  Log& log_;
  SdlSubsystem subsystem_;
  std::unique_ptr<MixerAudio> audio_;
  std::map<std::string, ChunkHandle> clips_;  // null: the clip is missing or unreadable
};
