#include "test/PlacehoderRespuestaCuadradoTestScript.h"

#include "platform/Binder.h"
#include "platform/Image.h"

void PlacehoderRespuestaCuadradoTestScript::describe(
    Binder<PlacehoderRespuestaCuadradoTestScript>& b) {
  // Set by the test as it fills the review's squares.
  b.field("index", &PlacehoderRespuestaCuadradoTestScript::index, kOptional)
      .field("imagen", &PlacehoderRespuestaCuadradoTestScript::imagen);
}

TEMPORA_COMPONENT(PlacehoderRespuestaCuadradoTestScript)
