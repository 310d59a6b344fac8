#include "reference/ReferenceVerbList.h"

#include <string>

#include "model/AppState.h"
#include "model/VerbBank.h"
#include "model/VerbSearch.h"
#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "reference/ReferenceGroupStyle.h"
#include "reference/VerbListButton.h"
#include "shell/ScreenNames.h"

void ReferenceVerbList::screenOpened() {
  const VerbGroup group = state->referenceGroup;
  const ReferenceGroupStyle& style = referenceGroupStyle(group);
  bannerLabel->setText(style.title);
  banner->setColor(style.light);
  runtime().log().info("verbos.verbos.Count: " + std::to_string(bank->verbs.size()));
  for (const Verb& verb : bank->verbs) {
    if (verb.group != group) continue;
    Object& clone = Object::instantiate(*verbButtonTemplate, *verbButtonParent);
    auto* button = clone.get<VerbListButton>();
    button->verbLabel->setText(verb.name);
    button->meaningLabel->setText(verb.meaning);
    button->falseFriendFlag->setActive(!verb.falseFriendNote.empty());
    button->verbPicture->setPicture(verb.picture);
    button->verb = verb;
    clone.setScale({1, 1, 1});
    clone.setActive(true);
    buttons_.add(clone, verb.name, 0, verb.meaning);
  }
  // Back from a verb of this group: the list shows as the learner left it, searched and
  // scrolled.
  const VerbListPosition& kept = state->verbListPosition;
  const bool back = kept.group == group;
  if (back) searchField->setText(kept.search);
  if (!searchField->text().empty()) filterVerbs();
  if (back) {
    runtime().layout();
    listScroll->setOffset(kept.offset);
  }
}

void ReferenceVerbList::filterVerbs() {
  const VerbSearch search(searchField->text());
  const bool any = buttons_.show(search, true) > 0;
  noMatchNotice->setActive(!any && buttons_.size() > 0);
  clearSearchButton->setActive(!searchField->text().empty());
  state->verbListPosition.search = searchField->text();
  // The first matches are what the learner looks for: they show from the list's top.
  listScroll->setOffset(0);
}

void ReferenceVerbList::clearSearch() {
  searchField->setText("");
  filterVerbs();
}

void ReferenceVerbList::goBack() {
  runtime().openScreen(screen::kReferenceGroups);
}

void ReferenceVerbList::goHome() {
  runtime().openScreen(screen::kHome);
}

void ReferenceVerbList::describe(Binder<ReferenceVerbList>& b) {
  b.field("banner", &ReferenceVerbList::banner)
      .field("bannerLabel", &ReferenceVerbList::bannerLabel)
      .field("verbButtonTemplate", &ReferenceVerbList::verbButtonTemplate)
      .field("verbButtonParent", &ReferenceVerbList::verbButtonParent)
      .field("bank", &ReferenceVerbList::bank)
      .field("state", &ReferenceVerbList::state)
      .field("searchField", &ReferenceVerbList::searchField)
      .field("clearSearchButton", &ReferenceVerbList::clearSearchButton)
      .field("noMatchNotice", &ReferenceVerbList::noMatchNotice)
      .field("listScroll", &ReferenceVerbList::listScroll)
      .handler("goBack", &ReferenceVerbList::goBack)
      .handler("goHome", &ReferenceVerbList::goHome)
      .handler("filterVerbs", &ReferenceVerbList::filterVerbs)
      .handler("clearSearch", &ReferenceVerbList::clearSearch);
}

TEMPORA_COMPONENT(ReferenceVerbList)
