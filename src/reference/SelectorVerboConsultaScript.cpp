#include "reference/SelectorVerboConsultaScript.h"

#include "model/GameState.h"
#include "platform/Binder.h"
#include "platform/Runtime.h"

void SelectorVerboConsultaScript::goToVerbs(std::int32_t option) {
  GameState::Instance().ActiveUserVerb = option;
  runtime().openScreen("VerbSelectorConsultaScene");
}

void SelectorVerboConsultaScript::goBack() {
  runtime().openScreen("MainScene");
}

void SelectorVerboConsultaScript::describe(Binder<SelectorVerboConsultaScript>& b) {
  b.handler("goToVerbs", &SelectorVerboConsultaScript::goToVerbs)
      .handler("goBack", &SelectorVerboConsultaScript::goBack);
}

TEMPORA_COMPONENT(SelectorVerboConsultaScript)
