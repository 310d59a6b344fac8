/*
 * Turns YAML layout text into a forest of objects with their rects and components, or throws a
 * LayoutError that names the file and line. The text first becomes a YamlItem tree, through a
 * quick parser or, where that gives nothing or the reading is refused, through yaml-cpp. A
 * LayoutReader walks the tree once, building objects and loading plain fields as it goes, and
 * queues references, handler bindings and required-field checks as closures. The queues run after
 * the last object is read, because they need all ids and parent links.
 */
#include "platform/LayoutLoader.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "platform/Binder.h"
#include "platform/YamlFaults.h"
#include "platform/YamlItem.h"
#include "platform/YamlValue.h"

namespace {

// Anchors are fractions of the parent's size, and the pivot is a fraction of the object's own.
struct AnchorPreset {
  const char* name;
  Vec2 min, max, pivot;
};

// Y runs downwards: 0 is the top edge, 1 the bottom. Where min equals max on an axis the object
// hangs from a point; where they differ it spans that part of the parent. "bottom-right" has
// anchors and pivot at (1, 1), so without an offset the object's lower right corner meets its
// parent's.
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
// every id is known; they point into the document's tree, which outlives the reading.
class LayoutReader : public LoadContext {
 public:
  LayoutReader(const LayoutLoader& loader, std::string file)
      : loader_(loader), file_(std::move(file)) {}

  // Serves one document per reader: ids_ and the queues are not cleared, so a second call would
  // run the first one's closures again. An error at any step throws, so a half-resolved forest is
  // not returned.
  ObjectForest read(const YamlItem& doc) {
    if (!doc.isMap()) failAt(doc, "a layout is a map with the key 'objects'");
    // A map's children alternate key and value, so keys sit at even positions and the value of key
    // k is at k + 1.
    for (std::size_t k = 0; k < doc.children.size(); k += 2) {
      std::string key = keyName(doc.children[k]);
      if (key != "objects" && key != "screen") fail(doc.children[k], "unknown key '" + key + "'");
    }
    const YamlItem* objects = doc.find("objects");
    if (!objects || !objects->isSequence()) failAt(doc, "'objects' must be a list");
    ObjectForest forest;
    for (const YamlItem& n : objects->children) forest.push_back(readObject(n));
    for (auto& fix : fixups_) fix();
    // Only now are references known: a required one may still have been given as null.
    for (auto& check : requiredChecks_) check();
    return forest;
  }

  [[noreturn]] void fail(const YamlItem& at, const std::string& message) override {
    failAt(at, message);
  }

  // A null reference calls `set` before this returns; any other calls it from the fixups, so `set`
  // must not rely on the caller's locals.
  void resolveObject(const YamlItem& node, std::function<void(Object*)> set) override {
    afterBuild(node, [set](Object* o, const std::string&, const YamlItem&) { set(o); });
  }

  void resolveComponent(const YamlItem& node, const ComponentType& type,
                        std::function<void(Component*)> set) override {
    // Kept by address until the fixups run, so the ComponentType must outlive the reading.
    const ComponentType* t = &type;
    afterBuild(node, [this, set, t](Object* o, const std::string& id, const YamlItem& at) {
      if (!o) return set(nullptr);
      Component* c = componentOn(*o, *t);
      if (!c) failAt(at, "object '" + id + "' has no " + t->name);
      set(c);
    });
  }

  // Reads the binding's shape now but looks for the handler later, because the search climbs
  // parent links that readObject sets only once a child is complete. The result is written through
  // the binding's address, so the binding must not move before read() ends.
  void resolveBinding(const YamlItem& control, HandlerBinding& binding) override {
    std::string handlerName;
    // Null until the binding gives them.
    const YamlItem* arg = nullptr;
    const YamlItem* target = nullptr;
    if (control.isScalar()) {
      handlerName = control.text;
    } else if (control.isMap()) {
      for (std::size_t k = 0; k < control.children.size(); k += 2) {
        std::string key = keyName(control.children[k]);
        if (key != "handler" && key != "arg" && key != "target")
          fail(control.children[k], "unknown key '" + key + "' (handler, arg, target)");
      }
      const YamlItem* handler = control.find("handler");
      if (!handler) failAt(control, "a binding needs 'handler'");
      handlerName = scalar(*handler);
      arg = control.find("arg");
      target = control.find("target");
    } else {
      failAt(control, "a binding is a handler name or {handler, arg, target}");
    }
    // Copied now, because current_ is null again by the time the fixups run.
    Object* self = current_;
    const YamlItem* at = &control;
    HandlerBinding* b = &binding;
    fixups_.push_back([=, this] {
      // With a target only that object is searched; without one the search climbs from the holder
      // to the root. The nearest component with a handler of this name wins even if the argument
      // does not fit: argument() then throws and the climb stops there.
      Object* start = target ? lookup(*target, scalar(*target), self) : self;
      for (Object* o = start; o; o = target ? nullptr : o->parent())
        for (auto& c : o->components())
          if (auto* h = overload(c->type(), handlerName, arg != nullptr)) {
            b->target = c.get();
            b->handler = h;
            // An omitted object argument means `self`, the object holding the binding, not `o`,
            // where the handler was found.
            b->arg = argument(*h, arg, self, *at);
            return;
          }
      failAt(*at, "no component " +
                      std::string(target ? "on the target" : "on this object or above it") +
                      " has the handler '" + handlerName + "'");
    });
  }

  Picture picture(const YamlItem& node) override {
    if (node.kind == YamlItem::Kind::Null) return {};
    std::string name = scalar(node);
    // An empty name passes without a catalogue lookup; any other must be known there, so a
    // misspelt picture is refused with its line.
    if (!name.empty() && !loader_.assets().picturePath(name))
      failAt(node, "unknown picture '" + name + "'");
    return {name};
  }

  Sound sound(const YamlItem& node) override {
    if (node.kind == YamlItem::Kind::Null) return {};
    std::string name = scalar(node);
    if (!name.empty() && !loader_.assets().soundPath(name))
      failAt(node, "unknown sound '" + name + "'");
    return {name};
  }

  Color color(const YamlItem& node) override {
    // A list of any other length falls through to scalar(), which refuses it as not a single
    // value.
    if (node.isSequence() && node.children.size() == 4) {
      float c[4];
      for (int i = 0; i < 4; ++i) FieldCodec<float>::load(c[i], node.children[i], *this);
      return {c[0], c[1], c[2], c[3]};
    }
    auto parsed = Color::fromHex(scalar(node));
    if (!parsed) failAt(node, "a colour is \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1");
    return *parsed;
  }

  const void* resource(const YamlItem& node, std::type_index type) override {
    std::string name = scalar(node);
    // Looked up by name and type together, so a name registered only under another type counts as
    // unknown and its pointer is not handed out.
    auto it = loader_.resources_.find({name, type});
    if (it == loader_.resources_.end()) failAt(node, "unknown resource '" + name + "'");
    return it->second;
  }

  // Only checks that the name is registered for this type; unlike resource(), it hands nothing
  // back.
  void appObject(const YamlItem& node, std::type_index type) override {
    std::string name = scalar(node);
    if (!loader_.appObjects_.count({name, type})) failAt(node, "unknown resource '" + name + "'");
  }

 private:
  // Hands the object a reference names to `use` once every id of the file is known; a null
  // reference gives nullptr at once.
  void afterBuild(const YamlItem& node,
                  std::function<void(Object*, const std::string&, const YamlItem&)> use) {
    if (node.kind == YamlItem::Kind::Null) {
      use(nullptr, "", node);
      return;
    }
    std::string id = scalar(node);
    // "self" must mean the object being read now, so it is captured here rather than read from
    // current_ later.
    Object* self = current_;
    const YamlItem* at = &node;
    fixups_.push_back([this, id, self, at, use] { use(lookup(*at, id, self), id, *at); });
  }

  [[noreturn]] void failAt(const YamlItem& at, const std::string& message) {
    throw LayoutError(file_ + ":" + std::to_string(at.line) + ": " + message);
  }

  // A map key: a name, never a list or a map.
  std::string keyName(const YamlItem& key) {
    if (!key.isScalar()) failAt(key, notANameKey(key.isSequence()));
    return key.text;
  }

  std::string scalar(const YamlItem& node) {
    if (!node.isScalar()) failAt(node, "expected a single value");
    return node.text;
  }

  // A number of a rect's list ("margins", "scale"), refused as yaml-cpp's conversion words it.
  float listedNumber(const YamlItem& node) {
    float v = 0;
    if (!yamlValue(node, v)) failAt(node, "bad conversion");
    return v;
  }

  // Returns the object or throws, so callers need no check for an unknown id. "self" cannot clash
  // with a real id, since readObject refuses that one.
  Object* lookup(const YamlItem& at, const std::string& id, Object* self) {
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
    // No overload fits, so the first of that name goes back and argument() decides: it reports
    // what the handler takes, or fills in the holder for an omitted object or component argument.
    return first;
  }

  static Component* componentOn(Object& o, const ComponentType& type) {
    // When several components match, the first in the object's list is taken.
    for (auto& c : o.components())
      if (type.isInstance(*c)) return c.get();
    return nullptr;
  }

  HandlerArg argument(const HandlerInfo& h, const YamlItem* arg, Object* self, const YamlItem& at) {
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
    // Reached only for a kind the switch does not list.
    return std::monostate{};
  }

  Vec2 vec2(const YamlItem& n) {
    Vec2 v;
    FieldCodec<Vec2>::load(v, n, *this);
    return v;
  }

  RectTransform readRect(const YamlItem* given) {
    RectTransform r;
    // Without a 'rect' the object covers its parent: the anchors lie at opposite corners, and size
    // is added to the span between them, so 0 means exactly the parent's size.
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.size = {0, 0};
    if (!given) return r;
    const YamlItem& n = *given;
    if (!n.isMap()) failAt(n, "'rect' is a map");
    // A new rect key must be added here as well as read below, or files that use it are refused.
    static const std::set<std::string> keys = {
        "anchor", "anchorMin", "anchorMax", "pivot",     "pos",       "size", "margins",
        "scale",  "maxWidth",  "minWidth",  "fitMargin", "endsAbove", "grow"};
    for (std::size_t k = 0; k < n.children.size(); k += 2) {
      std::string key = keyName(n.children[k]);
      if (!keys.count(key)) fail(n.children[k], "unknown rect key '" + key + "'");
    }
    if (const YamlItem* anchor = n.find("anchor")) {
      std::string name = scalar(*anchor);
      const AnchorPreset* preset = nullptr;
      for (auto& p : kPresets)
        if (name == p.name) preset = &p;
      if (!preset) failAt(*anchor, "unknown anchor '" + name + "'");
      r.anchorMin = preset->min;
      r.anchorMax = preset->max;
      r.pivot = preset->pivot;
    }
    // Read after the preset, so each key overrides one part of it: "top" with pivot [0.5, 0.5]
    // keeps the preset's anchors but centres the object on the parent's top edge.
    for (auto [key, value] :
         {std::pair{"anchorMin", &r.anchorMin}, std::pair{"anchorMax", &r.anchorMax},
          std::pair{"pivot", &r.pivot}, std::pair{"pos", &r.pos}, std::pair{"size", &r.size}})
      if (const YamlItem* given = n.find(key)) *value = vec2(*given);
    // Must follow the anchors and pivot, which decide the axes and the position. On a stretched
    // axis margins replace any 'pos' or 'size' already read.
    if (const YamlItem* margins = n.find("margins")) {
      const YamlItem& m = *margins;
      if (!m.isSequence() || m.children.size() != 4)
        failAt(m, "margins are [left, top, right, bottom]");
      float l = listedNumber(m.children[0]), t = listedNumber(m.children[1]),
            rt = listedNumber(m.children[2]), b = listedNumber(m.children[3]);
      // Margins stretch the rect between the anchors: only the stretched axes take them.
      if (r.anchorMin.x != r.anchorMax.x) {
        // With left 10, right 30 and pivot 0.5, size.x is -40 and pos.x is 10 - 20 = -10. In a
        // parent 200 units wide at full stretch, the width is 160 and the pivot lies at 100 - 10 =
        // 90, so the object runs from 10 to 170, which leaves 30 on the right.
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
      const YamlItem* given = n.find(key);
      if (!given) continue;
      FieldCodec<float>::load(*value, *given, *this);
      // The negated test also refuses NaN, which a plain `< 0` would let through.
      if (!(*value >= 0))
        failAt(*given, std::string("'") + key + "' is a number of units, 0 or more");
    }
    if (const YamlItem* above = n.find("endsAbove")) r.endsAbove = scalar(*above);
    if (const YamlItem* scale = n.find("scale")) {
      const YamlItem& s = *scale;
      if (!s.isSequence() || s.children.size() != 3) failAt(s, "scale is [x, y, z]");
      r.scale = {listedNumber(s.children[0]), listedNumber(s.children[1]),
                 listedNumber(s.children[2])};
    }
    return r;
  }

  // Reads an object and, by recursion, its subtree. The object lives on the heap from the start,
  // so the pointers kept in ids_ and in the closures stay good when its unique_ptr moves into the
  // parent's list.
  std::unique_ptr<Object> readObject(const YamlItem& n) {
    if (!n.isMap()) failAt(n, "an object is a map");
    static const std::set<std::string> keys = {"name", "id",         "active",
                                               "rect", "components", "children"};
    for (std::size_t k = 0; k < n.children.size(); k += 2) {
      std::string key = keyName(n.children[k]);
      if (!keys.count(key)) fail(n.children[k], "unknown object key '" + key + "'");
    }
    const YamlItem* name = n.find("name");
    if (!name) failAt(n, "an object needs a 'name'");
    auto object = std::make_unique<Object>(scalar(*name));
    if (const YamlItem* idItem = n.find("id")) {
      std::string id = scalar(*idItem);
      // emplace leaves an existing entry alone and returns false, which catches a repeated id
      // anywhere in the file, not only among siblings.
      if (id == "self" || !ids_.emplace(id, object.get()).second)
        failAt(*idItem, "the id '" + id + "' is used twice");
    }
    if (const YamlItem* activeItem = n.find("active")) {
      bool active = true;
      FieldCodec<bool>::load(active, *activeItem, *this);
      object->active_ = active;
    }
    object->rect_ = readRect(n.find("rect"));
    if (const YamlItem* comps = n.find("components")) {
      if (!comps->isSequence()) failAt(*comps, "'components' is a list");
      for (const YamlItem& c : comps->children) readComponent(*object, c);
    }
    if (const YamlItem* children = n.find("children")) {
      if (!children->isSequence()) failAt(*children, "'children' is a list");
      for (const YamlItem& c : children->children) {
        auto child = readObject(c);
        // Set only after the child's whole subtree is read, so code that runs while a component
        // loads cannot climb to the parent yet.
        child->parent_ = object.get();
        object->children_.push_back(std::move(child));
      }
      // Done after all children are read, so a child may name a later sibling. Each list item
      // added one child, so index i means the same object in both lists and the error names the
      // right line.
      for (std::size_t i = 0; i < children->children.size(); ++i) {
        const std::string& above = object->children_[i]->rect_.endsAbove;
        if (!above.empty() && !object->findChild(above))
          failAt(children->children[i], "'endsAbove' names no sibling '" + above + "'");
      }
    }
    return object;
  }

  void readComponent(Object& object, const YamlItem& n) {
    const YamlItem* typeItem = n.find("type");
    if (!n.isMap() || !typeItem) failAt(n, "a component is a map with a 'type'");
    std::string typeName = scalar(*typeItem);
    const ComponentType* type = loader_.registry().find(typeName);
    if (!type) failAt(*typeItem, "unknown component type '" + typeName + "'");
    auto component = type->create();
    Component& c = object.attach(std::move(component));
    Object* previous = current_;
    // Field loaders call back into the resolve functions above, which take the holding object from
    // current_, so it must be set before the first field loads.
    current_ = &object;
    for (std::size_t k = 0; k < n.children.size(); k += 2) {
      std::string key = keyName(n.children[k]);
      if (key == "type") continue;
      const FieldInfo* field = type->field(key);
      if (!field) fail(n.children[k], "unknown field '" + key + "' of " + typeName);
      field->load(c, n.children[k + 1], *this);
    }
    current_ = previous;
    requireFields(c, n);
  }

  // The component's code relies on its required fields: each must be given, and a reference
  // must name an object. Checked once the whole file is read, like every other reference.
  void requireFields(const Component& c, const YamlItem& n) {
    const Component* component = &c;
    const YamlItem* at = &n;
    // Holds addresses only: the component belongs to the forest being built and the item to the
    // parsed tree, and both are still there when the checks run.
    requiredChecks_.push_back([this, component, at] {
      const ComponentType& type = component->type();
      for (const FieldInfo& field : type.fields) {
        if (field.presence == Presence::Optional) continue;
        const YamlItem* given = at->find(field.name);
        if (!given) failAt(*at, "missing field '" + field.name + "' of " + type.name);
        // The fixups have filled the references by now. A field with several targets is refused if
        // even one is null.
        for (Object* target : field.targets(*component))
          if (!target)
            failAt(*given,
                   "the field '" + field.name + "' of " + type.name + " needs an object, not null");
      }
    });
  }

  friend class LayoutLoader;
  const LayoutLoader& loader_;
  std::string file_;
  // Non-owning; filled as objects are read and consulted by lookup() from the fixups.
  std::map<std::string, Object*> ids_;
  std::vector<std::function<void()>> fixups_;
  std::vector<std::function<void()>> requiredChecks_;
  // The object whose component is being loaded; null outside readComponent.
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
  // An empty result is no error: the text simply goes on to yaml-cpp. A LayoutError from the quick
  // tree also discards that reader and its partial forest, and the second attempt starts with a
  // fresh one.
  if (std::optional<YamlItem> quick = YamlItem::parseQuickly(yaml)) {
    try {
      return LayoutReader(*this, fileName).read(*quick);
    } catch (const LayoutError&) {
      // Refused: read again by yaml-cpp below, whose marks the message has always named.
    }
  }
  YAML::Node doc;
  try {
    doc = YAML::Load(yaml);
  } catch (const YAML::ParserException& e) {
    const YamlFault fault = describeYamlError(e);
    throw LayoutError(fileName + ":" + std::to_string(fault.line) + ": " + fault.what);
  }
  // A tree can hold no more items than its text has characters, unless aliases repeat them.
  return read(doc, fileName, 2 * yaml.size() + 16);
}

// There is no source text here to derive an item bound from, so 0 is passed.
ObjectForest LayoutLoader::loadDocument(const YAML::Node& doc, const std::string& fileName) const {
  return read(doc, fileName, 0);
}

// `mostItems` goes to the conversion as its bound on the tree's size; loadText gives 216 for a
// text of 100 bytes. `tree` must stay alive until the reader returns, because the queued closures
// point into it.
ObjectForest LayoutLoader::read(const YAML::Node& doc, const std::string& fileName,
                                std::size_t mostItems) const {
  YamlItem tree;
  try {
    tree = YamlItem::fromNode(doc, mostItems);
  } catch (const YamlItemError& e) {
    throw LayoutError(fileName + ":" + std::to_string(e.line) + ": " + e.what);
  }
  return LayoutReader(*this, fileName).read(tree);
}

ObjectForest cloneForest(const ObjectForest& forest, const AppObjects* appObjects) {
  return Object::cloneAll(forest, appObjects);
}
