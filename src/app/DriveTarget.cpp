#include "app/DriveTarget.h"

#include <cctype>
#include <functional>

#include "app/DriveView.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

namespace {

void walk(Object& o, const std::function<void(Object&)>& f) {
  f(o);
  for (auto& c : o.children()) walk(*c, f);
}

// The objects a field refers to, looked up on the components of `owner`.
bool fieldTargets(const Object& owner, std::string_view field, std::vector<Object*>& out) {
  for (auto& c : owner.components())
    if (auto* info = c->type().field(field)) {
      out = info->targets(*c);
      return true;
    }
  return false;
}

const HandlerBinding* bindingOf(const Object& o) {
  if (auto* b = o.get<Button>()) return &b->onTap();
  if (auto* t = o.get<Toggle>()) return &t->onChange();
  return nullptr;
}

Object* byHandler(Runtime& rt, std::string_view handlerCall, std::string& error) {
  std::string name(handlerCall);
  std::optional<int> arg;
  if (auto open = name.find('('); open != std::string::npos) {
    if (name.back() != ')') {
      error = "bad handler target";
      return nullptr;
    }
    try {
      arg = std::stoi(name.substr(open + 1, name.size() - open - 2));
    } catch (...) {
      error = "bad handler argument";
      return nullptr;
    }
    name = name.substr(0, open);
  }
  // A panel's close button and the covered button under the panel may call the same handler:
  // the one a tap can reach is the one a learner means.
  Object* firstReachable = nullptr;
  Object* firstShown = nullptr;
  Object* first = nullptr;
  for (auto& r : rt.roots())
    walk(*r, [&](Object& o) {
      const HandlerBinding* b = bindingOf(o);
      if (!b || !b->handler || b->handler->name != name) return;
      if (arg && !(b->intArg() && *b->intArg() == *arg)) return;
      if (!first) first = &o;
      if (!o.shownInHierarchy()) return;
      if (!firstShown) firstShown = &o;
      if (!firstReachable && driveview::reachable(rt, o)) firstReachable = &o;
    });
  if (!first) error = "no control is bound to " + std::string(handlerCall);
  return firstReachable ? firstReachable : firstShown ? firstShown : first;
}

Object* byLabel(Runtime& rt, std::string_view label, std::string& error) {
  Object* found = nullptr;
  for (auto& r : rt.roots())
    walk(*r, [&](Object& o) {
      if (found || !o.shownInHierarchy() || !(o.get<Button>() || o.get<Toggle>())) return;
      if (auto* t = o.findInTree<Text>(); t && t->text() == label) found = &o;
    });
  if (!found) error = "no shown button or toggle reads \"" + std::string(label) + "\"";
  return found;
}

Object* byPath(Runtime& rt, std::string_view path, std::string& error) {
  Object* o = nullptr;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string_view name = path.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    o = o ? o->findChild(name) : rt.root(name);
    if (!o) {
      error = "no object at #" + std::string(path);
      return nullptr;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return o;
}

// Reads an identifier and an optional [i] from `s` at `pos`.
bool readName(std::string_view s, std::size_t& pos, std::string& name, std::optional<int>& index) {
  std::size_t begin = pos;
  while (pos < s.size() && s[pos] != '.' && s[pos] != '/' && s[pos] != '[') ++pos;
  name = std::string(s.substr(begin, pos - begin));
  index.reset();
  if (pos < s.size() && s[pos] == '[') {
    std::size_t close = s.find(']', pos);
    if (close == std::string_view::npos) return false;
    try {
      index = std::stoi(std::string(s.substr(pos + 1, close - pos - 1)));
    } catch (...) {
      return false;
    }
    pos = close + 1;
  }
  return !name.empty();
}

Object* pick(const std::vector<Object*>& targets, const std::optional<int>& index,
             const std::string& what, std::string& error) {
  if (index) {
    if (*index < 0 || static_cast<std::size_t>(*index) >= targets.size()) {
      error = what + "[" + std::to_string(*index) + "] is out of range (" +
              std::to_string(targets.size()) + ")";
      return nullptr;
    }
    return targets[static_cast<std::size_t>(*index)];
  }
  if (targets.empty()) {
    error = what + " refers to no object";
    return nullptr;
  }
  return targets.front();
}

}  // namespace

Object* resolveDriveTarget(Runtime& rt, std::string_view target, std::string& error) {
  if (target.empty()) {
    error = "no target";
    return nullptr;
  }
  if (target.front() == '#') return byPath(rt, target.substr(1), error);
  if (target.front() == '@') return byHandler(rt, target.substr(1), error);
  if (target.front() == '"') {
    if (target.size() < 2 || target.back() != '"') {
      error = "unterminated label";
      return nullptr;
    }
    return byLabel(rt, target.substr(1, target.size() - 2), error);
  }

  std::size_t pos = 0;
  std::string name;
  std::optional<int> index;
  if (!readName(target, pos, name, index)) {
    error = "bad target";
    return nullptr;
  }
  std::vector<Object*> targets;
  bool found = false;
  for (auto& r : rt.roots())
    if (fieldTargets(*r, name, targets)) {
      found = true;
      break;
    }
  if (!found) {
    error = "the screen's controller has no field " + name;
    return nullptr;
  }
  Object* o = pick(targets, index, name, error);
  while (o && pos < target.size()) {
    char sep = target[pos++];
    if (sep == '/') {
      std::size_t begin = pos;
      while (pos < target.size() && std::isdigit(static_cast<unsigned char>(target[pos]))) ++pos;
      if (begin == pos) {
        error = "a child index follows '/'";
        return nullptr;
      }
      int i = std::stoi(std::string(target.substr(begin, pos - begin)));
      Object* c = o->child(static_cast<std::size_t>(i));
      if (!c) {
        error = o->name() + " has no child " + std::to_string(i);
        return nullptr;
      }
      o = c;
    } else if (sep == '.') {
      if (!readName(target, pos, name, index)) {
        error = "bad field after '.'";
        return nullptr;
      }
      if (!fieldTargets(*o, name, targets)) {
        error = "no component on " + o->name() + " has a field " + name;
        return nullptr;
      }
      o = pick(targets, index, name, error);
    } else {
      error = "bad target";
      return nullptr;
    }
  }
  if (!o && error.empty()) error = "the field is empty";
  return o;
}
