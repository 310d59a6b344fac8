#pragma once
// The conjugation viewer: the group's header strips with the verb's name and picture, then one
// cell per tense of the verb in stored order. Built once when the screen opens; it only reads.

#include <vector>

#include "model/TenseNotes.h"
#include "platform/Component.h"

class Image;
class Object;
class CeldaConsultaVerboScript;
class Text;
class Toggle;

class VisorVerboConsultaScript : public ComponentOf<VisorVerboConsultaScript> {
 public:
  static constexpr const char* kTypeName = "VisorVerboConsultaScript";
  static void describe(Binder<VisorVerboConsultaScript>& b);

  void screenOpened() override;

  void goBack();
  void goHome();
  // The "lent" toggle: every utterance of the app at the slow speed, remembered.
  void cambiarLento();
  // The "Prononciation" toggle: each line's IPA under its row, remembered.
  void cambiarPronunciacion();

  Image* banner = nullptr;
  Image* imgVerb = nullptr;
  Image* banner2 = nullptr;
  Text* bannerTxt = nullptr;
  Text* verbTxt = nullptr;
  // Under the name in the title strip: its meaning in Spanish; below the strip, for a false
  // friend, the note that tells it apart (hidden for the others).
  Text* glosaTxt = nullptr;
  Object* notaFalsoAmigo = nullptr;
  Text* notaTxt = nullptr;
  // The notes per tense, shown in each tense's cell; may be absent.
  const NotasTiempo* notasTiempo = nullptr;
  Object* prefab = nullptr;  // a tense cell carrying a CeldaConsultaVerboScript
  Object* parentPrefab = nullptr;
  Toggle* lento = nullptr;          // may be absent
  Toggle* pronunciacion = nullptr;  // may be absent; hidden where nothing can be transcribed

 private:
  // Sets both toggles from the learner's settings and shows the transcriptions if asked.
  void showSpeechChoices();
  std::vector<CeldaConsultaVerboScript*> celdas_;
};
