#pragma once
// The objects a running app shares with the screens it opens: what it carries from screen to
// screen (the learner's choices), one object per type. A layout names one in a field of type
// `T*` (LayoutLoader::addAppObject checks the name); opening a screen points that field at the
// object of the app that opens it (Runtime::share), so apps built on the same layouts never
// share one with each other.

#include <typeindex>
#include <unordered_map>

class AppObjects {
 public:
  template <class T>
  void share(T& object) {
    objects_[std::type_index(typeid(T))] = &object;
  }
  // The object shared for `type`. Throws LayoutError when there is none: a screen that names
  // an object its app does not share cannot open.
  void* need(std::type_index type) const;

 private:
  std::unordered_map<std::type_index, void*> objects_;
};
