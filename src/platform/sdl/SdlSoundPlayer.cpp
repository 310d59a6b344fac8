#include "platform/sdl/SdlSoundPlayer.h"

#include "platform/AssetCatalog.h"
#include "platform/Log.h"

SdlSoundPlayer::SdlSoundPlayer(const AssetCatalog& assets, Log& log)
    : assets_(assets), log_(log), subsystem_(SDL_INIT_AUDIO) {
  if (!subsystem_.ok()) {
    log_.info(std::string("no audio device, sounds are off: ") + SDL_GetError());
    return;
  }
  audio_ = std::make_unique<MixerAudio>();
  if (!audio_->ok()) log_.info(std::string("no audio device, sounds are off: ") + Mix_GetError());
}

SdlSoundPlayer::~SdlSoundPlayer() {
  // Clips go before the device they play on.
  Mix_HaltChannel(-1);
  clips_.clear();
  audio_.reset();
}

void SdlSoundPlayer::play(const std::string& clip) {
  if (!hasAudio() || clip.empty()) return;
  auto it = clips_.find(clip);
  if (it == clips_.end()) {
    ChunkHandle chunk;
    if (auto path = assets_.soundPath(clip)) {
      chunk.reset(Mix_LoadWAV(path->c_str()));
      if (!chunk) log_.error("sound " + *path + " cannot be read: " + Mix_GetError());
    } else {
      log_.error("sound not found: " + clip);
    }
    it = clips_.emplace(clip, std::move(chunk)).first;
  }
  if (it->second && Mix_PlayChannel(-1, it->second.get(), 0) < 0)
    log_.error("sound " + clip + " cannot be played: " + Mix_GetError());
}
