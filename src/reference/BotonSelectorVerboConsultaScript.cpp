#include "reference/BotonSelectorVerboConsultaScript.h"

#include "model/GameState.h"
#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "shell/ScreenNames.h"

void BotonSelectorVerboConsultaScript::goToVerb() {
  GameState::Instance().VerbSelected = verbo;
  runtime().openScreen(screen::kVisorVerboConsultaScene);
}

void BotonSelectorVerboConsultaScript::describe(Binder<BotonSelectorVerboConsultaScript>& b) {
  b.field("imgVerb", &BotonSelectorVerboConsultaScript::imgVerb)
      .field("verbTxt", &BotonSelectorVerboConsultaScript::verbTxt)
      .field("glosaTxt", &BotonSelectorVerboConsultaScript::glosaTxt)
      .field("falsoAmigo", &BotonSelectorVerboConsultaScript::falsoAmigo)
      .handler("goToVerb", &BotonSelectorVerboConsultaScript::goToVerb);
}

TEMPORA_COMPONENT(BotonSelectorVerboConsultaScript)
