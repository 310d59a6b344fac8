#include "platform/web/WebSpeech.h"

#include <emscripten.h>

#include "platform/Log.h"

namespace {

enum Outcome { kNoSynthesis = 0, kFrenchVoice = 1, kNoFrenchVoice = 2 };

// Says `text` with the page's speech synthesis; `queue` 0 cuts what is being said first. The
// body is JavaScript, which the C++ formatter would break ("===" into "== =").
// clang-format off
EM_JS(int, tempora_web_speak, (const char* text, float rate, int queue), {
  if (typeof window === "undefined" || !window.speechSynthesis ||
      typeof SpeechSynthesisUtterance === "undefined") return 0;
  const synth = window.speechSynthesis;
  const voices = synth.getVoices() || [];
  const french = voices.find((v) => (v.lang || "").toLowerCase().startsWith("fr"));
  const utterance = new SpeechSynthesisUtterance(UTF8ToString(text));
  utterance.lang = "fr-FR";
  utterance.rate = rate;
  if (french) utterance.voice = french;
  if (!queue) synth.cancel();
  synth.speak(utterance);
  return french || voices.length === 0 ? 1 : 2;
});
// clang-format on

}  // namespace

void WebSpeech::speak(const std::string& text, float speed, Order order) {
  if (text.empty()) return;
  int outcome = tempora_web_speak(text.c_str(), speed, order == Order::Queue ? 1 : 0);
  if (told_ || outcome == kFrenchVoice) return;
  told_ = true;
  log_.warning(outcome == kNoSynthesis
                   ? "speech is off: this browser has no speech synthesis"
                   : "speech: the browser has no French voice; its default voice says the French");
}
