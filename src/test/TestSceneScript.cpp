#include "test/TestSceneScript.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "model/AnswerDifference.h"
#include "model/ConjugationLine.h"
#include "model/GameState.h"
#include "model/MistakeClassifier.h"
#include "model/ShownText.h"
#include "model/SpeechSettings.h"
#include "model/SpokenLine.h"
#include "model/VerbGloss.h"
#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Shuffle.h"
#include "platform/Text.h"
#include "platform/TextCase.h"
#include "platform/Toggle.h"
#include "results/ResultRecord.h"
#include "results/ResultsStore.h"
#include "results/StoreNotice.h"
#include "shell/Palette.h"
#include "shell/ScreenNames.h"
#include "shell/VerdictTexts.h"
#include "test/ItemSubject.h"
#include "test/PlacehoderRespuestaCuadradoTestScript.h"
#include "test/TestMarking.h"
#include "training/BtnEntrenamientoPlaceHolderScript.h"
#include "training/MistakesRun.h"

namespace {

constexpr Color kWhite = Color::white();
// Answered squares are a clear warm tone and empty ones a pale grey, so the two read apart at a
// glance; ink reads on both (7.2:1 and 11.7:1).
constexpr Color kAnswered{0.95686275f, 0.64705882f, 0.50980392f, 1};
constexpr Color kEmpty{0.90196078f, 0.90980392f, 0.9254902f, 1};
// Fail red, dark enough under the countdown's white digits (6:1).
constexpr Color kLastMinute{0.7019608f, 0.21960784f, 0.16470589f, 1};

// The square or badge's image and its child text label.
void paint(Object* square, Color image, Color label) {
  if (!square) return;
  if (auto* img = square->get<Image>()) img->setColor(image);
  for (auto& child : square->children())
    if (auto* text = child->findInTree<Text>()) {
      text->setColor(label);
      break;
    }
}

Text* childLabel(Object* o) {
  for (auto& child : o->children())
    if (auto* text = child->findInTree<Text>()) return text;
  return nullptr;
}

}  // namespace

const PreguntaExamen* TestSceneScript::item(int i) const {
  const auto& list = GameState::Instance().PreguntasExamen;
  if (!list || i < 0 || static_cast<std::size_t>(i) >= list->size()) return nullptr;
  return &(*list)[static_cast<std::size_t>(i)];
}

void TestSceneScript::screenOpened() {
  GameState& game = GameState::Instance();
  if (game.PreguntasExamen) {
    Shuffle(*game.PreguntasExamen, runtime().random());
  }
  if (!game.PreguntasExamen || game.PreguntasExamen->size() < TestMarking::kItems)
    runtime().log().error("TestScene: la lista de preguntas tiene menos de 20 preguntas");
  prevBtn->setActive(false);
  respuestas.assign(TestMarking::kItems, std::string());
  timeLeft = static_cast<float>(game.TiempoSeleccionado);
  ShowPregunta();
  runtime().focus(campoInput);
}

void TestSceneScript::everyFrame(float seconds) {
  if (timeLeft < -5 || pause) return;
  timeLeft -= seconds;
  if (timeLeft < 0) {
    timeOut();
    timeLeft = -10;
    return;
  }
  tiempoTxt->setText(formatMinutesSeconds(timeLeft));
  // The last minute shows in the countdown's colour, so a glance says time is nearly up.
  if (auto* pill = temporizador->get<Image>()) pill->setColor(timeLeft < 60 ? kLastMinute : kInk);
}

std::optional<float> TestSceneScript::nextFrameIn() const {
  if (timeLeft < -5 || pause) return std::nullopt;
  // The shown seconds drop fractions: the text changes once the time falls below the whole
  // second it shows. Waking a hair later makes sure that frame sees the new second.
  constexpr float kPastTheSecond = 0.002f;
  return timeLeft - std::floor(std::max(0.0f, timeLeft)) + kPastTheSecond;
}

void TestSceneScript::unSelectTopos() {
  for (int i = 0; i < TestMarking::kItems && i < static_cast<int>(topos.size()); ++i)
    paint(topos[static_cast<std::size_t>(i)],
          respuestas[static_cast<std::size_t>(i)].empty() ? kEmpty : kAnswered, kInk);
}

void TestSceneScript::ShowPregunta() {
  unSelectTopos();
  if (index >= 0 && static_cast<std::size_t>(index) < topos.size())
    paint(topos[static_cast<std::size_t>(index)], kInk, kWhite);
  campoInput->setText(respuestas[static_cast<std::size_t>(index)]);
  const PreguntaExamen* pregunta = item(index);
  if (!pregunta) {
    verboTxt->setText("");
    tiempoVerval->setText("");
    pronombreTxt->setText("");
    return;
  }
  verboTxt->setText(toUpperCase(pregunta->verbo));
  const Verbo* verb = verbos ? FindVerb(*verbos, pregunta->verbo) : nullptr;
  glosaTxt->setText(verb ? verb->es : "");
  tiempoVerval->setText(TenseTitle(pregunta->forma));
  pronombreTxt->setText(ItemSubject(*pregunta));
  runtime().log().info("Respuesta: " + WithoutBrackets(pregunta->info));
}

void TestSceneScript::storeAnswer() {
  respuestas[static_cast<std::size_t>(index)] = campoInput->text();
}

void TestSceneScript::nextPregunta() {
  goToPregunta(index + 1);
}

void TestSceneScript::nprevPregunta() {
  goToPregunta(index - 1);
}

void TestSceneScript::goToPregunta(int pregnta) {
  // The buttons at the ends hide and the squares are the items, so only a miswired control asks
  // for a step outside them: it is refused, never read past the answers.
  if (pregnta < 0 || pregnta >= TestMarking::kItems) return;
  storeAnswer();
  index = pregnta;
  ShowPregunta();
  nextBtn->setActive(index < TestMarking::kItems - 1);
  prevBtn->setActive(index > 0);
  focusAnswerUnlessCovered();
}

void TestSceneScript::confirmarRespuesta() {
  if (index < TestMarking::kItems - 1) {
    nextPregunta();
    return;
  }
  if (!avisoCorregir->activeSelf()) CorregirPulsado();
}

void TestSceneScript::focusAnswerUnlessCovered() {
  for (Object* panel :
       {avisoSalir, avisoCorregir, avisoTimeOut, pantallaCalificacion, acabosePantalla})
    if (panel->activeSelf()) {
      runtime().focus(nullptr);
      return;
    }
  runtime().focus(campoInput);
}

int TestSceneScript::emptyAnswers() const {
  int empty = 0;
  for (int i = 0; i < TestMarking::kItems; ++i) {
    // The answer on screen counts as typed, though it is stored only by a move or the hand-in.
    const std::string& answer =
        i == index ? campoInput->text() : respuestas[static_cast<std::size_t>(i)];
    empty += TestMarking::isBlank(answer) ? 1 : 0;
  }
  return empty;
}

void TestSceneScript::BtnHomePulsado() {
  if (pantallaCalificacion->activeSelf() || acabosePantalla->activeSelf()) {
    goHome();
    return;
  }
  avisoSalir->setActive(!avisoSalir->activeSelf());
  pause = avisoSalir->activeSelf();
  focusAnswerUnlessCovered();
}

void TestSceneScript::goHome() {
  runtime().openScreen(screen::kMainScene);
}

void TestSceneScript::CorregirPulsado() {
  if (!avisoCorregir->activeSelf()) {
    const int empty = emptyAnswers();
    avisoVacias->setText(empty == 0   ? std::string("Toutes tes réponses sont remplies.")
                         : empty == 1 ? std::string("Attention\u00A0: il te reste 1 réponse vide.")
                                      : "Attention\u00A0: il te reste " + std::to_string(empty) +
                                            " réponses vides.");
  }
  avisoCorregir->setActive(!avisoCorregir->activeSelf());
  pause = avisoCorregir->activeSelf();
  focusAnswerUnlessCovered();
}

void TestSceneScript::timeOut() {
  avisoTimeOut->setActive(true);
  // Time is up: what is typed from now on must not reach the answer that is marked.
  runtime().focus(nullptr);
}

void TestSceneScript::insertarLetra(Text* letra) {
  campoInput->insertAtCaret(letra->text());
  runtime().focus(campoInput);
}

void TestSceneScript::corregirConfirmado() {
  storeAnswer();
  runtime().focus(nullptr);
  avisoCorregir->setActive(false);
  avisoTimeOut->setActive(false);
  pause = true;
  temporizador->setActive(false);
  corregirBtn->setActive(false);
  pantallaCalificacion->setActive(true);

  int score = 0;
  int empty = 0;
  for (int i = 0; i < TestMarking::kItems; ++i) {
    if (TestMarking::isBlank(respuestas[static_cast<std::size_t>(i)])) ++empty;
    Object& square = Object::instantiate(*prefabConsulta, *parentConsulta);
    square.setScale({1, 1, 1});
    auto* cuadrado = square.get<PlacehoderRespuestaCuadradoTestScript>();
    cuadrado->imagen->setPicture(falloSpr);
    cuadrado->index = i;
    if (Text* number = childLabel(&square)) number->setText(std::to_string(i + 1));
    square.setActive(true);
    const PreguntaExamen* pregunta = item(i);
    if (pregunta && TestMarking::isRight(respuestas[static_cast<std::size_t>(i)], pregunta->info)) {
      cuadrado->imagen->setPicture(aciertoSpr);
      ++score;
    } else if (pregunta) {
      errores_.push_back(*pregunta);
    }
  }

  ResultsStore store(runtime().prefs());
  const ResultRecord record{score, GameState::Instance().TiempoSeleccionado,
                            formatLocalTime(runtime().clock().now(), "dd/MM/yyyy HH:mm")};
  const std::optional<std::int32_t> kept = store.append(record.text());
  const std::int32_t k = kept.value_or(store.lastIndex(0));
  runtime().log().info("lastIndex guardado: " + std::to_string(store.lastIndex(-1)) +
                       ", info: " + store.slot(k, ResultsStore::kEmptySlot));
  // A result the store refused is not the learner's history: the panel says so.
  if (avisoNoGuardado) {
    avisoNoGuardado->setText(kept ? "" : StoreNotice::notSaved(runtime().prefs().writeBlock()));
    avisoNoGuardado->object().setActive(!kept);
  }

  respuestasVacias->setText(empty == 0   ? std::string("Aucune réponse vide")
                            : empty == 1 ? std::string("Réponse vide\u00A0: 1")
                                         : "Réponses vides\u00A0: " + std::to_string(empty));

  btnRehacerErrores->setActive(!errores_.empty());
  buildList();

  const bool passed = score >= TestMarking::kPassMark;
  runtime().play(passed ? aciertoSnd : falloSnd);
  (passed ? btnAprobado : btnSuspendido)->setActive(true);
  // The badges carry white text: the darker shades read on them.
  const Color colour = passed ? kPassGreenDark : kFailRedDark;
  const std::string scoreText = std::to_string(score) + "/20";
  for (Object* badge : {calificacion2, calificacion1}) {
    badge->get<Image>()->setColor(colour);
    childLabel(badge)->setText(scoreText);
  }
  const std::string label = TestMarking::gradeLabel(score);
  calificacionTxt1->setText(label);
  calificacionTxt2->setText(label);
  const auto picture = static_cast<std::size_t>(TestMarking::gradePicture(score));
  if (picture < listaImgsExito.size()) imgExito->setPicture(listaImgsExito[picture]);
}

void TestSceneScript::verRespuestas() {
  acabosePantalla->setActive(true);
  pantallaCalificacion->setActive(false);
}

void TestSceneScript::mostrarPregunta(PlacehoderRespuestaCuadradoTestScript* btn) {
  const int i = btn->index;
  preguntaTxtNum->setText("ITEM " + std::to_string(i + 1));
  const PreguntaExamen* pregunta = item(i);
  const PreguntaExamen none;
  if (!pregunta) pregunta = &none;
  verbTxtResp->setText(toUpperCase(pregunta->verbo));
  tiempoTxtResp->setText(TenseTitle(pregunta->forma));
  const LineParts parts = SplitConjugationLine(pregunta->info);
  tituloRespuestasCorrectas->setActive(false);
  respuestasCorrectas->setText("");
  // The label as the item showed it; the accepted forms below keep their real subject.
  putoTextoVospen->setText(ItemSubject(*pregunta));

  const std::vector<std::string> forms = VerbForms(parts.verbo);
  std::string lines;
  for (const std::string& form : forms) lines += ReviewLine(parts.sujeto, form) + "\n";
  auto* boton = btnImageRespuesta->get<BtnEntrenamientoPlaceHolderScript>();
  Text* answer = childLabel(btnImageRespuesta);
  const bool wrong = btn->imagen->picture() == falloSpr;
  aciertErrorTxt->setText(std::string(wrong ? verdict::kDommage : verdict::kBravo));
  aciertErrorTxt->setColor(wrong ? kFailRedDark : kPassGreenDark);
  btnImageRespuesta->get<Image>()->setColor(wrong ? kFailRedDark : kPassGreenDark);
  boton->imgAux->setPicture(wrong ? falloSprBlanco : aciertoSprBlanco);
  if (answer) answer->setText(respuestas[static_cast<std::size_t>(i)]);
  if (wrong || forms.size() >= 2) {
    respuestasCorrectas->setText(lines);
    tituloRespuestasCorrectas->setActive(true);
  }
  static const FichaFichaSciptableObject kNoBank;
  const Mistake mistake = wrong ? ClassifyMistake(respuestas[static_cast<std::size_t>(i)],
                                                  *pregunta, verbos ? *verbos : kNoBank)
                                : Mistake{};
  errorRespuesta->setText(mistake.french);
  errorRespuestaEs->setText(mistake.spanish);
  errorRespuesta->object().setActive(!mistake.french.empty());
  errorRespuestaEs->object().setActive(!mistake.spanish.empty());
  detalle_ = i;
  if (lentoRespuesta) lentoRespuesta->setOn(SpeechSettings(runtime().prefs()).slow());
  avisoMostrarRespuesta->setActive(true);
}

void TestSceneScript::hidePregunta() {
  avisoMostrarRespuesta->setActive(false);
}

void TestSceneScript::hablarRespuesta() {
  const PreguntaExamen* pregunta = item(detalle_);
  if (!pregunta) return;
  std::string line = SpokenLine(pregunta->info);
  if (!line.empty()) runtime().speech().speak(line, SpeechSettings(runtime().prefs()).speed());
}

void TestSceneScript::cambiarLento() {
  if (lentoRespuesta) SpeechSettings(runtime().prefs()).setSlow(lentoRespuesta->isOn());
}

void TestSceneScript::rehacerGo() {
  runtime().openScreen(screen::kSelectorVerbosScene);
}

void TestSceneScript::buildList() {
  static const FichaFichaSciptableObject kNoBank;
  for (int i = 0; i < TestMarking::kItems; ++i) {
    const PreguntaExamen* pregunta = item(i);
    if (!pregunta) break;
    const std::string& answer = respuestas[static_cast<std::size_t>(i)];
    const LineParts parts = SplitConjugationLine(pregunta->info);
    const MarkedDifference difference =
        MarkDifference(NormalizeAnswer(answer), VerbForms(parts.verbo));
    const Mistake mistake = ClassifyMistake(answer, *pregunta, verbos ? *verbos : kNoBank);
    Object& row = Object::instantiate(*prefabLista, *parentLista);
    row.setScale({1, 1, 1});
    auto label = [&row](const char* name) { return row.findInTree(name)->findInTree<Text>(); };
    label("Header")->setText(std::to_string(i + 1) + " \u00B7 " + toUpperCase(pregunta->verbo) +
                             " \u00B7 " + TenseTitle(pregunta->forma));
    const std::string subject = ShownText(ItemSubject(*pregunta));
    label("Answer")->setText(subject + " " + (answer.empty() ? "\u2014" : difference.answer));
    label("Answer")->setColor(mistake.kind == MistakeKind::Right ? kPassGreenDark : kFailRedDark);
    label("Accepted")
        ->setText(mistake.kind == MistakeKind::Right ? "" : "Attendu\u00A0: " + difference.form);
    label("Mistake")->setText(mistake.french);
    row.setActive(true);
  }
}

void TestSceneScript::verLista() {
  panelLista->setActive(!panelLista->activeSelf());
}

void TestSceneScript::rehacerErrores() {
  startMistakesRun(runtime(), errores_, 1);
}

void TestSceneScript::goResultados() {
  runtime().openScreen(screen::kResultadosScene);
}

void TestSceneScript::describe(Binder<TestSceneScript>& b) {
  b.field("topos", &TestSceneScript::topos)
      .field("tiempoTxt", &TestSceneScript::tiempoTxt)
      .field("verboTxt", &TestSceneScript::verboTxt)
      .field("tiempoVerval", &TestSceneScript::tiempoVerval)
      .field("pronombreTxt", &TestSceneScript::pronombreTxt)
      .field("campoInput", &TestSceneScript::campoInput)
      .field("nextBtn", &TestSceneScript::nextBtn)
      .field("prevBtn", &TestSceneScript::prevBtn)
      .field("avisoSalir", &TestSceneScript::avisoSalir)
      .field("avisoCorregir", &TestSceneScript::avisoCorregir)
      .field("avisoTimeOut", &TestSceneScript::avisoTimeOut)
      .field("acabosePantalla", &TestSceneScript::acabosePantalla)
      .field("pantallaCalificacion", &TestSceneScript::pantallaCalificacion)
      .field("aciertoSnd", &TestSceneScript::aciertoSnd)
      .field("falloSnd", &TestSceneScript::falloSnd)
      .field("temporizador", &TestSceneScript::temporizador)
      .field("calificacion1", &TestSceneScript::calificacion1)
      .field("calificacion2", &TestSceneScript::calificacion2)
      .field("prefabConsulta", &TestSceneScript::prefabConsulta)
      .field("parentConsulta", &TestSceneScript::parentConsulta)
      .field("btnAprobado", &TestSceneScript::btnAprobado)
      .field("btnSuspendido", &TestSceneScript::btnSuspendido)
      .field("calificacionTxt1", &TestSceneScript::calificacionTxt1)
      .field("calificacionTxt2", &TestSceneScript::calificacionTxt2)
      .field("imgExito", &TestSceneScript::imgExito)
      .field("listaImgsExito", &TestSceneScript::listaImgsExito)
      .field("aciertoSpr", &TestSceneScript::aciertoSpr)
      .field("falloSpr", &TestSceneScript::falloSpr)
      .field("avisoMostrarRespuesta", &TestSceneScript::avisoMostrarRespuesta)
      .field("btnImageRespuesta", &TestSceneScript::btnImageRespuesta)
      .field("tituloRespuestasCorrectas", &TestSceneScript::tituloRespuestasCorrectas)
      .field("preguntaTxtNum", &TestSceneScript::preguntaTxtNum)
      .field("verbTxtResp", &TestSceneScript::verbTxtResp)
      .field("tiempoTxtResp", &TestSceneScript::tiempoTxtResp)
      .field("aciertErrorTxt", &TestSceneScript::aciertErrorTxt)
      .field("respuestasCorrectas", &TestSceneScript::respuestasCorrectas)
      .field("putoTextoVospen", &TestSceneScript::putoTextoVospen)
      .field("aciertoSprBlanco", &TestSceneScript::aciertoSprBlanco)
      .field("falloSprBlanco", &TestSceneScript::falloSprBlanco)
      .field("corregirBtn", &TestSceneScript::corregirBtn)
      .field("avisoNoGuardado", &TestSceneScript::avisoNoGuardado)
      .field("avisoVacias", &TestSceneScript::avisoVacias)
      .field("verbos", &TestSceneScript::verbos)
      .field("errorRespuesta", &TestSceneScript::errorRespuesta)
      .field("errorRespuestaEs", &TestSceneScript::errorRespuestaEs)
      .field("respuestasVacias", &TestSceneScript::respuestasVacias)
      .field("glosaTxt", &TestSceneScript::glosaTxt)
      .field("btnRehacerErrores", &TestSceneScript::btnRehacerErrores)
      .field("panelLista", &TestSceneScript::panelLista)
      .field("parentLista", &TestSceneScript::parentLista)
      .field("prefabLista", &TestSceneScript::prefabLista)
      .field("lentoRespuesta", &TestSceneScript::lentoRespuesta, kOptional)
      .handler("ShowPregunta", &TestSceneScript::ShowPregunta)
      .handler("unSelectTopos", &TestSceneScript::unSelectTopos)
      .handler("nextPregunta", &TestSceneScript::nextPregunta)
      .handler("nprevPregunta", &TestSceneScript::nprevPregunta)
      .handler("goToPregunta", &TestSceneScript::goToPregunta)
      .handler("BtnHomePulsado", &TestSceneScript::BtnHomePulsado)
      .handler("goHome", &TestSceneScript::goHome)
      .handler("CorregirPulsado", &TestSceneScript::CorregirPulsado)
      .handler("confirmarRespuesta", &TestSceneScript::confirmarRespuesta)
      .handler("timeOut", &TestSceneScript::timeOut)
      .handler("insertarLetra", &TestSceneScript::insertarLetra)
      .handler("corregirConfirmado", &TestSceneScript::corregirConfirmado)
      .handler("verRespuestas", &TestSceneScript::verRespuestas)
      .handler("mostrarPregunta", &TestSceneScript::mostrarPregunta)
      .handler("hidePregunta", &TestSceneScript::hidePregunta)
      .handler("hablarRespuesta", &TestSceneScript::hablarRespuesta)
      .handler("cambiarLento", &TestSceneScript::cambiarLento)
      .handler("rehacerGo", &TestSceneScript::rehacerGo)
      .handler("goResultados", &TestSceneScript::goResultados)
      .handler("rehacerErrores", &TestSceneScript::rehacerErrores)
      .handler("verLista", &TestSceneScript::verLista);
}

TEMPORA_COMPONENT(TestSceneScript)
