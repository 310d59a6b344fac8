#pragma once
// What the two training stages share: a run of GameState::NumVerbos questions with lives, the
// progress markers, judging an answer, going on, the end panel, the question panel and the
// leave panel. A stage derives from TrainingStage with its own question record and supplies
// only what is its own: the question card and its options, how an option reads, how an
// option's caption is judged when the options are recoloured, and its part of the review.
//
//   class EtapePlatScript : public ComponentOf<EtapePlatScript, TrainingStage<EtapePlatPregunta>>
//
// Its describe() calls describeTrainingStage(b) (training/TrainingStageBinding.h) for the
// shared fields and handlers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/FichaFichaSciptableObject.h"
#include "model/MistakeClassifier.h"
#include "model/PreguntaExamen.h"
#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "shell/Palette.h"
#include "shell/VerdictTexts.h"
#include "training/EtapeMontagnePregunta.h"
#include "training/EtapePlatPregunta.h"

class Image;
class Object;
class Text;
class Toggle;
class BtnEntrenamientoPlaceHolderScript;
class PlacehoderNumberScript;

template <class PreguntaRecord>
class TrainingStage : public Component {
 public:
  using Pregunta = PreguntaRecord;

  // --- handlers ----------------------------------------------------------------------------
  // Shuffles the pool, sets the lives, makes the markers and paints question 0.
  void screenOpened() override;
  // Resets the options at once; paints the question at `index` once `delay` seconds have
  // passed (at the earliest on the next frame). Dropped if the screen is left first.
  void paintNewTarget(float delay);
  void correctoptionPush(Object* option);
  void continuar();
  void showPregunta(PlacehoderNumberScript* placeholder);
  void closeAviso();
  void showAvisoSalir();
  void goHome();
  void goToRehacer();
  // The end panel's "Refaire mes erreurs": shows or hides the choice of the stage for the run
  // over the questions answered wrong; then that run in the flat (0) or mountain (1) stage.
  void verRehacerErrores();
  void rehacerErrores(int estilo);
  // The top bar's speaker toggle: whether the right line is said after each verdict, remembered
  // for both stages.
  void cambiarVozRespuestas();

  // The subject's display capitals (one capital per sentence).
  std::string CapitalizeSentences(std::string_view text) const;

  // --- fields filled in the layout ---------------------------------------------------------
  const FichaFichaSciptableObject* verbos = nullptr;
  std::vector<Image*> vidas;
  std::vector<Object*> botones;
  Object* prefab = nullptr;
  Object* parentPrefab = nullptr;
  Object* btnCOntinuar = nullptr;
  Object* btn1 = nullptr;
  Object* btn2 = nullptr;
  Object* btn3 = nullptr;
  Object* exitoScreen = nullptr;
  Object* parentPrefabExito = nullptr;
  Object* aviso = nullptr;
  Text* verbo = nullptr;
  Text* suj1 = nullptr;
  Text* suj2 = nullptr;
  Text* suj3 = nullptr;
  Text* textRespuesta = nullptr;
  Text* tituloAcierto = nullptr;
  Text* subTituloAcierto = nullptr;
  Picture corazonRojon;
  Picture corazonGris;
  Picture acierto;
  Picture fallo;
  Picture BtnNormal;
  Picture BtnBlanco;
  Picture spriteFlecha;
  Picture spriteAciertoGrande;
  Picture spriteFalloGrande;
  Sound aciertoAudio;
  Sound falloAudio;
  std::vector<Object*> botonesAviso;
  Text* aciertoFalloTextAviso = nullptr;
  Text* numPregunta = nullptr;
  Text* conjugacionAviso = nullptr;
  Object* avisoSalir = nullptr;
  // After the verdict: the whole line of the question ("Tu avais été"), and its verb and tense.
  Text* respuestaCompleta = nullptr;
  Text* verboTiempoRespuesta = nullptr;
  // Under the end panel's title: right answers out of the run's questions ("7 / 10").
  Text* puntaje = nullptr;
  // In the question panel, for a wrong answer: what was wrong, and why in Spanish where a
  // Spanish habit explains it. Hidden for a right answer.
  Text* errorAviso = nullptr;
  Text* errorAvisoEs = nullptr;
  // On the question card: the verb's meaning in Spanish.
  Text* glosa = nullptr;
  // On the end panel: "Refaire mes erreurs", shown when some question was answered wrong, and
  // the panel where the learner picks the stage of that run.
  Object* btnRehacerErrores = nullptr;
  Object* avisoRehacerErrores = nullptr;
  Toggle* vozRespuestas = nullptr;  // may be absent: the answers are then said as last chosen

  // --- the run's own state -----------------------------------------------------------------
  std::int32_t index = 0;           // the question on screen, from 0; grows at every continue
  std::int32_t vidasNum = 5;        // lives left
  std::vector<Object*> indices;     // the progress markers, in question order
  std::vector<Pregunta> preguntas;  // one per question painted so far
  std::string correctOne;           // the right answer as its option reads

 protected:
  TrainingStage() = default;
  TrainingStage(const TrainingStage&) = default;

  // Paints the card of question `q`, sets the right answer (setRightAnswer) and gives the three
  // options before their shuffle, as the stage stores them in its record.
  virtual std::vector<std::string> chooseOptions(const PreguntaExamen& q) = 0;
  // How an option stored in a record reads on its button and in the question panel.
  virtual std::string optionText(const std::string& opcion) const = 0;
  // Whether an option whose caption reads `caption` turns green when the answer is judged.
  virtual bool judgeOption(const std::string& caption) = 0;

  // The right answer of the question being painted: correctOne becomes `shown`, how its option
  // reads; `asGood` are the other readings that answer the question as well (a person whose
  // form is the question's, an alternative form). Tapping any of them is right.
  void setRightAnswer(std::string shown, const std::vector<std::string>& asGood = {});
  // Appends `opcion` (as the record stores it) to `wrong` when its option would read unlike
  // every right answer and every choice already in `wrong`, so that no question shows two
  // options that read alike or a "wrong" option that is right; says whether it did.
  bool takeWrongChoice(std::vector<std::string>& wrong, const std::string& opcion) const;
  // Whether an option reading `caption` is a right answer (compared as marking compares).
  bool readsRight(std::string_view caption) const;
  // The question panel's own labels for question `q`.
  virtual void reviewQuestion(const PreguntaExamen& q) = 0;
  // What was wrong with option `opcion` (as the record stores it) as the answer to `q`.
  virtual Mistake mistakeOf(const PreguntaExamen& q, const std::string& opcion) const = 0;

 private:
  // The second half of paintNewTarget, after its wait: the question at `index`.
  void paintQuestion();
  // The run's length: NumVerbos, or fewer if the pool is shorter (it never is when the stage is
  // opened by question-set generation).
  int runLength() const;
  void setOptionsTappable(bool on);
  void showVerdict(Text* label, bool right);
  void showWholeAnswer(const PreguntaExamen& q);
  void showMistake(int p);
  // After the verdict: the question's whole right line, once, when the learner wants it said.
  void sayRightLine();

  // The questions of the run answered wrong, in question order, once the run has ended.
  std::vector<PreguntaExamen> errores_;
  // correctOne and every answer as good as it, normalised as marking compares.
  std::vector<std::string> rightAnswers_;
};

// The shared steps are compiled once for each stage's record, in TrainingStage.cpp.
extern template class TrainingStage<EtapePlatPregunta>;
extern template class TrainingStage<EtapeMontagnePregunta>;
