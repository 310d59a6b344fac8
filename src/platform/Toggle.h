#pragma once
// A tick box. A learner's tap flips it and fires its handler; code sets it with setOn(), which
// never fires the handler, so the per-frame step and select-all helpers cannot cascade.

#include "platform/Component.h"
#include "platform/HandlerBinding.h"

class Object;

class Toggle : public ComponentOf<Toggle> {
 public:
  static constexpr const char* kTypeName = "Toggle";
  static void describe(Binder<Toggle>& b);

  bool isOn() const { return on_; }
  void setOn(bool on);
  void tap();
  const HandlerBinding& onChange() const { return onChange_; }
  void becameActive() override;

 private:
  void showGraphic();
  HandlerBinding onChange_;
  bool on_ = false;
  Object* graphic_ = nullptr;  // shown while ticked
};
