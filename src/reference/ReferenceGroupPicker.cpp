#include "reference/ReferenceGroupPicker.h"

#include "model/AppState.h"
#include "platform/Binder.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "shell/ScreenNames.h"

void ReferenceGroupPicker::goToVerbs(std::int32_t option) {
  const std::optional<VerbGroup> group = verbGroupFromNumber(option);
  if (!group) {
    runtime().log().error("ReferenceGroupPicker: no verb group has the number " +
                          std::to_string(option));
    return;
  }
  state->referenceGroup = *group;
  // A group chosen here starts its list at the top.
  state->verbListPosition = {};
  runtime().openScreen(screen::kReferenceVerbList);
}

void ReferenceGroupPicker::goBack() {
  runtime().openScreen(screen::kHome);
}

void ReferenceGroupPicker::describe(Binder<ReferenceGroupPicker>& b) {
  b.field("state", &ReferenceGroupPicker::state)
      .handler("goToVerbs", &ReferenceGroupPicker::goToVerbs)
      .handler("goBack", &ReferenceGroupPicker::goBack);
}

TEMPORA_COMPONENT(ReferenceGroupPicker)
