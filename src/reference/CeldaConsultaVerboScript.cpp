#include "reference/CeldaConsultaVerboScript.h"

#include "model/GameState.h"
#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"
#include "reference/ReferenceGroupStyle.h"

void CeldaConsultaVerboScript::screenOpened() {
  const ReferenceGroupStyle* style = referenceGroupStyle(GameState::Instance().ActiveUserVerb);
  if (!style) return;
  for (Object* o = &tiempo->object(); o; o = o->parent()) {
    if (auto* strip = o->get<Image>()) {
      strip->setColor(style->dark);
      return;
    }
  }
}

void CeldaConsultaVerboScript::describe(Binder<CeldaConsultaVerboScript>& b) {
  b.field("tiempo", &CeldaConsultaVerboScript::tiempo)
      .field("sujetos", &CeldaConsultaVerboScript::sujetos)
      .field("verbos", &CeldaConsultaVerboScript::verbos);
}

TEMPORA_COMPONENT(CeldaConsultaVerboScript)
