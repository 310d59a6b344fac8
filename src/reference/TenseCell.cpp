#include "reference/TenseCell.h"

#include "model/SpeechSettings.h"
#include "model/SpokenLine.h"
#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "reference/ReferenceGroupStyle.h"

void TenseCell::screenOpened() {
  const ReferenceGroupStyle& style = referenceGroupStyle(group);
  for (Object* o = &titleLabel->object(); o; o = o->parent()) {
    if (auto* strip = o->get<Image>()) {
      strip->setColor(style.dark);
      return;
    }
  }
}

void TenseCell::sayRow(int row) {
  if (row < 0 || row >= static_cast<int>(lines.size())) return;
  std::string text = SpokenLine(lines[static_cast<std::size_t>(row)]);
  if (text.empty()) return;
  runtime().speech().speak(text, SpeechSettings(runtime().prefs()).speed());
}

void TenseCell::sayTense() {
  float speed = SpeechSettings(runtime().prefs()).speed();
  Speech::Order order = Speech::Order::Interrupt;
  for (const std::string& line : lines) {
    std::string text = SpokenLine(line);
    if (text.empty()) continue;
    runtime().speech().speak(text, speed, order);
    order = Speech::Order::Queue;
  }
}

void TenseCell::showPronunciation(bool on) {
  Speech& speech = runtime().speech();
  for (std::size_t h = 0; h < pronunciationLabels.size(); ++h) {
    Text* label = pronunciationLabels[h];
    if (!label) continue;
    std::string ipa;
    if (on && h < lines.size())
      for (const std::string& sentence : SpokenSentences(lines[h])) {
        std::string said = speech.transcribe(sentence);
        if (!said.empty()) ipa += (ipa.empty() ? "" : " / ") + said;
      }
    label->setText(ipa);
    // The label's row (its parent, under the form's row) shows only with a transcription.
    Object& row = label->object().parent() ? *label->object().parent() : label->object();
    row.setActive(!ipa.empty());
  }
}

void TenseCell::describe(Binder<TenseCell>& b) {
  b.field("titleLabel", &TenseCell::titleLabel)
      .field("noteLabel", &TenseCell::noteLabel)
      .field("subjectLabels", &TenseCell::subjectLabels)
      .field("formLabels", &TenseCell::formLabels)
      .field("pronunciationLabels", &TenseCell::pronunciationLabels, kOptional)
      .handler("sayRow", &TenseCell::sayRow)
      .handler("sayTense", &TenseCell::sayTense);
}

TEMPORA_COMPONENT(TenseCell)
