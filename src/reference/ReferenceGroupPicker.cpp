#include "reference/ReferenceGroupPicker.h"

#include "model/AppState.h"
#include "platform/Binder.h"
#include "platform/Runtime.h"
#include "reference/VerbListPosition.h"
#include "shell/ScreenNames.h"

void ReferenceGroupPicker::goToVerbs(std::int32_t option) {
  AppState::Instance().referenceGroup = option;
  // A group chosen here starts its list at the top.
  verbListPosition() = {};
  runtime().openScreen(screen::kReferenceVerbList);
}

void ReferenceGroupPicker::goBack() {
  runtime().openScreen(screen::kHome);
}

void ReferenceGroupPicker::describe(Binder<ReferenceGroupPicker>& b) {
  b.handler("goToVerbs", &ReferenceGroupPicker::goToVerbs)
      .handler("goBack", &ReferenceGroupPicker::goBack);
}

TEMPORA_COMPONENT(ReferenceGroupPicker)
