#include "reference/VerbListButton.h"

#include "model/AppState.h"
#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "shell/ScreenNames.h"

void VerbListButton::goToVerb() {
  // The list this button scrolls in keeps its place for the way back from the viewer.
  for (const Object* a = object().parent(); a; a = a->parent())
    if (auto* list = a->get<ScrollView>()) {
      state->verbListPosition.group = state->referenceGroup;
      state->verbListPosition.offset = list->offset();
      break;
    }
  state->viewedVerb = verb;
  runtime().openScreen(screen::kVerbViewer);
}

void VerbListButton::describe(Binder<VerbListButton>& b) {
  b.field("verbPicture", &VerbListButton::verbPicture)
      .field("verbLabel", &VerbListButton::verbLabel)
      .field("meaningLabel", &VerbListButton::meaningLabel)
      .field("falseFriendFlag", &VerbListButton::falseFriendFlag)
      .field("state", &VerbListButton::state)
      .handler("goToVerb", &VerbListButton::goToVerb);
}

TEMPORA_COMPONENT(VerbListButton)
