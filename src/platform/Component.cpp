#include "platform/Component.h"

#include <stdexcept>

#include "platform/HandlerBinding.h"
#include "platform/Object.h"
#include "platform/Runtime.h"

Runtime& Component::runtime() const {
  Runtime* rt = object_ ? object_->runtime() : nullptr;
  // Only the runtime calls components, and only on its own screen: anything else is a bug in
  // the caller, not a state to carry on from.
  if (!rt) throw std::logic_error("a component outside any running screen asked for its runtime");
  return *rt;
}

const FieldInfo* ComponentType::field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const HandlerInfo* ComponentType::handler(std::string_view n) const {
  for (auto& h : handlers)
    if (h.name == n) return &h;
  return nullptr;
}

void HandlerBinding::remap(const CloneMap& map) {
  target = map.map(target);
  if (auto* o = std::get_if<Object*>(&arg)) *o = map.map(*o);
  if (auto* c = std::get_if<Component*>(&arg)) *c = map.map(*c);
}
