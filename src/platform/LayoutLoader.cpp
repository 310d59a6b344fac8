#include "platform/LayoutLoader.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "platform/Binder.h"
#include "platform/YamlFaults.h"

namespace {

struct AnchorPreset {
  const char* name;
  Vec2 min, max, pivot;
};

constexpr AnchorPreset kPresets[] = {
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"bottom", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 0}, {0, 0}, {0, 0}},
    {"top-right", {1, 0}, {1, 0}, {1, 0}},
    {"bottom-left", {0, 1}, {0, 1}, {0, 1}},
    {"bottom-right", {1, 1}, {1, 1}, {1, 1}},
    {"top-stretch", {0, 0}, {1, 0}, {0.5f, 0}},
    {"bottom-stretch", {0, 1}, {1, 1}, {0.5f, 1}},
    {"middle-stretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"left-stretch", {0, 0}, {0, 1}, {0, 0.5f}},
    {"right-stretch", {1, 0}, {1, 1}, {1, 0.5f}},
};

}  // namespace

// Reads one layout file. References are collected while the tree is built and resolved once
// every id is known.
class LayoutReader : public LoadContext {
 public:
  LayoutReader(const LayoutLoader& loader, std::string file)
      : loader_(loader), file_(std::move(file)) {}

  ObjectForest read(const YAML::Node& doc) {
    if (!doc.IsMap()) failAt(doc, "a layout is a map with the key 'objects'");
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      std::string key = keyName(it->first);
      if (key != "objects" && key != "screen") fail(it->first, "unknown key '" + key + "'");
    }
    YAML::Node objects = doc["objects"];
    if (!objects || !objects.IsSequence()) failAt(doc, "'objects' must be a list");
    ObjectForest forest;
    for (const auto& n : objects) forest.push_back(readObject(n));
    for (auto& fix : fixups_) fix();
    // Only now are references known: a required one may still have been given as null.
    for (auto& check : requiredChecks_) check();
    return forest;
  }

  [[noreturn]] void fail(const YAML::Node& at, const std::string& message) override {
    failAt(at, message);
  }

  void resolveObject(const YAML::Node& node, std::function<void(Object*)> set) override {
    afterBuild(node, [set](Object* o, const std::string&, const YAML::Node&) { set(o); });
  }

  void resolveComponent(const YAML::Node& node, const ComponentType& type,
                        std::function<void(Component*)> set) override {
    const ComponentType* t = &type;
    afterBuild(node, [this, set, t](Object* o, const std::string& id, const YAML::Node& at) {
      if (!o) return set(nullptr);
      Component* c = componentOn(*o, *t);
      if (!c) failAt(at, "object '" + id + "' has no " + t->name);
      set(c);
    });
  }

  void resolveBinding(const YAML::Node& control, HandlerBinding& binding) override {
    std::string handlerName;
    // Nodes stay null until the binding gives them.
    std::optional<YAML::Node> arg, target;
    if (control.IsScalar()) {
      handlerName = control.as<std::string>();
    } else if (control.IsMap()) {
      for (auto it = control.begin(); it != control.end(); ++it) {
        std::string key = keyName(it->first);
        if (key != "handler" && key != "arg" && key != "target")
          fail(it->first, "unknown key '" + key + "' (handler, arg, target)");
      }
      if (!control["handler"]) failAt(control, "a binding needs 'handler'");
      handlerName = scalar(control["handler"]);
      if (control["arg"]) arg = control["arg"];
      if (control["target"]) target = control["target"];
    } else {
      failAt(control, "a binding is a handler name or {handler, arg, target}");
    }
    Object* self = current_;
    YAML::Node at = control;
    HandlerBinding* b = &binding;
    fixups_.push_back([=, this] {
      Object* start = target ? lookup(*target, scalar(*target), self) : self;
      for (Object* o = start; o; o = target ? nullptr : o->parent())
        for (auto& c : o->components())
          if (auto* h = overload(c->type(), handlerName, arg.has_value())) {
            b->target = c.get();
            b->handler = h;
            b->arg = argument(*h, arg, self, at);
            return;
          }
      failAt(at, "no component " +
                     std::string(target ? "on the target" : "on this object or above it") +
                     " has the handler '" + handlerName + "'");
    });
  }

  Picture picture(const YAML::Node& node) override {
    if (node.IsNull()) return {};
    std::string name = scalar(node);
    if (!name.empty() && !loader_.assets().picturePath(name))
      failAt(node, "unknown picture '" + name + "'");
    return {name};
  }

  Sound sound(const YAML::Node& node) override {
    if (node.IsNull()) return {};
    std::string name = scalar(node);
    if (!name.empty() && !loader_.assets().soundPath(name))
      failAt(node, "unknown sound '" + name + "'");
    return {name};
  }

  Color color(const YAML::Node& node) override {
    if (node.IsSequence() && node.size() == 4) {
      float c[4];
      for (int i = 0; i < 4; ++i) FieldCodec<float>::load(c[i], node[i], *this);
      return {c[0], c[1], c[2], c[3]};
    }
    auto parsed = Color::fromHex(scalar(node));
    if (!parsed) failAt(node, "a colour is \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1");
    return *parsed;
  }

  const void* resource(const YAML::Node& node, std::type_index type) override {
    std::string name = scalar(node);
    auto it = loader_.resources_.find({name, type});
    if (it == loader_.resources_.end()) failAt(node, "unknown resource '" + name + "'");
    return it->second;
  }

 private:
  // Hands the object a reference names to `use` once every id of the file is known; a null
  // reference gives nullptr at once.
  void afterBuild(const YAML::Node& node,
                  std::function<void(Object*, const std::string&, const YAML::Node&)> use) {
    if (node.IsNull()) {
      use(nullptr, "", node);
      return;
    }
    std::string id = scalar(node);
    Object* self = current_;
    YAML::Node at = node;
    fixups_.push_back([this, id, self, at, use] { use(lookup(at, id, self), id, at); });
  }

  [[noreturn]] void failAt(const YAML::Node& at, const std::string& message) {
    int line = at.Mark().line >= 0 ? at.Mark().line + 1 : 0;
    throw LayoutError(file_ + ":" + std::to_string(line) + ": " + message);
  }

  // A map key: a name, never a list or a map.
  std::string keyName(const YAML::Node& key) {
    if (!key.IsScalar()) failAt(key, notANameKey(key.IsSequence()));
    return key.as<std::string>();
  }

  std::string scalar(const YAML::Node& node) {
    if (!node.IsScalar()) failAt(node, "expected a single value");
    return node.as<std::string>();
  }

  Object* lookup(const YAML::Node& at, const std::string& id, Object* self) {
    if (id == "self") return self;
    auto it = ids_.find(id);
    if (it == ids_.end()) failAt(at, "unknown object '" + id + "'");
    return it->second;
  }

  // A handler by name; of overloads of one name, the one that takes a value when the binding
  // gives an `arg` and the one that takes none otherwise.
  static const HandlerInfo* overload(const ComponentType& type, const std::string& name,
                                     bool withArg) {
    const HandlerInfo* first = nullptr;
    for (auto& h : type.handlers) {
      if (h.name != name) continue;
      if (!first) first = &h;
      if ((h.arg != HandlerInfo::Arg::None) == withArg) return &h;
    }
    return first;
  }

  static Component* componentOn(Object& o, const ComponentType& type) {
    for (auto& c : o.components())
      if (type.isInstance(*c)) return c.get();
    return nullptr;
  }

  HandlerArg argument(const HandlerInfo& h, const std::optional<YAML::Node>& given, Object* self,
                      const YAML::Node& at) {
    const YAML::Node* arg = given ? &*given : nullptr;
    switch (h.arg) {
      case HandlerInfo::Arg::None:
        if (arg) failAt(*arg, "the handler '" + h.name + "' takes no argument");
        return std::monostate{};
      case HandlerInfo::Arg::Int: {
        if (!arg) failAt(at, "the handler '" + h.name + "' takes an integer 'arg'");
        int v = 0;
        FieldCodec<int>::load(v, *arg, *this);
        return v;
      }
      case HandlerInfo::Arg::Float: {
        if (!arg) failAt(at, "the handler '" + h.name + "' takes a number 'arg'");
        float v = 0;
        FieldCodec<float>::load(v, *arg, *this);
        return v;
      }
      case HandlerInfo::Arg::Object:
        return arg ? lookup(*arg, scalar(*arg), self) : self;
      case HandlerInfo::Arg::Component: {
        Object* o = arg ? lookup(*arg, scalar(*arg), self) : self;
        Component* c = componentOn(*o, *h.argType);
        if (!c)
          failAt(arg ? *arg : at, "the handler '" + h.name + "' takes a " + h.argType->name +
                                      ", which '" + o->name() + "' does not have");
        return c;
      }
    }
    return std::monostate{};
  }

  Vec2 vec2(const YAML::Node& n) {
    Vec2 v;
    FieldCodec<Vec2>::load(v, n, *this);
    return v;
  }

  RectTransform readRect(const YAML::Node& n) {
    RectTransform r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.size = {0, 0};
    if (!n) return r;
    if (!n.IsMap()) failAt(n, "'rect' is a map");
    static const std::set<std::string> keys = {
        "anchor", "anchorMin", "anchorMax", "pivot",     "pos",       "size", "margins",
        "scale",  "maxWidth",  "minWidth",  "fitMargin", "endsAbove", "grow"};
    for (auto it = n.begin(); it != n.end(); ++it) {
      std::string key = keyName(it->first);
      if (!keys.count(key)) fail(it->first, "unknown rect key '" + key + "'");
    }
    if (n["anchor"]) {
      std::string name = scalar(n["anchor"]);
      const AnchorPreset* preset = nullptr;
      for (auto& p : kPresets)
        if (name == p.name) preset = &p;
      if (!preset) failAt(n["anchor"], "unknown anchor '" + name + "'");
      r.anchorMin = preset->min;
      r.anchorMax = preset->max;
      r.pivot = preset->pivot;
    }
    if (n["anchorMin"]) r.anchorMin = vec2(n["anchorMin"]);
    if (n["anchorMax"]) r.anchorMax = vec2(n["anchorMax"]);
    if (n["pivot"]) r.pivot = vec2(n["pivot"]);
    if (n["pos"]) r.pos = vec2(n["pos"]);
    if (n["size"]) r.size = vec2(n["size"]);
    if (n["margins"]) {
      auto m = n["margins"];
      if (!m.IsSequence() || m.size() != 4) failAt(m, "margins are [left, top, right, bottom]");
      float l = m[0].as<float>(), t = m[1].as<float>(), rt = m[2].as<float>(), b = m[3].as<float>();
      // Margins stretch the rect between the anchors: only the stretched axes take them.
      if (r.anchorMin.x != r.anchorMax.x) {
        r.size.x = -(l + rt);
        r.pos.x = l - r.pivot.x * (l + rt);
      }
      if (r.anchorMin.y != r.anchorMax.y) {
        r.size.y = -(t + b);
        r.pos.y = t - r.pivot.y * (t + b);
      }
    }
    for (auto [key, value] :
         {std::pair{"maxWidth", &r.maxWidth}, std::pair{"minWidth", &r.minWidth},
          std::pair{"fitMargin", &r.fitMargin}, std::pair{"grow", &r.grow}}) {
      if (!n[key]) continue;
      FieldCodec<float>::load(*value, n[key], *this);
      if (!(*value >= 0))
        failAt(n[key], std::string("'") + key + "' is a number of units, 0 or more");
    }
    if (n["endsAbove"]) r.endsAbove = scalar(n["endsAbove"]);
    if (n["scale"]) {
      auto s = n["scale"];
      if (!s.IsSequence() || s.size() != 3) failAt(s, "scale is [x, y, z]");
      r.scale = {s[0].as<float>(), s[1].as<float>(), s[2].as<float>()};
    }
    return r;
  }

  std::unique_ptr<Object> readObject(const YAML::Node& n) {
    if (!n.IsMap()) failAt(n, "an object is a map");
    static const std::set<std::string> keys = {"name", "id",         "active",
                                               "rect", "components", "children"};
    for (auto it = n.begin(); it != n.end(); ++it) {
      std::string key = keyName(it->first);
      if (!keys.count(key)) fail(it->first, "unknown object key '" + key + "'");
    }
    if (!n["name"]) failAt(n, "an object needs a 'name'");
    auto object = std::make_unique<Object>(scalar(n["name"]));
    if (n["id"]) {
      std::string id = scalar(n["id"]);
      if (id == "self" || !ids_.emplace(id, object.get()).second)
        failAt(n["id"], "the id '" + id + "' is used twice");
    }
    if (n["active"]) {
      bool active = true;
      FieldCodec<bool>::load(active, n["active"], *this);
      object->active_ = active;
    }
    object->rect_ = readRect(n["rect"]);
    if (auto comps = n["components"]) {
      if (!comps.IsSequence()) failAt(comps, "'components' is a list");
      for (const auto& c : comps) readComponent(*object, c);
    }
    if (auto children = n["children"]) {
      if (!children.IsSequence()) failAt(children, "'children' is a list");
      for (const auto& c : children) {
        auto child = readObject(c);
        child->parent_ = object.get();
        object->children_.push_back(std::move(child));
      }
      for (std::size_t i = 0; i < children.size(); ++i) {
        const std::string& above = object->children_[i]->rect_.endsAbove;
        if (!above.empty() && !object->findChild(above))
          failAt(children[i], "'endsAbove' names no sibling '" + above + "'");
      }
    }
    return object;
  }

  void readComponent(Object& object, const YAML::Node& n) {
    if (!n.IsMap() || !n["type"]) failAt(n, "a component is a map with a 'type'");
    std::string typeName = scalar(n["type"]);
    const ComponentType* type = loader_.registry().find(typeName);
    if (!type) failAt(n["type"], "unknown component type '" + typeName + "'");
    auto component = type->create();
    Component& c = object.attach(std::move(component));
    Object* previous = current_;
    current_ = &object;
    for (auto it = n.begin(); it != n.end(); ++it) {
      std::string key = keyName(it->first);
      if (key == "type") continue;
      const FieldInfo* field = type->field(key);
      if (!field) fail(it->first, "unknown field '" + key + "' of " + typeName);
      field->load(c, it->second, *this);
    }
    current_ = previous;
    requireFields(c, n);
  }

  // The component's code relies on its required fields: each must be given, and a reference
  // must name an object. Checked once the whole file is read, like every other reference.
  void requireFields(const Component& c, const YAML::Node& n) {
    const Component* component = &c;
    YAML::Node at = n;
    requiredChecks_.push_back([this, component, at] {
      const ComponentType& type = component->type();
      for (const FieldInfo& field : type.fields) {
        if (field.presence == Presence::Optional) continue;
        const YAML::Node given = at[field.name];
        if (!given) failAt(at, "missing field '" + field.name + "' of " + type.name);
        for (Object* target : field.targets(*component))
          if (!target)
            failAt(given,
                   "the field '" + field.name + "' of " + type.name + " needs an object, not null");
      }
    });
  }

  friend class LayoutLoader;
  const LayoutLoader& loader_;
  std::string file_;
  std::map<std::string, Object*> ids_;
  std::vector<std::function<void()>> fixups_;
  std::vector<std::function<void()>> requiredChecks_;
  Object* current_ = nullptr;
};

LayoutLoader::LayoutLoader(const ComponentRegistry& registry, const AssetCatalog& assets)
    : registry_(registry), assets_(assets) {}

ObjectForest LayoutLoader::loadFile(const std::string& path) const {
  std::ifstream in(path);
  if (!in) throw LayoutError(path + ":0: cannot read the layout file");
  std::stringstream buffer;
  buffer << in.rdbuf();
  return loadText(buffer.str(), path);
}

ObjectForest LayoutLoader::loadText(const std::string& yaml, const std::string& fileName) const {
  if (std::optional<YamlFault> fault = notUtf8(yaml))
    throw LayoutError(fileName + ":" + std::to_string(fault->line) + ": " + fault->what);
  YAML::Node doc;
  try {
    doc = YAML::Load(yaml);
  } catch (const YAML::ParserException& e) {
    const YamlFault fault = describeYamlError(e);
    throw LayoutError(fileName + ":" + std::to_string(fault.line) + ": " + fault.what);
  }
  return loadDocument(doc, fileName);
}

ObjectForest LayoutLoader::loadDocument(const YAML::Node& doc, const std::string& fileName) const {
  try {
    LayoutReader reader(*this, fileName);
    return reader.read(doc);
  } catch (const YAML::Exception& e) {
    throw LayoutError(fileName + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
  }
}

ObjectForest cloneForest(const ObjectForest& forest) {
  return Object::cloneAll(forest);
}
