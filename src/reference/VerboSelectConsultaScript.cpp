#include "reference/VerboSelectConsultaScript.h"

#include <string>

#include "model/FichaFichaSciptableObject.h"
#include "model/GameState.h"
#include "model/VerbSearch.h"
#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "reference/BotonSelectorVerboConsultaScript.h"
#include "reference/ReferenceGroupStyle.h"
#include "reference/VerbListPosition.h"
#include "shell/ScreenNames.h"

void VerboSelectConsultaScript::screenOpened() {
  const std::int32_t group = GameState::Instance().ActiveUserVerb;
  if (const ReferenceGroupStyle* style = referenceGroupStyle(group)) {
    bannerTxt->setText(style->title);
    banner->setColor(style->light);
  }
  runtime().log().info("verbos.verbos.Count: " + std::to_string(verbos->verbos.size()));
  for (const Verbo& verb : verbos->verbos) {
    if (static_cast<std::int32_t>(verb.tipo) != group) continue;
    Object& clone = Object::instantiate(*prefab, *parentPrefab);
    auto* button = clone.get<BotonSelectorVerboConsultaScript>();
    button->verbTxt->setText(verb.verbo);
    button->glosaTxt->setText(verb.es);
    button->falsoAmigo->setActive(!verb.nota.empty());
    button->imgVerb->setPicture(verb.mini);
    button->verbo = verb;
    clone.setScale({1, 1, 1});
    clone.setActive(true);
    botones_.add(clone, verb.verbo, 0, verb.es);
  }
  // Back from a verb of this group: the list shows as the learner left it, searched and
  // scrolled.
  const bool back = verbListPosition().group == group;
  if (back) buscador->setText(verbListPosition().search);
  if (!buscador->text().empty()) filtrarVerbos();
  if (back) {
    runtime().layout();
    lista->setOffset(verbListPosition().offset);
  }
}

void VerboSelectConsultaScript::filtrarVerbos() {
  const VerbSearch search(buscador->text());
  const bool any = botones_.show(search, true) > 0;
  sinCoincidencias->setActive(!any && botones_.size() > 0);
  borrarBusquedaBtn->setActive(!buscador->text().empty());
  verbListPosition().search = buscador->text();
  // The first matches are what the learner looks for: they show from the list's top.
  lista->setOffset(0);
}

void VerboSelectConsultaScript::borrarBusqueda() {
  buscador->setText("");
  filtrarVerbos();
}

void VerboSelectConsultaScript::goBack() {
  runtime().openScreen(screen::kSelectorVerbosCnsultaScene);
}

void VerboSelectConsultaScript::goHome() {
  runtime().openScreen(screen::kMainScene);
}

void VerboSelectConsultaScript::describe(Binder<VerboSelectConsultaScript>& b) {
  b.field("banner", &VerboSelectConsultaScript::banner)
      .field("bannerTxt", &VerboSelectConsultaScript::bannerTxt)
      .field("prefab", &VerboSelectConsultaScript::prefab)
      .field("parentPrefab", &VerboSelectConsultaScript::parentPrefab)
      .field("verbos", &VerboSelectConsultaScript::verbos)
      .field("buscador", &VerboSelectConsultaScript::buscador)
      .field("borrarBusquedaBtn", &VerboSelectConsultaScript::borrarBusquedaBtn)
      .field("sinCoincidencias", &VerboSelectConsultaScript::sinCoincidencias)
      .field("lista", &VerboSelectConsultaScript::lista)
      .handler("goBack", &VerboSelectConsultaScript::goBack)
      .handler("goHome", &VerboSelectConsultaScript::goHome)
      .handler("filtrarVerbos", &VerboSelectConsultaScript::filtrarVerbos)
      .handler("borrarBusqueda", &VerboSelectConsultaScript::borrarBusqueda);
}

TEMPORA_COMPONENT(VerboSelectConsultaScript)
