#include "reference/SelectorVerboConsultaScript.h"

#include "model/GameState.h"
#include "platform/Binder.h"
#include "platform/Runtime.h"
#include "reference/VerbListPosition.h"
#include "shell/ScreenNames.h"

void SelectorVerboConsultaScript::goToVerbs(std::int32_t option) {
  GameState::Instance().ActiveUserVerb = option;
  // A group chosen here starts its list at the top.
  verbListPosition() = {};
  runtime().openScreen(screen::kVerbSelectorConsultaScene);
}

void SelectorVerboConsultaScript::goBack() {
  runtime().openScreen(screen::kMainScene);
}

void SelectorVerboConsultaScript::describe(Binder<SelectorVerboConsultaScript>& b) {
  b.handler("goToVerbs", &SelectorVerboConsultaScript::goToVerbs)
      .handler("goBack", &SelectorVerboConsultaScript::goBack);
}

TEMPORA_COMPONENT(SelectorVerboConsultaScript)
