/*
 * Opens the audio device on demand, plays decoded clips on it beside one hooked stream, and closes
 * it after a silence. A played name passes through openDevice() before clip(), because clips are
 * decoded for the open device's format. A set device_ means the mixer is loaded and its audio
 * open, which the other methods rely on before using mixer_. Both openDevice() and step() push
 * lastHeard_ forward, and the closing time is counted from it.
 */
#include "platform/sdl/SdlSoundPlayer.h"

#include <algorithm>

#include "platform/AssetCatalog.h"
#include "platform/Log.h"

namespace {

void SDLCALL mixStream(void* stream, Uint8* bytes, int length) {
  static_cast<AudioStream*>(stream)->mix(bytes, length);
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer(const AssetCatalog& assets, Log& log, const char* mixerLibrary)
    : assets_(assets), log_(log), mixerLibrary_(mixerLibrary) {}

SdlSoundPlayer::~SdlSoundPlayer() {
  closeDevice();
}

std::optional<AudioFormat> SdlSoundPlayer::turnOff(const std::string& why) {
  log_.warning(why);
  off_ = true;
  return std::nullopt;
}

std::optional<AudioFormat> SdlSoundPlayer::openDevice() {
  if (off_) return std::nullopt;
  // Renewed even when the device is already open, so step() cannot close it between this request
  // and the first sound.
  lastHeard_ = std::max(lastHeard_, Clock::now());
  if (device_) return format_;
  if (!mixer_) {
    std::string error;
    mixer_ = MixerLibrary::load(mixerLibrary_, error);
    if (!mixer_) return turnOff("sounds are off, the mixer cannot be loaded: " + error);
  }
  const auto noDevice = [this] {
    return turnOff(std::string("no audio device, sounds are off: ") + SDL_GetError());
  };
  auto device = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
  if (!device->ok()) return noDevice();
  if (mixer_->openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return noDevice();
  AudioFormat format;
  if (!mixer_->querySpec(&format.frequency, &format.format, &format.channels)) {
    mixer_->closeAudio();
    return noDevice();
  }
  // Clips are decoded for the device's format: a device that came back in another one reads
  // them again.
  if (format != format_) clips_.clear();
  format_ = format;
  // Stored only after every step has worked; on an earlier return the local handle gives the audio
  // subsystem back.
  device_ = std::move(device);
  // A stream set while the device was closed is hooked up here; closeDevice() unhooks it but keeps
  // stream_.
  if (stream_) mixer_->hookMusic(&mixStream, stream_);
  return format_;
}

void SdlSoundPlayer::closeDevice() {
  if (!device_) return;
  mixer_->haltChannel(-1);
  mixer_->hookMusic(nullptr, nullptr);
  mixer_->closeAudio();
  device_.reset();
}

void SdlSoundPlayer::play(const std::string& name) {
  if (name.empty() || unreadable_.count(name) || !openDevice()) return;
  // Channel -1 takes any free channel, 0 means no repeats and the last -1 no time limit.
  if (Mix_Chunk* chunk = clip(name); chunk && mixer_->playChannelTimed(-1, chunk, 0, -1) < 0)
    log_.error("sound " + name + " cannot be played: " + SDL_GetError());
}

Mix_Chunk* SdlSoundPlayer::clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
  auto path = assets_.soundPath(name);
  if (!path) {
    log_.error("sound not found: " + name);
    unreadable_.insert(name);
    return nullptr;
  }
  SDL_RWops* file = SDL_RWFromFile(path->c_str(), "rb");
  // The 1 hands the file to the mixer, which closes it even when decoding fails.
  Chunk chunk(file ? mixer_->loadWavRw(file, 1) : nullptr, mixer_->freeChunk);
  if (!chunk) {
    log_.error("sound " + *path + " cannot be read: " + SDL_GetError());
    unreadable_.insert(name);
    return nullptr;
  }
  return clips_.emplace(name, std::move(chunk)).first->second.get();
}

bool SdlSoundPlayer::clipPlaying() const {
  return device_ && mixer_->playing(-1) > 0;
}

void SdlSoundPlayer::setStream(AudioStream* stream) {
  stream_ = stream;
  // The hook is swapped under the device's lock: once this returns, the old stream is no
  // longer being mixed.
  if (device_) mixer_->hookMusic(stream ? &mixStream : nullptr, stream);
}

void SdlSoundPlayer::step(Clock::time_point now) {
  if (!device_) return;
  if (clipPlaying() || (stream_ && stream_->queued())) {
    // With a last sound at 10 s, the first step at 13 s or later closes the device.
    lastHeard_ = std::max(lastHeard_, now);
  } else if (now - lastHeard_ >= kSilenceBeforeClose) {
    closeDevice();
  }
}

std::optional<double> SdlSoundPlayer::secondsToNextStep(Clock::time_point now) const {
  if (!device_) return std::nullopt;
  return std::max(0.0,
                  std::chrono::duration<double>(lastHeard_ + kSilenceBeforeClose - now).count());
}
