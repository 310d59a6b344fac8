#include "platform/Object.h"

#include "platform/Component.h"
#include "platform/Runtime.h"

Object::Object(std::string name) : name_(std::move(name)) {}
Object::~Object() = default;

void Object::setActive(bool active) {
  if (active == active_) return;
  bool wasShown = shownInHierarchy();
  active_ = active;
  markChanged();
  if (!wasShown && shownInHierarchy()) notifyBecameShown();
}

bool Object::shownInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::notifyBecameShown() {
  // Components may show or hide objects of this subtree from their call; walk by index.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->becameActive();
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->active_) children_[i]->notifyBecameShown();
}

Object& Object::addChild(std::unique_ptr<Object> child) {
  Object& ref = *child;
  child->parent_ = this;
  children_.push_back(std::move(child));
  markChanged();
  if (ref.shownInHierarchy()) ref.notifyBecameShown();
  return ref;
}

Runtime* Object::runtime() const {
  const Object* top = this;
  while (top->parent_) top = top->parent_;
  return top->runtime_;
}

void Object::markChanged() const {
  if (Runtime* rt = runtime()) rt->markUiChanged();
}

std::string Object::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

Object* Object::findChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

Object* Object::findInTree(std::string_view name) {
  if (name_ == name) return this;
  for (auto& c : children_)
    if (auto* found = c->findInTree(name)) return found;
  return nullptr;
}

void Object::setRect(const RectTransform& rect) {
  if (rect == rect_) return;
  rect_ = rect;
  markChanged();
}

void Object::setSize(Vec2 size) {
  if (size == rect_.size) return;
  rect_.size = size;
  markChanged();
}

void Object::setPos(Vec2 pos) {
  if (pos == rect_.pos) return;
  rect_.pos = pos;
  markChanged();
}

void Object::setScale(Vec3 scale) {
  if (scale == rect_.scale) return;
  rect_.scale = scale;
  markChanged();
}

Component& Object::attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  components_.push_back(std::move(component));
  markChanged();
  return *components_.back();
}

std::unique_ptr<Object> Object::cloneInto(CloneMap& map) const {
  auto copy = std::make_unique<Object>(name_);
  copy->active_ = active_;
  copy->rect_ = rect_;
  map.objects[this] = copy.get();
  for (auto& c : components_) {
    auto cc = c->clone();
    cc->object_ = copy.get();
    cc->started_ = false;
    map.components[c.get()] = cc.get();
    copy->components_.push_back(std::move(cc));
  }
  for (auto& child : children_) {
    auto cc = child->cloneInto(map);
    cc->parent_ = copy.get();
    copy->children_.push_back(std::move(cc));
  }
  return copy;
}

namespace {
void remapTree(Object& o, const CloneMap& map) {
  for (auto& c : o.components())
    for (auto& f : c->type().fields)
      if (f.remap) f.remap(*c, map);
  for (auto& child : o.children()) remapTree(*child, map);
}
}  // namespace

std::unique_ptr<Object> Object::clone() const {
  CloneMap map;
  auto copy = cloneInto(map);
  remapTree(*copy, map);
  return copy;
}

Object& Object::instantiate(const Object& original, Object& parent) {
  auto copy = original.clone();
  copy->rect_.scale = {1, 1, 1};
  return parent.addChild(std::move(copy));
}

std::vector<std::unique_ptr<Object>> Object::cloneAll(
    const std::vector<std::unique_ptr<Object>>& originals, const AppObjects* appObjects) {
  CloneMap map;
  map.appObjects = appObjects;
  std::vector<std::unique_ptr<Object>> copies;
  for (auto& o : originals) copies.push_back(o->cloneInto(map));
  for (auto& c : copies) remapTree(*c, map);
  return copies;
}
