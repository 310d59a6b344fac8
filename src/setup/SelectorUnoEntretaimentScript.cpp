#include "setup/SelectorUnoEntretaimentScript.h"

#include "model/GameState.h"
#include "platform/Binder.h"
#include "platform/Runtime.h"

void SelectorUnoEntretaimentScript::goToMode(std::int32_t option) {
  GameState::Instance().TypeEntrenamiento = option;
  runtime().openScreen("SelectorNumVerbsEntretaimentScene");
}

void SelectorUnoEntretaimentScript::goBack() {
  runtime().openScreen("MainScene");
}

void SelectorUnoEntretaimentScript::describe(Binder<SelectorUnoEntretaimentScript>& b) {
  b.handler("goToMode", &SelectorUnoEntretaimentScript::goToMode)
      .handler("goBack", &SelectorUnoEntretaimentScript::goBack);
}

TEMPORA_COMPONENT(SelectorUnoEntretaimentScript)
