#pragma once
// The reference's verb list: the chosen group's banner and one button per verb of the group, in
// bank order, built once when the screen opens.

#include "platform/Component.h"

struct FichaFichaSciptableObject;
class Image;
class Object;
class Text;

class VerboSelectConsultaScript : public ComponentOf<VerboSelectConsultaScript> {
 public:
  static constexpr const char* kTypeName = "VerboSelectConsultaScript";
  static void describe(Binder<VerboSelectConsultaScript>& b);

  void screenOpened() override;

  void goBack();
  void goHome();

  Image* banner = nullptr;
  Text* bannerTxt = nullptr;
  Object* prefab = nullptr;  // a verb button carrying a BotonSelectorVerboConsultaScript
  Object* parentPrefab = nullptr;
  const FichaFichaSciptableObject* verbos = nullptr;
};
