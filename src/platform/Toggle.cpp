#include "platform/Toggle.h"

#include "platform/Binder.h"

void Toggle::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  showGraphic();
  object().markChanged();
}

void Toggle::tap() {
  setOn(!on_);
  onChange_.fire();
}

void Toggle::becameActive() {
  showGraphic();
}

void Toggle::showGraphic() {
  if (graphic_) graphic_->setActive(on_);
}

void Toggle::describe(Binder<Toggle>& b) {
  b.binding("onChange", &Toggle::onChange_, kOptional)
      .field("on", &Toggle::on_, kOptional)
      .field("graphic", &Toggle::graphic_, kOptional);
}

TEMPORA_COMPONENT(Toggle)
