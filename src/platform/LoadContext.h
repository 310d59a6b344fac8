#pragma once
// What a field needs from the layout loader while a layout is read: errors with the file and
// line, references resolved once the whole tree is built, assets checked by name.

#include <functional>
#include <string>
#include <typeindex>

#include "platform/Assets.h"
#include "platform/Geometry.h"

class Object;
class Component;
struct ComponentType;
struct HandlerBinding;
struct YamlItem;

class LoadContext {
 public:
  virtual ~LoadContext() = default;

  // Refuses the layout: "<file>:<line>: <message>".
  [[noreturn]] virtual void fail(const YamlItem& at, const std::string& message) = 0;

  // An object given by its id ("self" is the object being read; null gives nullptr).
  virtual void resolveObject(const YamlItem& node, std::function<void(Object*)> set) = 0;
  // The component of `type` on the object given by its id.
  virtual void resolveComponent(const YamlItem& node, const ComponentType& type,
                                std::function<void(Component*)> set) = 0;
  // A control's handler: `name` on `target` (an id) or, without a target, on the nearest
  // component of the control's object or its ancestors that has it; `arg` as the handler takes.
  virtual void resolveBinding(const YamlItem& control, HandlerBinding& binding) = 0;

  virtual Picture picture(const YamlItem& node) = 0;
  virtual Sound sound(const YamlItem& node) = 0;
  virtual Color color(const YamlItem& node) = 0;
  // A shared resource the app registered under a name for this type (the verb bank).
  virtual const void* resource(const YamlItem& node, std::type_index type) = 0;
  // Checks the name of an object each running app shares with its screens for this type (the
  // learner's choices); the field is bound when a screen opens.
  virtual void appObject(const YamlItem& node, std::type_index type) = 0;
};
