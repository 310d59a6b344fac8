#pragma once
// A control's link to its handler, as the layout binds it.

#include "platform/Component.h"

struct HandlerBinding {
  Component* target = nullptr;
  const HandlerInfo* handler = nullptr;
  HandlerArg arg;

  bool bound() const { return target && handler; }
  void fire() const {
    if (bound()) handler->invoke(*target, arg);
  }
  void remap(const CloneMap& map);
  // An integer argument, if the binding passes one.
  const int* intArg() const { return std::get_if<int>(&arg); }
};
