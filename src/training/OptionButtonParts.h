#pragma once
// The parts of an option button that the training stages and the test's answer review recolour:
// its caption, the small mark beside the caption and its background, and the ring that shows
// which option the learner tapped (an option without one is never ringed). It has no behaviour
// of its own; the fields are filled in the layout.

#include "platform/Component.h"

class Image;
class Object;
class Text;

class OptionButtonParts : public ComponentOf<OptionButtonParts> {
 public:
  static constexpr const char* kTypeName = "OptionButtonParts";
  static void describe(Binder<OptionButtonParts>& b);

  Text* captionLabel = nullptr;      // the caption
  Image* markImage = nullptr;        // the small mark beside the caption
  Image* backgroundImage = nullptr;  // the background
  Object* tapRing = nullptr;         // the ring around the tapped option, hidden at rest
};
