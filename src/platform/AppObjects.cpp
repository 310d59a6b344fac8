#include "platform/AppObjects.h"

#include "platform/LayoutLoader.h"

void* AppObjects::need(std::type_index type) const {
  auto it = objects_.find(type);
  if (it == objects_.end())
    throw LayoutError(std::string("the screen names an object its app does not share (") +
                      type.name() + ")");
  return it->second;
}
