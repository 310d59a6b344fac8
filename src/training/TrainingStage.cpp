#include "training/TrainingStage.h"

#include <algorithm>
#include <string>

#include "model/AnswerMarking.h"
#include "model/ConjugationLine.h"
#include "model/GameState.h"
#include "model/ShownText.h"
#include "model/SpeechSettings.h"
#include "model/SpokenLine.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Motion.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/Shuffle.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "shell/ScreenNames.h"
#include "training/BtnEntrenamientoPlaceHolderScript.h"
#include "training/MistakesRun.h"
#include "training/PlacehoderNumberScript.h"

namespace {

// The pool of the run, or null before any question set was generated.
std::vector<PreguntaExamen>* pool() {
  auto& questions = GameState::Instance().PreguntasExamen;
  return questions ? &*questions : nullptr;
}

BtnEntrenamientoPlaceHolderScript* partsOf(Object* option) {
  return option ? option->findInTree<BtnEntrenamientoPlaceHolderScript>() : nullptr;
}

// The text of the first label in the object's tree (the number of a marker, the caption of an
// option).
Text* firstLabel(Object* o) {
  return o ? o->findInTree<Text>() : nullptr;
}

}  // namespace

template <class P>
std::string TrainingStage<P>::CapitalizeSentences(std::string_view text) const {
  return ::CapitalizeSentences(text);
}

template <class P>
void TrainingStage<P>::setRightAnswer(std::string shown, const std::vector<std::string>& asGood) {
  correctOne = std::move(shown);
  rightAnswers_ = {NormalizeAnswer(correctOne)};
  for (const std::string& answer : asGood) rightAnswers_.push_back(NormalizeAnswer(answer));
}

template <class P>
bool TrainingStage<P>::readsRight(std::string_view caption) const {
  const std::string read = NormalizeAnswer(caption);
  return std::find(rightAnswers_.begin(), rightAnswers_.end(), read) != rightAnswers_.end();
}

template <class P>
bool TrainingStage<P>::takeWrongChoice(std::vector<std::string>& wrong,
                                       const std::string& opcion) const {
  const std::string read = NormalizeAnswer(optionText(opcion));
  if (read.empty() || readsRight(read)) return false;
  for (const std::string& taken : wrong)
    if (NormalizeAnswer(optionText(taken)) == read) return false;
  wrong.push_back(opcion);
  return true;
}

template <class P>
int TrainingStage<P>::runLength() const {
  const auto* questions = pool();
  int available = questions ? static_cast<int>(questions->size()) : 0;
  return std::max(0, std::min(GameState::Instance().NumVerbos, available));
}

template <class P>
void TrainingStage<P>::screenOpened() {
  if (auto* questions = pool()) Shuffle(*questions, runtime().random());
  indices.clear();
  preguntas.clear();

  // Longer runs get fewer lives; the hearts that do not count are hidden.
  const int count = GameState::Instance().NumVerbos;
  auto hideHeart = [this](std::size_t i) {
    if (i < vidas.size() && vidas[i]) vidas[i]->object().setActive(false);
  };
  if (count == 20) {
    hideHeart(4);
    vidasNum = 4;
  } else if (count == 10) {
    hideHeart(3);
    hideHeart(4);
    vidasNum = 3;
  }

  const int length = runLength();
  for (int i = 0; i < length; ++i) {
    Object& marker = Object::instantiate(*prefab, *parentPrefab);
    if (Text* number = firstLabel(&marker)) number->setText(std::to_string(i + 1));
    if (auto* placeholder = marker.get<PlacehoderNumberScript>()) placeholder->index = i;
    marker.setActive(true);
    indices.push_back(&marker);
  }
  if (vozRespuestas) vozRespuestas->setOn(SpeechSettings(runtime().prefs()).answersSpoken());
  paintNewTarget(0);
}

template <class P>
void TrainingStage<P>::paintNewTarget(float delay) {
  btnCOntinuar->setActive(false);
  for (Object* option : botones) {
    auto* parts = partsOf(option);
    if (!parts) continue;
    parts->titulo->setColor(kInk);
    parts->btn->setPicture(BtnNormal);
    parts->btn->setColor(Color::white());
    parts->imgAux->setPicture(spriteFlecha);
    parts->imgAux->setColor(kInk);
    if (parts->anillo) parts->anillo->setActive(false);
  }
  runtime().startDelayedStep(*this, delay, [this] { paintQuestion(); });
}

template <class P>
void TrainingStage<P>::paintQuestion() {
  if (index >= runLength()) {
    // Nothing to ask (a pool shorter than the run): the options stay as laid out and take no
    // taps, so no answer can be judged against a question that does not exist.
    setOptionsTappable(false);
    runtime().log().info("No hay pregunta " + std::to_string(index));
    return;
  }
  const PreguntaExamen& q = (*pool())[index];
  std::vector<std::string> opciones = chooseOptions(q);
  Shuffle(opciones, runtime().random());

  Text* labels[] = {suj1, suj2, suj3};
  int correcta = 0;
  std::vector<std::int32_t> tambienCorrectas;
  for (int i = 0; i < 3 && i < static_cast<int>(opciones.size()); ++i) {
    std::string shown = optionText(opciones[i]);
    if (shown == correctOne) correcta = i;
    if (readsRight(shown)) tambienCorrectas.push_back(i);
    labels[i]->setText(std::move(shown));
  }
  std::erase(tambienCorrectas, correcta);
  preguntas.push_back(P{std::move(opciones), correcta, std::move(tambienCorrectas)});
  runtime().log().info(correctOne);
}

template <class P>
void TrainingStage<P>::setOptionsTappable(bool on) {
  for (Object* b : {btn1, btn2, btn3})
    if (auto* button = b ? b->get<Button>() : nullptr) button->setInteractable(on);
}

template <class P>
void TrainingStage<P>::showVerdict(Text* label, bool right) {
  label->setText(std::string(right ? verdict::kBravo : verdict::kDommage));
  label->setColor(right ? kPassGreenDark : kFailRedDark);
}

template <class P>
void TrainingStage<P>::correctoptionPush(Object* option) {
  // Only a painted question can be answered.
  if (index < 0 || index >= static_cast<int>(preguntas.size()) ||
      index >= static_cast<int>(indices.size()))
    return;
  btnCOntinuar->setActive(true);
  textRespuesta->object().setActive(true);
  Object* marker = indices[index];
  if (Text* number = firstLabel(marker)) number->setText("");
  setOptionsTappable(false);

  // The tapped option is ringed; the right one turns green (ink reads on it); only a tapped
  // wrong option turns red, and the options left alone keep their rest look, so the screen
  // says what the learner chose and what was right, and nothing else.
  for (Object* b : botones) {
    auto* parts = partsOf(b);
    if (!parts) continue;
    Text* caption = firstLabel(b);
    const bool right = caption && judgeOption(caption->text());
    const bool chosen = b == option;
    if (parts->anillo) parts->anillo->setActive(chosen);
    if (!right && !chosen) continue;
    parts->btn->setPicture(BtnBlanco);
    parts->btn->setColor(right ? kPassGreen : kFailRedDark);
    parts->titulo->setColor(right ? kInk : Color::white());
    parts->imgAux->setPicture(right ? spriteAciertoGrande : spriteFalloGrande);
    parts->imgAux->setColor(right ? kInk : Color::white());
  }

  for (std::size_t i = 0; i < botones.size(); ++i)
    if (botones[i] == option) preguntas[index].elegida = static_cast<std::int32_t>(i);
  showWholeAnswer((*pool())[index]);

  Text* tapped = firstLabel(option);
  const bool right = tapped && readsRight(tapped->text());
  Image* mark = marker->get<PlacehoderNumberScript>()->aciertoFallo;
  mark->setPicture(right ? acierto : fallo);
  showVerdict(textRespuesta, right);
  runtime().motion().start(Motion::Kind::Pop, &textRespuesta->object());
  if (right) {
    runtime().play(aciertoAudio);
  } else {
    runtime().play(falloAudio);
    // Hearts go from the last one shown down to the first.
    --vidasNum;
    if (vidasNum >= 0 && vidasNum < static_cast<int>(vidas.size())) {
      vidas[vidasNum]->setPicture(corazonGris);
      runtime().motion().start(Motion::Kind::Break, &vidas[vidasNum]->object());
    }
  }
  mark->object().setActive(true);
  mark->setNativeSize();
  sayRightLine();
}

template <class P>
void TrainingStage<P>::sayRightLine() {
  SpeechSettings settings(runtime().prefs());
  const auto* questions = pool();
  if (!settings.answersSpoken() || !questions || index >= static_cast<int>(questions->size()))
    return;
  std::string line = SpokenLine((*questions)[static_cast<std::size_t>(index)].info);
  if (!line.empty()) runtime().speech().speak(line, settings.speed());
}

template <class P>
void TrainingStage<P>::cambiarVozRespuestas() {
  if (vozRespuestas) SpeechSettings(runtime().prefs()).setAnswersSpoken(vozRespuestas->isOn());
}

template <class P>
void TrainingStage<P>::showWholeAnswer(const PreguntaExamen& q) {
  const LineParts parts = SplitConjugationLine(q.info);
  respuestaCompleta->setText(
      ShownText(CapitalizeSentences(ReviewLine(parts.sujeto, DisplayForm(parts.verbo)))));
  verboTiempoRespuesta->setText(q.verbo + " \u00B7 " + TenseTitle(q.forma));
  respuestaCompleta->object().setActive(true);
  verboTiempoRespuesta->object().setActive(true);
}

template <class P>
void TrainingStage<P>::continuar() {
  textRespuesta->object().setActive(false);
  respuestaCompleta->object().setActive(false);
  verboTiempoRespuesta->object().setActive(false);
  setOptionsTappable(true);
  ++index;
  if (index < runLength() && vidasNum > 0) {
    paintNewTarget(0);
    return;
  }

  runtime().log().info("Tememos que mostrar el exito/fallos");
  const bool lost = vidasNum <= 0;
  if (auto* backdrop = exitoScreen->get<Image>()) backdrop->setColor(lost ? kFailRed : kPassGreen);
  tituloAcierto->setText(std::string(lost ? verdict::kDommage : verdict::kBravo));
  subTituloAcierto->setText(lost ? "Vérifie tes réponses et essaie encore !"
                                 : "N\u2019oublie pas de vérifier tes réponses.");
  int right = 0;
  errores_.clear();
  for (std::size_t i = 0; i < indices.size(); ++i) {
    // A question never reached keeps its mark hidden, whatever picture the mark holds.
    const Image* mark = indices[i]->get<PlacehoderNumberScript>()->aciertoFallo;
    if (!mark->object().activeSelf()) continue;
    if (mark->picture() == acierto)
      ++right;
    else if (const auto* questions = pool(); questions && i < questions->size())
      errores_.push_back((*questions)[i]);
  }
  btnRehacerErrores->setActive(!errores_.empty());
  puntaje->setText(std::to_string(right) + " / " + std::to_string(indices.size()));
  for (Object* marker : indices) {
    Object& copy = Object::instantiate(*marker, *parentPrefabExito);
    copy.setScale({1, 1, 1});
    copy.setPos({0, 0});
    copy.setActive(true);
    if (auto* button = copy.findInTree<Button>()) button->setInteractable(true);
  }
  exitoScreen->setActive(true);
}

template <class P>
void TrainingStage<P>::showPregunta(PlacehoderNumberScript* placeholder) {
  const int p = placeholder->index;
  // A question the run never reached has no record to show.
  if (p < 0 || p > static_cast<int>(preguntas.size()) - 1) return;
  aviso->setActive(true);
  numPregunta->setText("ITEM " + std::to_string(p + 1));
  if (const auto* questions = pool(); questions && p < static_cast<int>(questions->size()))
    reviewQuestion((*questions)[p]);

  const P& record = preguntas[p];
  for (int i = 0; i < 3 && i < static_cast<int>(botonesAviso.size()); ++i) {
    Object* box = botonesAviso[i];
    if (Text* label = firstLabel(box); label && i < static_cast<int>(record.opciones.size()))
      label->setText(optionText(record.opciones[i]));
    const bool right = i == record.correcta ||
                       std::find(record.tambienCorrectas.begin(), record.tambienCorrectas.end(),
                                 i) != record.tambienCorrectas.end();
    // The right option green, the others neutral: ink reads on both.
    if (auto* background = box->get<Image>())
      background->setColor(right ? kPassGreen : kOptionNeutral);
    if (auto* parts = partsOf(box)) {
      parts->imgAux->setPicture(right ? spriteAciertoGrande : spriteFalloGrande);
      parts->imgAux->setColor(kInk);
      parts->titulo->setColor(kInk);
    }
  }
  // The verdict lives in the marker's mark and is read back from there.
  Image* mark = indices[p]->get<PlacehoderNumberScript>()->aciertoFallo;
  showVerdict(aciertoFalloTextAviso, mark->picture() == acierto);
  showMistake(p);
}

template <class P>
void TrainingStage<P>::showMistake(int p) {
  const P& record = preguntas[p];
  Mistake mistake;
  const auto* questions = pool();
  const bool wrong =
      record.elegida >= 0 && record.elegida < static_cast<int>(record.opciones.size()) &&
      record.elegida != record.correcta &&
      std::find(record.tambienCorrectas.begin(), record.tambienCorrectas.end(), record.elegida) ==
          record.tambienCorrectas.end();
  if (wrong && questions && p < static_cast<int>(questions->size()))
    mistake = mistakeOf((*questions)[p], record.opciones[record.elegida]);
  errorAviso->setText(mistake.french);
  errorAvisoEs->setText(mistake.spanish);
  errorAviso->object().setActive(!mistake.french.empty());
  errorAvisoEs->object().setActive(!mistake.spanish.empty());
}

template <class P>
void TrainingStage<P>::closeAviso() {
  aviso->setActive(false);
}

template <class P>
void TrainingStage<P>::showAvisoSalir() {
  if (exitoScreen->shownInHierarchy()) {
    goHome();
    return;
  }
  avisoSalir->setActive(!avisoSalir->activeSelf());
}

template <class P>
void TrainingStage<P>::goHome() {
  runtime().openScreen(screen::kMainScene);
}

template <class P>
void TrainingStage<P>::verRehacerErrores() {
  avisoRehacerErrores->setActive(!avisoRehacerErrores->activeSelf());
}

template <class P>
void TrainingStage<P>::rehacerErrores(int estilo) {
  startMistakesRun(runtime(), errores_, estilo);
}

template <class P>
void TrainingStage<P>::goToRehacer() {
  runtime().openScreen(screen::kSelectorUnoEntretaimentScene);
}

template class TrainingStage<EtapePlatPregunta>;
template class TrainingStage<EtapeMontagnePregunta>;
