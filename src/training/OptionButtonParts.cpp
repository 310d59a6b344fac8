#include "training/OptionButtonParts.h"

#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/Text.h"

void OptionButtonParts::describe(Binder<OptionButtonParts>& b) {
  b.field("captionLabel", &OptionButtonParts::captionLabel)
      .field("markImage", &OptionButtonParts::markImage)
      .field("backgroundImage", &OptionButtonParts::backgroundImage)
      .field("tapRing", &OptionButtonParts::tapRing, kOptional);
}

TEMPORA_COMPONENT(OptionButtonParts)
