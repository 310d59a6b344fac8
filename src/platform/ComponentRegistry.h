#pragma once
// The component types a layout may name, by their type name.

#include <map>
#include <string>
#include <string_view>

#include "platform/Binder.h"

class ComponentRegistry {
 public:
  // A registry holding the runtime's own components (Text, Image, Button, ...).
  ComponentRegistry();

  template <class T>
  void add() {
    const ComponentType& t = componentTypeOf<T>();
    types_[t.name] = &t;
  }
  const ComponentType* find(std::string_view name) const;

 private:
  std::map<std::string, const ComponentType*, std::less<>> types_;
};
