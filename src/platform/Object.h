#pragma once
// The object tree. An object has a name, its own shown flag, a rect transform, owned children in
// order and owned components. Screens are trees of objects built from layouts.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Geometry.h"
#include "platform/RectTransform.h"

class Component;
class CloneMap;
class AppObjects;
class Runtime;

class Object {
 public:
  explicit Object(std::string name = "Object");
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // --- shown state -------------------------------------------------------------------------
  bool activeSelf() const { return active_; }
  // Shows or hides this object. Components of objects that become shown in the hierarchy get
  // their "became active" call.
  void setActive(bool active);
  bool shownInHierarchy() const;

  // --- tree --------------------------------------------------------------------------------
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  Object* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  Object& addChild(std::unique_ptr<Object> child);
  // Slash-separated path of names from the top-level object: "Canvas/Panel/Title".
  std::string path() const;
  // The runtime whose screen this object is part of, reached through its top-level object;
  // null while the tree is being built or outside any runtime.
  Runtime* runtime() const;
  // Tells the runtime that what is drawn may have changed (nothing outside a runtime).
  void markChanged() const;
  // The direct child with that name, or null.
  Object* findChild(std::string_view name) const;
  // The object with this name in the whole subtree (self first, depth first), or null.
  Object* findInTree(std::string_view name);

  // --- rect --------------------------------------------------------------------------------
  const RectTransform& rect() const { return rect_; }
  void setRect(const RectTransform& rect);
  void setSize(Vec2 size);
  void setPos(Vec2 pos);
  void setScale(Vec3 scale);
  // Where the layout pass last placed this object, in pixels, and the clip that applies to it.
  const Rect& screenRect() const { return screenRect_; }
  const Rect& clipRect() const { return clipRect_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  // --- components --------------------------------------------------------------------------
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // First component of type T in the subtree, depth first, this object first; hidden objects
  // are searched too.
  template <class T>
  T* findInTree() const {
    if (auto* t = get<T>()) return t;
    for (auto& c : children_)
      if (auto* t = c->findInTree<T>()) return t;
    return nullptr;
  }
  template <class T>
  T& add(std::unique_ptr<T> component) {
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }
  Component& attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // --- cloning -----------------------------------------------------------------------------
  // A deep copy of this subtree with its components. References between objects and
  // components inside the subtree point inside the copy; references outside stay as they are.
  std::unique_ptr<Object> clone() const;
  // Clones `original` as the last child of `parent`, scale 1; returns the copy.
  static Object& instantiate(const Object& original, Object& parent);
  // Clones several top-level objects with one map, so references between them hold. A screen
  // being opened gives the objects its app shares: the copies' fields that name one point at it
  // (a LayoutError when the app does not share it).
  static std::vector<std::unique_ptr<Object>> cloneAll(
      const std::vector<std::unique_ptr<Object>>& originals,
      const AppObjects* appObjects = nullptr);

 private:
  friend class LayoutEngine;
  friend class Runtime;
  friend class LayoutReader;
  std::unique_ptr<Object> cloneInto(CloneMap& map) const;
  void notifyBecameShown();

  std::string name_;
  bool active_ = true;
  Object* parent_ = nullptr;
  Runtime* runtime_ = nullptr;  // set by the runtime on the top-level objects of its screen
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  RectTransform rect_;
  Rect screenRect_;
  Rect clipRect_;
  float pixelsPerUnit_ = 1;
};

// Maps what was cloned to its copy while a subtree is cloned.
class CloneMap {
 public:
  std::unordered_map<const Object*, Object*> objects;
  std::unordered_map<const Component*, Component*> components;
  // While a screen opens, the objects its app shares; null for a copy made inside a screen,
  // whose fields keep pointing at the app's objects they already point at.
  const AppObjects* appObjects = nullptr;

  Object* map(Object* o) const {
    auto it = objects.find(o);
    return it == objects.end() ? o : it->second;
  }
  template <class T>
  T* map(T* c) const {
    auto it = components.find(c);
    return it == components.end() ? c : static_cast<T*>(it->second);
  }
};
