#include "setup/SelectorTimeScript.h"

#include "model/GameState.h"
#include "platform/Binder.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "shell/ScreenNames.h"

void SelectorTimeScript::goToTest(std::int32_t time) {
  GameState::Instance().TiempoSeleccionado = time * 60;
  aviso->setActive(true);
}

void SelectorTimeScript::closeAviso() {
  aviso->setActive(false);
}

void SelectorTimeScript::startTest() {
  runtime().openScreen(screen::kTestScene);
}

void SelectorTimeScript::goBack() {
  runtime().openScreen(screen::kSelectorVerbosScene);
}

void SelectorTimeScript::goHome() {
  runtime().openScreen(screen::kMainScene);
}

void SelectorTimeScript::describe(Binder<SelectorTimeScript>& b) {
  b.field("aviso", &SelectorTimeScript::aviso)
      .handler("goToTest", &SelectorTimeScript::goToTest)
      .handler("closeAviso", &SelectorTimeScript::closeAviso)
      .handler("startTest", &SelectorTimeScript::startTest)
      .handler("goBack", &SelectorTimeScript::goBack)
      .handler("goHome", &SelectorTimeScript::goHome);
}

TEMPORA_COMPONENT(SelectorTimeScript)
