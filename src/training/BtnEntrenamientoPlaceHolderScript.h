#pragma once
// The parts of an option button that the training stages and the test's answer review recolour:
// its caption, the small mark beside the caption and its background. It has no behaviour of its
// own; the three fields are filled in the layout.

#include "platform/Component.h"

class Image;
class Text;

class BtnEntrenamientoPlaceHolderScript : public ComponentOf<BtnEntrenamientoPlaceHolderScript> {
 public:
  static constexpr const char* kTypeName = "BtnEntrenamientoPlaceHolderScript";
  static void describe(Binder<BtnEntrenamientoPlaceHolderScript>& b);

  Text* titulo = nullptr;   // the caption
  Image* imgAux = nullptr;  // the small mark beside the caption
  Image* btn = nullptr;     // the background
};
