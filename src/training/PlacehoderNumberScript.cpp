#include "training/PlacehoderNumberScript.h"

#include "platform/Binder.h"
#include "platform/Image.h"

void PlacehoderNumberScript::describe(Binder<PlacehoderNumberScript>& b) {
  // Set by the stage as it numbers its progress markers.
  b.field("index", &PlacehoderNumberScript::index, kOptional)
      .field("aciertoFallo", &PlacehoderNumberScript::aciertoFallo);
}

TEMPORA_COMPONENT(PlacehoderNumberScript)
