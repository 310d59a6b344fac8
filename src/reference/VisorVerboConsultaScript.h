#pragma once
// The conjugation viewer: the group's header strips with the verb's name and picture, then one
// cell per tense of the verb in stored order. Built once when the screen opens; it only reads.

#include "platform/Component.h"

class Image;
class Object;
class Text;

class VisorVerboConsultaScript : public ComponentOf<VisorVerboConsultaScript> {
 public:
  static constexpr const char* kTypeName = "VisorVerboConsultaScript";
  static void describe(Binder<VisorVerboConsultaScript>& b);

  void screenOpened() override;

  void goBack();
  void goHome();

  Image* banner = nullptr;
  Image* imgVerb = nullptr;
  Image* banner2 = nullptr;
  Text* bannerTxt = nullptr;
  Text* verbTxt = nullptr;
  Object* prefab = nullptr;  // a tense cell carrying a CeldaConsultaVerboScript
  Object* parentPrefab = nullptr;
};
