#pragma once
// The timed test of 20 typed items: it shuffles the question list, shows one item at a time,
// keeps one typed answer per item, counts the time limit down, and on hand-in (or time-out)
// marks every item, shows the grade, appends the result to the history and offers the review
// of every answer.

#include <cstdint>
#include <string>
#include <vector>

#include "model/PreguntaExamen.h"
#include "platform/Assets.h"
#include "platform/Component.h"

class Image;
class InputField;
class Object;
class Text;
class Toggle;
class PlacehoderRespuestaCuadradoTestScript;
struct PreguntaExamen;
struct FichaFichaSciptableObject;

class TestSceneScript : public ComponentOf<TestSceneScript> {
 public:
  static constexpr const char* kTypeName = "TestSceneScript";
  static void describe(Binder<TestSceneScript>& b);

  void screenOpened() override;
  bool wantsFrames() const override { return true; }
  void everyFrame(float seconds) override;
  // The countdown's next shown second (or the time-out), while it runs.
  std::optional<float> nextFrameIn() const override;

  // --- answering ---------------------------------------------------------------------------
  void ShowPregunta();
  void unSelectTopos();
  void nextPregunta();
  void nprevPregunta();
  void goToPregunta(int pregnta);
  void BtnHomePulsado();
  void goHome();
  void CorregirPulsado();
  // Enter in the answer field: the next item, or on the last one the hand-in panel.
  void confirmarRespuesta();
  void timeOut();
  // An accent key: inserts the letter its label shows at the input field's caret, and keeps
  // the field focused so that typing goes on.
  void insertarLetra(Text* letra);

  // --- marking and review ------------------------------------------------------------------
  void corregirConfirmado();
  void verRespuestas();
  void mostrarPregunta(PlacehoderRespuestaCuadradoTestScript* btn);
  void hidePregunta();
  // The detail panel's speaker: says the item's line with its accepted forms.
  void hablarRespuesta();
  // The detail panel's "lent" toggle, shared with the viewer: every utterance slower.
  void cambiarLento();
  void rehacerGo();
  // The grade panel's "Refaire mes erreurs": a mountain run over the items answered wrong or
  // left empty, not recorded.
  void rehacerErrores();
  // The review's "Voir la liste": shows or hides every item in one scrolling list.
  void verLista();
  void goResultados();

  // The countdown is stopped for good once this is below -5.
  float timeLeft = -10;
  bool pause = false;
  std::int32_t index = 0;
  std::vector<Object*> topos;
  std::vector<std::string> respuestas;
  Text* tiempoTxt = nullptr;
  Text* verboTxt = nullptr;
  Text* tiempoVerval = nullptr;
  Text* pronombreTxt = nullptr;
  InputField* campoInput = nullptr;
  Object* nextBtn = nullptr;
  Object* prevBtn = nullptr;
  Object* avisoSalir = nullptr;
  Object* avisoCorregir = nullptr;
  Object* avisoTimeOut = nullptr;
  Object* acabosePantalla = nullptr;
  Object* pantallaCalificacion = nullptr;

  Sound aciertoSnd;
  Sound falloSnd;
  Object* temporizador = nullptr;
  Object* calificacion1 = nullptr;
  Object* calificacion2 = nullptr;
  Object* prefabConsulta = nullptr;
  Object* parentConsulta = nullptr;
  Object* btnAprobado = nullptr;
  Object* btnSuspendido = nullptr;
  Text* calificacionTxt1 = nullptr;
  Text* calificacionTxt2 = nullptr;
  Image* imgExito = nullptr;
  std::vector<Picture> listaImgsExito;
  Picture aciertoSpr;
  Picture falloSpr;
  Object* avisoMostrarRespuesta = nullptr;
  Object* btnImageRespuesta = nullptr;
  Object* tituloRespuestasCorrectas = nullptr;
  Text* preguntaTxtNum = nullptr;
  Text* verbTxtResp = nullptr;
  Text* tiempoTxtResp = nullptr;
  Text* aciertErrorTxt = nullptr;
  Text* respuestasCorrectas = nullptr;
  Text* putoTextoVospen = nullptr;
  Picture aciertoSprBlanco;
  Picture falloSprBlanco;
  // The hand-in button: taken away once the test is marked, so it is marked once.
  Object* corregirBtn = nullptr;
  // The hand-in panel's line saying how many answers are still empty.
  Text* avisoVacias = nullptr;
  // On the grade panel: shown when the store did not keep the result, saying why.
  Text* avisoNoGuardado = nullptr;
  // The verb bank, against which a wrong answer's mistake is named.
  const FichaFichaSciptableObject* verbos = nullptr;
  // In the detail panel of a wrong item: what was wrong, and why in Spanish where a Spanish
  // habit explains it; hidden otherwise.
  Text* errorRespuesta = nullptr;
  Text* errorRespuestaEs = nullptr;
  // On the grade panel: how many items were left empty.
  Text* respuestasVacias = nullptr;
  // On the item card, under the verb: its meaning in Spanish.
  Text* glosaTxt = nullptr;
  // The grade panel's "Refaire mes erreurs", hidden when every item was right.
  Object* btnRehacerErrores = nullptr;
  // The review list: its panel, the parent of its rows and the row template (with the text
  // labels "Header", "Answer", "Accepted" and "Mistake"), one row per item, built at marking.
  Object* panelLista = nullptr;
  Object* parentLista = nullptr;
  Object* prefabLista = nullptr;
  // The detail panel's "lent" toggle; may be absent.
  Toggle* lentoRespuesta = nullptr;

 private:
  // Item i of the test, or null when the question list is shorter than the test.
  const PreguntaExamen* item(int i) const;
  void storeAnswer();
  // The answer field takes the keyboard while the learner answers; a panel over it takes it
  // away, so nothing typed lands in a field the learner cannot see.
  void focusAnswerUnlessCovered();
  int emptyAnswers() const;
  void buildList();
  // The item the detail panel shows, or -1.
  int detalle_ = -1;
  // The items answered wrong or left empty, in item order, once the test is marked.
  std::vector<PreguntaExamen> errores_;
};
