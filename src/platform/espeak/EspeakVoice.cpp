#include "platform/espeak/EspeakVoice.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

namespace {

// The engine's functions, from its library opened on the first request: linked, it would load
// a sound server's client and half a dozen audio codecs before main on every start, for a
// voice that speaks only when asked.
struct Engine {
  decltype(&espeak_ng_InitializePath) initializePath = nullptr;
  decltype(&espeak_ng_Initialize) initialize = nullptr;
  decltype(&espeak_ng_ClearErrorContext) clearErrorContext = nullptr;
  decltype(&espeak_ng_InitializeOutput) initializeOutput = nullptr;
  decltype(&espeak_ng_GetStatusCodeMessage) statusCodeMessage = nullptr;
  decltype(&espeak_ng_SetVoiceByName) setVoiceByName = nullptr;
  decltype(&espeak_ng_GetSampleRate) sampleRate = nullptr;
  decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
  decltype(&espeak_GetParameter) getParameter = nullptr;
  decltype(&espeak_SetParameter) setParameter = nullptr;
  decltype(&espeak_Synth) synth = nullptr;
  decltype(&espeak_TextToPhonemes) textToPhonemes = nullptr;
};

constexpr const char* kEngineLibrary = "libespeak-ng.so.1";

// Found once per process; null (with the reason in `why`) when the library or one of its
// functions is missing.
const Engine* loadEngine(std::string& why) {
  static std::string error;
  static const Engine* const engine = []() -> const Engine* {
    static Engine e;
    void* library = shared_library::open(kEngineLibrary, error);
    if (!library) return nullptr;
    using shared_library::bind;
    bool complete = bind(library, "espeak_ng_InitializePath", e.initializePath, error) &&
                    bind(library, "espeak_ng_Initialize", e.initialize, error) &&
                    bind(library, "espeak_ng_ClearErrorContext", e.clearErrorContext, error) &&
                    bind(library, "espeak_ng_InitializeOutput", e.initializeOutput, error) &&
                    bind(library, "espeak_ng_GetStatusCodeMessage", e.statusCodeMessage, error) &&
                    bind(library, "espeak_ng_SetVoiceByName", e.setVoiceByName, error) &&
                    bind(library, "espeak_ng_GetSampleRate", e.sampleRate, error) &&
                    bind(library, "espeak_SetSynthCallback", e.setSynthCallback, error) &&
                    bind(library, "espeak_GetParameter", e.getParameter, error) &&
                    bind(library, "espeak_SetParameter", e.setParameter, error) &&
                    bind(library, "espeak_Synth", e.synth, error) &&
                    bind(library, "espeak_TextToPhonemes", e.textToPhonemes, error);
    if (!complete) {
      error = std::string(kEngineLibrary) + ": " + error;
      return nullptr;
    }
    return &e;
  }();
  why = error;
  return engine;
}

// Set by startEngineOnce once the engine runs; every later call goes through it.
const Engine* api = nullptr;

constexpr std::size_t kMostKeptUtterances = 512;

// The synthesis runs synchronously in this thread, so the callback writes to the one buffer
// the current call gave it.
SpeechAudio* filling = nullptr;

int collect(short* samples, int count, espeak_EVENT*) {
  if (filling && samples && count > 0)
    filling->samples.insert(filling->samples.end(), samples, samples + count);
  return 0;  // go on
}

std::string statusText(espeak_ng_STATUS status) {
  char message[512] = {};
  api->statusCodeMessage(status, message, sizeof message);
  return message;
}

// eSpeak NG is one engine per process, and stopping it and starting it again can hang in its
// own threads: it is started once, on the first request of any voice, and left running until
// the process ends. Its status is kept for the voices that come after.
// Null when the engine's library itself cannot be loaded (the reason in `why`).
std::optional<espeak_ng_STATUS> startEngineOnce(std::string& why) {
  const Engine* engine = loadEngine(why);
  if (!engine) return std::nullopt;
  static const espeak_ng_STATUS status = [engine] {
    api = engine;
    api->initializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS s = api->initialize(&context);
    if (context) api->clearErrorContext(&context);
    if (s == ENS_OK) s = api->initializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (s == ENS_OK) api->setSynthCallback(collect);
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
  std::string why;
  const std::optional<espeak_ng_STATUS> started = startEngineOnce(why);
  if (!started) {
    log_.warning("speech is off: the speech engine cannot be loaded: " + why);
    return false;
  }
  espeak_ng_STATUS status = *started;
  if (status != ENS_OK) {
    log_.warning("speech is off: the speech engine cannot start: " + statusText(status));
    return false;
  }
  status = api->setVoiceByName(voice_.c_str());
  if (status != ENS_OK) {
    log_.warning("speech is off: no voice '" + voice_ + "': " + statusText(status));
    return false;
  }
  sampleRate_ = api->sampleRate();
  rate_ = api->getParameter(espeakRATE, 1);
  state_ = State::Ready;
  return true;
}

void EspeakVoice::setRate(int wordsPerMinute) {
  if (wordsPerMinute == rate_) return;
  api->setParameter(espeakRATE, wordsPerMinute, 0);
  rate_ = wordsPerMinute;
}

const SpeechAudio* EspeakVoice::synthesize(const std::string& text, float speed) {
  if (text.empty() || !start()) return nullptr;
  if (!(speed > 0)) speed = 1;
  int rate = std::clamp(static_cast<int>(std::lround(espeakRATE_NORMAL * speed)),
                        espeakRATE_MINIMUM, espeakRATE_MAXIMUM);
  auto key = std::make_pair(text, rate);
  if (auto it = said_.find(key); it != said_.end()) return &it->second;
  if (said_.size() >= kMostKeptUtterances) said_.clear();

  SpeechAudio audio;
  audio.sampleRate = sampleRate_;
  setRate(rate);
  filling = &audio;
  espeak_ERROR error = api->synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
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
    const char* clause = api->textToPhonemes(&rest, espeakCHARS_UTF8, espeakPHONEMES_IPA);
    if (!clause || !*clause) continue;
    if (!out.empty()) out += ' ';
    out += clause;
  }
  return out;
}
