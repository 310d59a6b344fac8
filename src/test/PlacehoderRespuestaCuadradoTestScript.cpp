#include "test/PlacehoderRespuestaCuadradoTestScript.h"

#include "platform/Binder.h"
#include "platform/Image.h"

void PlacehoderRespuestaCuadradoTestScript::describe(
    Binder<PlacehoderRespuestaCuadradoTestScript>& b) {
  b.field("index", &PlacehoderRespuestaCuadradoTestScript::index)
      .field("imagen", &PlacehoderRespuestaCuadradoTestScript::imagen);
}

TEMPORA_COMPONENT(PlacehoderRespuestaCuadradoTestScript)
