#include "setup/SelectorNumVerbsEntretaimentScript.h"

#include "model/GameState.h"
#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "shell/Palette.h"
#include "shell/ScreenNames.h"

namespace {
constexpr Color kFlatStage = kBrandBlue;
constexpr Color kMountainStage = kBrandPink;
}  // namespace

void SelectorNumVerbsEntretaimentScript::screenOpened() {
  Color color = Color::white();
  std::int32_t style = GameState::Instance().TypeEntrenamiento;
  if (style == 1) {
    color = kMountainStage;
  } else if (style == 0) {
    color = kFlatStage;
  }
  for (Image* boton : botones) boton->setColor(color);
}

void SelectorNumVerbsEntretaimentScript::goToNum(std::int32_t option) {
  GameState::Instance().NumVerbos = option;
  runtime().openScreen(screen::kSelectorVerbosScene);
}

void SelectorNumVerbsEntretaimentScript::goBack() {
  runtime().openScreen(screen::kSelectorUnoEntretaimentScene);
}

void SelectorNumVerbsEntretaimentScript::goHome() {
  runtime().openScreen(screen::kMainScene);
}

void SelectorNumVerbsEntretaimentScript::describe(Binder<SelectorNumVerbsEntretaimentScript>& b) {
  b.field("botones", &SelectorNumVerbsEntretaimentScript::botones)
      .handler("goToNum", &SelectorNumVerbsEntretaimentScript::goToNum)
      .handler("goBack", &SelectorNumVerbsEntretaimentScript::goBack)
      .handler("goHome", &SelectorNumVerbsEntretaimentScript::goHome);
}

TEMPORA_COMPONENT(SelectorNumVerbsEntretaimentScript)
