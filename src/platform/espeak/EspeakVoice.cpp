#include "platform/espeak/EspeakVoice.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace {

constexpr std::size_t kMostKeptUtterances = 512;

// The synthesis runs synchronously in this thread, so the callback writes to the one buffer
// the current call gave it.
SpeechAudio* filling = nullptr;

int collect(short* samples, int count, espeak_EVENT*) {
  if (filling && samples && count > 0) filling->samples.insert(filling->samples.end(), samples,
                                                                samples + count);
  return 0;  // go on
}

std::string statusText(espeak_ng_STATUS status) {
  char message[512] = {};
  espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
  return message;
}

// eSpeak NG is one engine per process, and stopping it and starting it again can hang in its
// own threads: it is started once, on the first request of any voice, and left running until
// the process ends. Its status is kept for the voices that come after.
espeak_ng_STATUS startEngineOnce() {
  static const espeak_ng_STATUS status = [] {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS s = espeak_ng_Initialize(&context);
    if (context) espeak_ng_ClearErrorContext(&context);
    if (s == ENS_OK) s = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (s == ENS_OK) espeak_SetSynthCallback(collect);
    return s;
  }();
  return status;
}

}  // namespace

EspeakVoice::EspeakVoice(Log& log, std::string voice) : log_(log), voice_(std::move(voice)) {}

EspeakVoice::~EspeakVoice() = default;

bool EspeakVoice::start() {
  if (state_ != State::NotStarted) return state_ == State::Ready;
  state_ = State::Off;
  espeak_ng_STATUS status = startEngineOnce();
  if (status != ENS_OK) {
    log_.info("speech is off: the speech engine cannot start: " + statusText(status));
    return false;
  }
  status = espeak_ng_SetVoiceByName(voice_.c_str());
  if (status != ENS_OK) {
    log_.info("speech is off: no voice '" + voice_ + "': " + statusText(status));
    return false;
  }
  sampleRate_ = espeak_ng_GetSampleRate();
  rate_ = espeak_GetParameter(espeakRATE, 1);
  state_ = State::Ready;
  return true;
}

void EspeakVoice::setRate(int wordsPerMinute) {
  if (wordsPerMinute == rate_) return;
  espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
  rate_ = wordsPerMinute;
}

const SpeechAudio* EspeakVoice::synthesize(const std::string& text, float speed) {
  if (text.empty() || !start()) return nullptr;
  if (!(speed > 0)) speed = 1;
  int rate = std::clamp(static_cast<int>(std::lround(espeakRATE_NORMAL * speed)), espeakRATE_MINIMUM,
                        espeakRATE_MAXIMUM);
  auto key = std::make_pair(text, rate);
  if (auto it = said_.find(key); it != said_.end()) return &it->second;
  if (said_.size() >= kMostKeptUtterances) said_.clear();

  SpeechAudio audio;
  audio.sampleRate = sampleRate_;
  setRate(rate);
  filling = &audio;
  espeak_ERROR error = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                    espeakCHARS_UTF8, nullptr, nullptr);
  filling = nullptr;
  if (error != EE_OK) {
    log_.error("speech cannot say: " + text);
    return nullptr;
  }
  return &said_.emplace(std::move(key), std::move(audio)).first->second;
}

std::string EspeakVoice::phonemes(const std::string& text) {
  if (text.empty() || !start()) return {};
  std::string out;
  const void* rest = text.c_str();
  // The engine gives one clause at a time.
  while (rest) {
    const char* clause = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, espeakPHONEMES_IPA);
    if (!clause || !*clause) continue;
    if (!out.empty()) out += ' ';
    out += clause;
  }
  return out;
}
