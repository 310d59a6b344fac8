#pragma once
// One tense cell of the conjugation viewer: the tense's title on a strip in the group's dark
// colour, then one subject label and one form label per line position.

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

  Text* tiempo = nullptr;
  std::vector<Text*> sujetos;
  std::vector<Text*> verbos;
};
