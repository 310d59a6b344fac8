#include "app/SpeechEngineChoice.h"

#include "platform/Log.h"
#include "platform/SpeechEngine.h"

#if TEMPORA_ESPEAK
#include "platform/espeak/EspeakVoice.h"
#endif

std::unique_ptr<SpeechEngine> makeSpeechEngine([[maybe_unused]] Log& log) {
#if TEMPORA_ESPEAK
  return std::make_unique<EspeakVoice>(log);
#else
  // A browser page speaks with the browser's own voice (host::makeSpeech) instead.
#ifndef __EMSCRIPTEN__
  log.warning("speech is off: this build has no speech engine");
#endif
  return nullptr;
#endif
}
