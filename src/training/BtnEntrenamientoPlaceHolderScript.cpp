#include "training/BtnEntrenamientoPlaceHolderScript.h"

#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/Text.h"

void BtnEntrenamientoPlaceHolderScript::describe(Binder<BtnEntrenamientoPlaceHolderScript>& b) {
  b.field("titulo", &BtnEntrenamientoPlaceHolderScript::titulo)
      .field("imgAux", &BtnEntrenamientoPlaceHolderScript::imgAux)
      .field("btn", &BtnEntrenamientoPlaceHolderScript::btn)
      .field("anillo", &BtnEntrenamientoPlaceHolderScript::anillo, kOptional);
}

TEMPORA_COMPONENT(BtnEntrenamientoPlaceHolderScript)
