#include "platform/Button.h"

#include "platform/Binder.h"

void Button::setInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  object().markChanged();
}

void Button::tap() {
  if (interactable_) onTap_.fire();
}

void Button::describe(Binder<Button>& b) {
  b.binding("onTap", &Button::onTap_, kOptional)
      .field("interactable", &Button::interactable_, kOptional)
      .field("keepsFocus", &Button::keepsFocus_, kOptional)
      .field("back", &Button::back_, kOptional);
}

TEMPORA_COMPONENT(Button)
