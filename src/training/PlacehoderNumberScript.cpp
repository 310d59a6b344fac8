#include "training/PlacehoderNumberScript.h"

#include "platform/Binder.h"
#include "platform/Image.h"

void PlacehoderNumberScript::describe(Binder<PlacehoderNumberScript>& b) {
  b.field("index", &PlacehoderNumberScript::index)
      .field("aciertoFallo", &PlacehoderNumberScript::aciertoFallo);
}

TEMPORA_COMPONENT(PlacehoderNumberScript)
