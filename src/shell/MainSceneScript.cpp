#include "shell/MainSceneScript.h"

#include <string>

#include "model/GameState.h"
#include "platform/Binder.h"
#include "platform/Decimal.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "shell/ScreenNames.h"
#include "shell/TestFlowStart.h"

namespace {
// The caption's number; anything that is not one never equals a sum.
int parseInt(const std::string& text) {
  return parseDecimal(text).value_or(-1);
}
}  // namespace

void MainSceneScript::screenOpened() {
  DisplaySettings s;
  s.statusBarOverContent = true;
  s.navigationBarColor = 0;
  s.fullScreen = true;
  s.targetFrameRate = 300;
  runtime().display().apply(s);
}

void MainSceneScript::goToVerbos() {
  runtime().openScreen(screen::kSelectorVerbosCnsultaScene);
}

void MainSceneScript::goToEntrenamiento() {
  GameState::Instance().TypeExamen = false;
  runtime().openScreen(screen::kSelectorUnoEntretaimentScene);
}

void MainSceneScript::goToTest() {
  startTestFlow(runtime());
}

void MainSceneScript::goTOResultados() {
  runtime().openScreen(screen::kResultadosScene);
}

void MainSceneScript::toggleInfo() {
  creditos->setActive(!creditos->activeSelf());
  if (!creditos->activeSelf()) {
    option = -1;
    return;
  }
  Random& random = runtime().random();
  option = random.range(3, 11);
  num1->setText(std::to_string(random.range(0, option)));
  num2->setText(std::to_string(option - parseInt(num1->text())));
  int p = random.range(0, 3);
  auto right = std::to_string(option);
  auto low = [&] { return std::to_string(random.range(1, 3)); };
  auto high = [&] { return std::to_string(random.range(option + 1, 12)); };
  // The draws come in caption order, as the captions are filled.
  if (p == 0) {
    sol1->setText(right);
    sol2->setText(high());
    sol3->setText(low());
  } else if (p == 1) {
    sol1->setText(low());
    sol2->setText(right);
    sol3->setText(high());
  } else {
    sol1->setText(low());
    sol2->setText(high());
    sol3->setText(right);
  }
}

void MainSceneScript::corregir(Text* solucion) {
  if (parseInt(solucion->text()) == option) {
    runtime().browser().open(publisher->url);
  } else {
    runtime().play(fallo);
  }
  creditos->setActive(false);
  option = -1;
}

void MainSceneScript::describe(Binder<MainSceneScript>& b) {
  b.field("creditos", &MainSceneScript::creditos)
      .field("num1", &MainSceneScript::num1)
      .field("num2", &MainSceneScript::num2)
      .field("sol1", &MainSceneScript::sol1)
      .field("sol2", &MainSceneScript::sol2)
      .field("sol3", &MainSceneScript::sol3)
      .field("fallo", &MainSceneScript::fallo)
      .field("publisher", &MainSceneScript::publisher)
      .handler("goToVerbos", &MainSceneScript::goToVerbos)
      .handler("goToEntrenamiento", &MainSceneScript::goToEntrenamiento)
      .handler("goToTest", &MainSceneScript::goToTest)
      .handler("goTOResultados", &MainSceneScript::goTOResultados)
      .handler("toggleInfo", &MainSceneScript::toggleInfo)
      .handler("corregir", &MainSceneScript::corregir);
}

TEMPORA_COMPONENT(MainSceneScript)
