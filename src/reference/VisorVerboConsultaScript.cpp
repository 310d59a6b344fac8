#include "reference/VisorVerboConsultaScript.h"

#include <string>

#include "model/ConjugationLine.h"
#include "model/GameState.h"
#include "model/SpeechSettings.h"
#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "reference/CeldaConsultaVerboScript.h"
#include "reference/ReferenceGroupStyle.h"
#include "shell/ScreenNames.h"

namespace {

// Shorter lines are placeholders: their row shows empty labels.
constexpr std::size_t kShortestShownLine = 4;

}  // namespace

void VisorVerboConsultaScript::screenOpened() {
  const GameState& state = GameState::Instance();
  if (const ReferenceGroupStyle* style = referenceGroupStyle(state.ActiveUserVerb)) {
    bannerTxt->setText(style->title);
    banner->setColor(style->light);
    banner2->setColor(style->dark);
  }
  const Verbo& verb = state.VerbSelected;
  verbTxt->setText(verb.verbo);
  glosaTxt->setText(verb.es);
  notaTxt->setText(verb.nota);
  notaFalsoAmigo->setActive(!verb.nota.empty());
  imgVerb->setPicture(verb.mini);

  Log& log = runtime().log();
  for (const Conjugacion& c : verb.tenses()) {
    Object& clone = Object::instantiate(*prefab, *parentPrefab);
    auto* cell = clone.get<CeldaConsultaVerboScript>();
    cell->tiempo->setText(TenseTitle(c.forma));
    const std::string nota = notasTiempo ? notasTiempo->of(c.forma, verb.verbo) : std::string();
    cell->nota->setText(nota);
    cell->nota->object().setActive(!nota.empty());
    const std::size_t lines = c.tiempos.size();
    for (std::size_t h = 0; h < lines; ++h) {
      const std::string& line = c.tiempos[h];
      log.info("Numero de conjugaciones: " + std::to_string(lines) +
               ", indice: " + std::to_string(h) + ", conjug: " + line);
      // A bank that was never checked may hold more lines than the cell has rows: those lines
      // cannot be shown, but they must not take the screen down.
      if (h >= cell->sujetos.size() || h >= cell->verbos.size()) {
        log.error("VisorVerboConsulta: la celda " + TenseTitle(c.forma) + " no tiene fila " +
                  std::to_string(h) + " para " + line);
        continue;
      }
      // The row says and transcribes what it shows: nothing for a placeholder.
      if (cell->lineas.size() <= h) cell->lineas.resize(h + 1);
      if (line.size() >= kShortestShownLine) {
        cell->lineas[h] = line;
        LineParts parts = SplitConjugationLine(line);
        cell->sujetos[h]->setText(CapitalizeSentences(parts.sujeto));
        cell->verbos[h]->setText(parts.verbo);
      } else {
        cell->sujetos[h]->setText("");
        cell->verbos[h]->setText("");
      }
    }
    clone.setScale({1, 1, 1});
    clone.setActive(true);
    celdas_.push_back(cell);
  }
  showSpeechChoices();
}

void VisorVerboConsultaScript::showSpeechChoices() {
  SpeechSettings settings(runtime().prefs());
  if (lento) lento->setOn(settings.slow());
  if (!pronunciacion) return;
  // Where nothing can be transcribed the toggle would only promise what never shows.
  if (!runtime().speech().canTranscribe()) {
    pronunciacion->object().setActive(false);
    return;
  }
  pronunciacion->setOn(settings.pronunciationShown());
  if (settings.pronunciationShown())
    for (CeldaConsultaVerboScript* cell : celdas_) cell->mostrarPronunciacion(true);
}

void VisorVerboConsultaScript::cambiarLento() {
  if (lento) SpeechSettings(runtime().prefs()).setSlow(lento->isOn());
}

void VisorVerboConsultaScript::cambiarPronunciacion() {
  if (!pronunciacion) return;
  bool on = pronunciacion->isOn();
  SpeechSettings(runtime().prefs()).setPronunciationShown(on);
  for (CeldaConsultaVerboScript* cell : celdas_) cell->mostrarPronunciacion(on);
}

void VisorVerboConsultaScript::goBack() {
  runtime().openScreen(screen::kVerbSelectorConsultaScene);
}

void VisorVerboConsultaScript::goHome() {
  runtime().openScreen(screen::kMainScene);
}

void VisorVerboConsultaScript::describe(Binder<VisorVerboConsultaScript>& b) {
  b.field("banner", &VisorVerboConsultaScript::banner)
      .field("imgVerb", &VisorVerboConsultaScript::imgVerb)
      .field("banner2", &VisorVerboConsultaScript::banner2)
      .field("bannerTxt", &VisorVerboConsultaScript::bannerTxt)
      .field("verbTxt", &VisorVerboConsultaScript::verbTxt)
      .field("glosaTxt", &VisorVerboConsultaScript::glosaTxt)
      .field("notaFalsoAmigo", &VisorVerboConsultaScript::notaFalsoAmigo)
      .field("notaTxt", &VisorVerboConsultaScript::notaTxt)
      .field("notasTiempo", &VisorVerboConsultaScript::notasTiempo, kOptional)
      .field("prefab", &VisorVerboConsultaScript::prefab)
      .field("parentPrefab", &VisorVerboConsultaScript::parentPrefab)
      .field("lento", &VisorVerboConsultaScript::lento, kOptional)
      .field("pronunciacion", &VisorVerboConsultaScript::pronunciacion, kOptional)
      .handler("cambiarLento", &VisorVerboConsultaScript::cambiarLento)
      .handler("cambiarPronunciacion", &VisorVerboConsultaScript::cambiarPronunciacion)
      .handler("goBack", &VisorVerboConsultaScript::goBack)
      .handler("goHome", &VisorVerboConsultaScript::goHome);
}

TEMPORA_COMPONENT(VisorVerboConsultaScript)
