#include "setup/SelectorUnoEntretaimentScript.h"

#include "model/GameState.h"
#include "platform/Binder.h"
#include "platform/Runtime.h"
#include "shell/ScreenNames.h"

void SelectorUnoEntretaimentScript::goToMode(std::int32_t option) {
  GameState::Instance().TypeEntrenamiento = option;
  runtime().openScreen(screen::kSelectorNumVerbsEntretaimentScene);
}

void SelectorUnoEntretaimentScript::goBack() {
  runtime().openScreen(screen::kMainScene);
}

void SelectorUnoEntretaimentScript::describe(Binder<SelectorUnoEntretaimentScript>& b) {
  b.handler("goToMode", &SelectorUnoEntretaimentScript::goToMode)
      .handler("goBack", &SelectorUnoEntretaimentScript::goBack);
}

TEMPORA_COMPONENT(SelectorUnoEntretaimentScript)
