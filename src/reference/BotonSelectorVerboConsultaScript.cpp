#include "reference/BotonSelectorVerboConsultaScript.h"

#include "model/GameState.h"
#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "reference/VerbListPosition.h"
#include "shell/ScreenNames.h"

void BotonSelectorVerboConsultaScript::goToVerb() {
  // The list this button scrolls in keeps its place for the way back from the viewer.
  for (const Object* a = object().parent(); a; a = a->parent())
    if (auto* list = a->get<ScrollView>()) {
      verbListPosition().group = GameState::Instance().ActiveUserVerb;
      verbListPosition().offset = list->offset();
      break;
    }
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
