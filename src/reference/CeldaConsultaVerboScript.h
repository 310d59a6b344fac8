#pragma once
// One tense cell of the conjugation viewer: the tense's title on a strip in the group's dark
// colour, then one subject label and one form label per line position. A tap on a row says
// its line aloud, the strip's speaker says the tense's lines in order, and under each row a
// label can show the line's pronunciation.

#include <string>
#include <vector>

#include "platform/Component.h"

class Text;

class CeldaConsultaVerboScript : public ComponentOf<CeldaConsultaVerboScript> {
 public:
  static constexpr const char* kTypeName = "CeldaConsultaVerboScript";
  static void describe(Binder<CeldaConsultaVerboScript>& b);

  // Colours the title strip (the nearest image on the title's object or its ancestors) by the
  // group in the game state, once the cell has been shown.
  void screenOpened() override;

  // Says line `fila` (a row's tap) at the learner's speed.
  void hablarFila(int fila);
  // Says every line of the tense in order (the strip's speaker).
  void hablarTiempo();
  // Shows under each row its line's IPA (the alternatives joined by " / "), or hides them all.
  // Rows without a line, or whose transcription is empty, stay hidden.
  void mostrarPronunciacion(bool on);

  Text* tiempo = nullptr;
  std::vector<Text*> sujetos;
  std::vector<Text*> verbos;
  // One per line position, each on a row of its own under the form's row, which shows only
  // with a transcription; may be absent.
  std::vector<Text*> pronunciaciones;
  // The tense's lines as stored, set by the viewer when it fills the cell.
  std::vector<std::string> lineas;
  // Under the rows: where a Spanish speaker's habit misleads in this tense, in Spanish; the
  // viewer shows it only for a tense that has a note.
  Text* nota = nullptr;
};
