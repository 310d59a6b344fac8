#include "platform/Speech.h"

#include "platform/SpeechEngine.h"

RecordingSpeech::RecordingSpeech(SpeechEngine* engine, bool synthesize,
                                 std::vector<std::string>* journal)
    : synthesize_(synthesize), journal_(journal) {
  setEngine(engine);
}

void RecordingSpeech::setEngine(SpeechEngine* engine) {
  engine_ = engine;
  transcriber_ = engine_ ? std::make_unique<IpaTranscriber>(*engine_) : nullptr;
}

void RecordingSpeech::speak(const std::string& text, float speed, Order order) {
  spoken.push_back({text, speed, order});
  if (journal_) journal_->push_back("speak:" + text);
  if (engine_ && synthesize_ && engine_->synthesize(text, speed)) ++synthesized;
}

std::string RecordingSpeech::transcribe(const std::string& text) {
  return transcriber_ ? transcriber_->transcribe(text) : std::string();
}

bool RecordingSpeech::canTranscribe() const {
  return engine_ && engine_->mayTranscribe();
}
