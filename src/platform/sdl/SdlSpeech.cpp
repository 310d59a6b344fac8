#include "platform/sdl/SdlSpeech.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "platform/SpeechEngine.h"
#include "platform/sdl/SdlSoundPlayer.h"

namespace {

// Between two queued utterances, and before one that starts while a clip plays.
constexpr double kPauseBetween = 0.25;
constexpr double kWaitForClip = 0.3;

}  // namespace

SdlSpeech::SdlSpeech(SpeechEngine& engine, SdlSoundPlayer& sound)
    : engine_(engine), sound_(sound), transcriber_(engine) {}

SdlSpeech::~SdlSpeech() {
  if (hooked_) Mix_HookMusic(nullptr, nullptr);
}

bool SdlSpeech::hook() {
  if (hooked_) return true;
  if (!sound_.hasAudio() || !Mix_QuerySpec(&frequency_, &format_, &channels_)) return false;
  Mix_HookMusic(&SdlSpeech::mix, this);
  hooked_ = true;
  return true;
}

void SdlSpeech::speak(const std::string& text, float speed, Order order) {
  const SpeechAudio* audio = engine_.synthesize(text, speed);
  if (!audio || audio->samples.empty() || !hook()) return;
  std::vector<std::uint8_t> bytes = deviceBytes(*audio);
  if (bytes.empty()) return;
  bool clipPlaying = Mix_Playing(-1) > 0;
  std::lock_guard lock(mutex_);
  if (order == Order::Interrupt) {
    queue_.clear();
    playedOfFront_ = 0;
    if (clipPlaying) queue_.push_back(silence(kWaitForClip));
  } else if (!queue_.empty()) {
    queue_.push_back(silence(kPauseBetween));
  }
  queue_.push_back(std::move(bytes));
}

std::string SdlSpeech::transcribe(const std::string& text) {
  return transcriber_.transcribe(text);
}

bool SdlSpeech::canTranscribe() const {
  return engine_.mayTranscribe();
}

double SdlSpeech::pendingSeconds() {
  if (!hooked_) return 0;
  std::lock_guard lock(mutex_);
  std::size_t bytes = 0;
  for (const auto& part : queue_) bytes += part.size();
  bytes -= std::min(bytes, playedOfFront_);
  const double bytesPerSecond = double(SDL_AUDIO_BITSIZE(format_) / 8) * channels_ * frequency_;
  return bytesPerSecond > 0 ? double(bytes) / bytesPerSecond : 0;
}

std::vector<std::uint8_t> SdlSpeech::deviceBytes(const SpeechAudio& audio) const {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, audio.sampleRate, format_,
                        static_cast<Uint8>(channels_), frequency_) < 0)
    return {};
  std::size_t inBytes = audio.samples.size() * sizeof(std::int16_t);
  std::vector<std::uint8_t> bytes(inBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(bytes.data(), audio.samples.data(), inBytes);
  cvt.buf = bytes.data();
  cvt.len = static_cast<int>(inBytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return {};
  bytes.resize(cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : inBytes);
  return bytes;
}

std::vector<std::uint8_t> SdlSpeech::silence(double seconds) const {
  std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format_) / 8 * channels_);
  std::size_t frames = static_cast<std::size_t>(seconds * frequency_);
  return std::vector<std::uint8_t>(frames * frameBytes, format_ == AUDIO_U8 ? 0x80 : 0);
}

void SdlSpeech::mix(void* self, std::uint8_t* stream, int length) {
  auto& speech = *static_cast<SdlSpeech*>(self);
  std::lock_guard lock(speech.mutex_);
  std::size_t wanted = static_cast<std::size_t>(length), written = 0;
  // The mixer has already filled the stream with silence; the clips are mixed over it after.
  while (written < wanted && !speech.queue_.empty()) {
    auto& front = speech.queue_.front();
    std::size_t n = std::min(wanted - written, front.size() - speech.playedOfFront_);
    std::memcpy(stream + written, front.data() + speech.playedOfFront_, n);
    written += n;
    speech.playedOfFront_ += n;
    if (speech.playedOfFront_ >= front.size()) {
      speech.queue_.pop_front();
      speech.playedOfFront_ = 0;
    }
  }
}
