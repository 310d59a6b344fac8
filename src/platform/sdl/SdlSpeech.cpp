/*
 * Turns text into queued audio that the device's audio thread plays. speak() has the engine
 * synthesize samples, opens the device, converts them to its format and appends them to a queue of
 * byte buffers; mix() drains that queue from the front. The mutex guards the queue and the offset
 * into its front buffer, which both threads use. Pauses are queued as buffers of silence, so they
 * need no timer.
 */
#include "platform/sdl/SdlSpeech.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/SpeechEngine.h"

namespace {

// Between two queued utterances, and before one that starts while a clip plays.
constexpr double kPauseBetween = 0.25;
constexpr double kWaitForClip = 0.3;

}  // namespace

SdlSpeech::SdlSpeech(SpeechEngine& engine, SdlSoundPlayer& sound)
    : engine_(engine), sound_(sound), transcriber_(engine) {
  sound_.setStream(this);
}

SdlSpeech::~SdlSpeech() {
  sound_.setStream(nullptr);
}

void SdlSpeech::speak(const std::string& text, float speed, Order order) {
  const SpeechAudio* audio = engine_.synthesize(text, speed);
  if (!audio || audio->samples.empty()) return;
  const std::optional<AudioFormat> device = sound_.openDevice();
  if (!device) return;
  // The device closes only once the queue has run dry, so what is queued is in its format.
  device_ = *device;
  std::vector<std::uint8_t> bytes = deviceBytes(*audio);
  if (bytes.empty()) return;
  // Asked before the lock is taken, as is the conversion done, so the audio thread never waits in
  // mix() for either.
  bool clipPlaying = sound_.clipPlaying();
  std::lock_guard lock(mutex_);
  if (order == Order::Interrupt) {
    queue_.clear();
    // Reset along with the queue, or the new front buffer would start partway through.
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
  std::lock_guard lock(mutex_);
  std::size_t bytes = 0;
  for (const auto& part : queue_) bytes += part.size();
  // The sum counts the front buffer whole, so its played part comes off; min() keeps the unsigned
  // subtraction from wrapping.
  bytes -= std::min(bytes, playedOfFront_);
  const double bytesPerSecond =
      double(SDL_AUDIO_BITSIZE(device_.format) / 8) * device_.channels * device_.frequency;
  // In 16-bit stereo at 44100 Hz a second is 176400 bytes, so 88200 left gives 0.5. Before the
  // first utterance the rate is 0.
  return bytesPerSecond > 0 ? double(bytes) / bytesPerSecond : 0;
}

std::vector<std::uint8_t> SdlSpeech::deviceBytes(const SpeechAudio& audio) const {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, audio.sampleRate, device_.format,
                        static_cast<Uint8>(device_.channels), device_.frequency) < 0)
    return {};
  std::size_t inBytes = audio.samples.size() * sizeof(std::int16_t);
  // SDL converts in place, so the buffer needs room for the data at its largest.
  std::vector<std::uint8_t> bytes(inBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(bytes.data(), audio.samples.data(), inBytes);
  cvt.buf = bytes.data();
  cvt.len = static_cast<int>(inBytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return {};
  bytes.resize(cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : inBytes);
  return bytes;
}

std::vector<std::uint8_t> SdlSpeech::silence(double seconds) const {
  std::size_t frameBytes =
      static_cast<std::size_t>(SDL_AUDIO_BITSIZE(device_.format) / 8 * device_.channels);
  // Whole frames keep the channels aligned: 0.25 s at 44100 Hz is 11025 frames.
  std::size_t frames = static_cast<std::size_t>(seconds * device_.frequency);
  return std::vector<std::uint8_t>(frames * frameBytes, device_.format == AUDIO_U8 ? 0x80 : 0);
}

void SdlSpeech::mix(std::uint8_t* stream, int length) {
  std::lock_guard lock(mutex_);
  std::size_t wanted = static_cast<std::size_t>(length), written = 0;
  // The mixer has already filled the stream with silence; the clips are mixed over it after.
  while (written < wanted && !queue_.empty()) {
    auto& front = queue_.front();
    // With 4096 bytes wanted and 1000 left in front, this copies 1000, then takes 3096 from the
    // next buffers.
    std::size_t n = std::min(wanted - written, front.size() - playedOfFront_);
    std::memcpy(stream + written, front.data() + playedOfFront_, n);
    written += n;
    playedOfFront_ += n;
    if (playedOfFront_ >= front.size()) {
      queue_.pop_front();
      playedOfFront_ = 0;
    }
  }
}

bool SdlSpeech::queued() {
  std::lock_guard lock(mutex_);
  return !queue_.empty();
}
