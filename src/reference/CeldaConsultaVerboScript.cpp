#include "reference/CeldaConsultaVerboScript.h"

#include "model/GameState.h"
#include "model/SpeechSettings.h"
#include "model/SpokenLine.h"
#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "reference/ReferenceGroupStyle.h"

void CeldaConsultaVerboScript::screenOpened() {
  const ReferenceGroupStyle* style = referenceGroupStyle(GameState::Instance().ActiveUserVerb);
  if (!style) return;
  for (Object* o = &tiempo->object(); o; o = o->parent()) {
    if (auto* strip = o->get<Image>()) {
      strip->setColor(style->dark);
      return;
    }
  }
}

void CeldaConsultaVerboScript::hablarFila(int fila) {
  if (fila < 0 || fila >= static_cast<int>(lineas.size())) return;
  std::string text = SpokenLine(lineas[static_cast<std::size_t>(fila)]);
  if (text.empty()) return;
  runtime().speech().speak(text, SpeechSettings(runtime().prefs()).speed());
}

void CeldaConsultaVerboScript::hablarTiempo() {
  float speed = SpeechSettings(runtime().prefs()).speed();
  Speech::Order order = Speech::Order::Interrupt;
  for (const std::string& line : lineas) {
    std::string text = SpokenLine(line);
    if (text.empty()) continue;
    runtime().speech().speak(text, speed, order);
    order = Speech::Order::Queue;
  }
}

void CeldaConsultaVerboScript::mostrarPronunciacion(bool on) {
  Speech& speech = runtime().speech();
  for (std::size_t h = 0; h < pronunciaciones.size(); ++h) {
    Text* label = pronunciaciones[h];
    if (!label) continue;
    std::string ipa;
    if (on && h < lineas.size())
      for (const std::string& sentence : SpokenSentences(lineas[h])) {
        std::string said = speech.transcribe(sentence);
        if (!said.empty()) ipa += (ipa.empty() ? "" : " / ") + said;
      }
    label->setText(ipa);
    // The label's row (its parent, under the form's row) shows only with a transcription.
    Object& row = label->object().parent() ? *label->object().parent() : label->object();
    row.setActive(!ipa.empty());
  }
}

void CeldaConsultaVerboScript::describe(Binder<CeldaConsultaVerboScript>& b) {
  b.field("tiempo", &CeldaConsultaVerboScript::tiempo)
      .field("nota", &CeldaConsultaVerboScript::nota)
      .field("sujetos", &CeldaConsultaVerboScript::sujetos)
      .field("verbos", &CeldaConsultaVerboScript::verbos)
      .field("pronunciaciones", &CeldaConsultaVerboScript::pronunciaciones, kOptional)
      .handler("hablarFila", &CeldaConsultaVerboScript::hablarFila)
      .handler("hablarTiempo", &CeldaConsultaVerboScript::hablarTiempo);
}

TEMPORA_COMPONENT(CeldaConsultaVerboScript)
