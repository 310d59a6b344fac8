#pragma once
// Building a component type's binding table. Only .cpp files that implement describe() include
// this header; each ends with TEMPORA_COMPONENT(Type) to emit the table.

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/AppObjects.h"
#include "platform/Component.h"
#include "platform/HandlerBinding.h"
#include "platform/LoadContext.h"
#include "platform/Object.h"
#include "platform/YamlItem.h"
#include "platform/YamlValue.h"

// How one kind of field is read from a layout, remapped after cloning and listed as targets.
template <class F, class Enable = void>
struct FieldCodec;

template <class F>
struct ScalarCodec {
  static void load(F& f, const YamlItem& n, LoadContext& ctx) {
    if (!yamlValue(n, f)) ctx.fail(n, "wrong type of value");
  }
  static void remap(F&, const CloneMap&) {}
  static void targets(const F&, std::vector<Object*>&) {}
};
template <>
struct FieldCodec<int> : ScalarCodec<int> {};
template <>
struct FieldCodec<float> : ScalarCodec<float> {};
template <>
struct FieldCodec<bool> : ScalarCodec<bool> {};
template <>
struct FieldCodec<std::string> : ScalarCodec<std::string> {};

template <>
struct FieldCodec<Picture> {
  static void load(Picture& f, const YamlItem& n, LoadContext& ctx) { f = ctx.picture(n); }
  static void remap(Picture&, const CloneMap&) {}
  static void targets(const Picture&, std::vector<Object*>&) {}
};
template <>
struct FieldCodec<Sound> {
  static void load(Sound& f, const YamlItem& n, LoadContext& ctx) { f = ctx.sound(n); }
  static void remap(Sound&, const CloneMap&) {}
  static void targets(const Sound&, std::vector<Object*>&) {}
};
template <>
struct FieldCodec<Color> {
  static void load(Color& f, const YamlItem& n, LoadContext& ctx) { f = ctx.color(n); }
  static void remap(Color&, const CloneMap&) {}
  static void targets(const Color&, std::vector<Object*>&) {}
};
template <>
struct FieldCodec<Vec2> {
  static void load(Vec2& f, const YamlItem& n, LoadContext& ctx) {
    if (!n.isSequence() || n.children.size() != 2) ctx.fail(n, "expected [x, y]");
    float x = 0, y = 0;
    FieldCodec<float>::load(x, n.children[0], ctx);
    FieldCodec<float>::load(y, n.children[1], ctx);
    f = {x, y};
  }
  static void remap(Vec2&, const CloneMap&) {}
  static void targets(const Vec2&, std::vector<Object*>&) {}
};

template <>
struct FieldCodec<Object*> {
  static void load(Object*& f, const YamlItem& n, LoadContext& ctx) {
    ctx.resolveObject(n, [&f](Object* o) { f = o; });
  }
  static void remap(Object*& f, const CloneMap& map) { f = map.map(f); }
  static void targets(Object* const& f, std::vector<Object*>& out) { out.push_back(f); }
};

template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void load(T*& f, const YamlItem& n, LoadContext& ctx) {
    ctx.resolveComponent(n, componentTypeOf<T>(), [&f](Component* c) { f = static_cast<T*>(c); });
  }
  static void remap(T*& f, const CloneMap& map) { f = map.map(f); }
  static void targets(T* const& f, std::vector<Object*>& out) {
    out.push_back(f ? &f->object() : nullptr);
  }
};

// A shared resource registered by the app (the verb bank), named in the layout.
template <class T>
struct FieldCodec<const T*, std::enable_if_t<!std::is_base_of_v<Component, T>>> {
  static void load(const T*& f, const YamlItem& n, LoadContext& ctx) {
    f = static_cast<const T*>(ctx.resource(n, std::type_index(typeid(T))));
  }
  static void remap(const T*&, const CloneMap&) {}
  static void targets(const T* const&, std::vector<Object*>&) {}
};

// An object the running app shares with its screens (its state), named in the layout; it is
// bound when a screen opens, so the built layout, which every app opens, points at none.
template <class T>
struct FieldCodec<T*, std::enable_if_t<!std::is_base_of_v<Component, T> &&
                                       !std::is_same_v<T, Object> && !std::is_const_v<T>>> {
  static void load(T*& f, const YamlItem& n, LoadContext& ctx) {
    ctx.appObject(n, std::type_index(typeid(T)));
    f = nullptr;
  }
  static void remap(T*& f, const CloneMap& map) {
    if (map.appObjects) f = static_cast<T*>(map.appObjects->need(std::type_index(typeid(T))));
  }
  static void targets(T* const&, std::vector<Object*>&) {}
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static void load(std::vector<E>& f, const YamlItem& n, LoadContext& ctx) {
    if (!n.isSequence()) ctx.fail(n, "expected a list");
    f.assign(n.children.size(), E{});
    for (std::size_t i = 0; i < n.children.size(); ++i)
      FieldCodec<E>::load(f[i], n.children[i], ctx);
  }
  static void remap(std::vector<E>& f, const CloneMap& map) {
    for (auto& e : f) FieldCodec<E>::remap(e, map);
  }
  static void targets(const std::vector<E>& f, std::vector<Object*>& out) {
    for (auto& e : f) FieldCodec<E>::targets(e, out);
  }
};

template <class C>
class Binder {
 public:
  explicit Binder(ComponentType& type) : type_(type) {}

  template <class F>
  Binder& field(std::string name, F C::*member, Presence presence = Presence::Required) {
    FieldInfo info;
    info.name = std::move(name);
    info.presence = presence;
    info.load = [member](Component& c, const YamlItem& n, LoadContext& ctx) {
      FieldCodec<F>::load(static_cast<C&>(c).*member, n, ctx);
    };
    info.remap = [member](Component& c, const CloneMap& map) {
      FieldCodec<F>::remap(static_cast<C&>(c).*member, map);
    };
    info.targets = [member](const Component& c) {
      std::vector<Object*> out;
      FieldCodec<F>::targets(static_cast<const C&>(c).*member, out);
      return out;
    };
    type_.fields.push_back(std::move(info));
    return *this;
  }

  // A field that takes one of a few named values: `align: center`.
  template <class E>
  Binder& choice(std::string name, E C::*member, std::vector<std::pair<std::string, E>> names,
                 Presence presence = Presence::Required) {
    FieldInfo info;
    info.name = std::move(name);
    info.presence = presence;
    info.load = [member, names](Component& c, const YamlItem& n, LoadContext& ctx) {
      std::string v;
      FieldCodec<std::string>::load(v, n, ctx);
      for (auto& [text, value] : names)
        if (text == v) {
          static_cast<C&>(c).*member = value;
          return;
        }
      std::string known;
      for (auto& entry : names) known += (known.empty() ? "" : ", ") + entry.first;
      ctx.fail(n, "unknown value '" + v + "' (one of: " + known + ")");
    };
    info.remap = [](Component&, const CloneMap&) {};
    info.targets = [](const Component&) { return std::vector<Object*>{}; };
    type_.fields.push_back(std::move(info));
    return *this;
  }

  // A control's handler binding, written in the layout as `onTap: name` with `arg:`/`target:`.
  Binder& binding(std::string name, HandlerBinding C::*member,
                  Presence presence = Presence::Required) {
    FieldInfo info;
    info.name = std::move(name);
    info.presence = presence;
    info.load = [member](Component& c, const YamlItem& n, LoadContext& ctx) {
      ctx.resolveBinding(n, static_cast<C&>(c).*member);
    };
    info.remap = [member](Component& c, const CloneMap& map) {
      (static_cast<C&>(c).*member).remap(map);
    };
    info.targets = [](const Component&) { return std::vector<Object*>{}; };
    type_.fields.push_back(std::move(info));
    return *this;
  }

  Binder& handler(std::string name, void (C::*fn)()) {
    return add(std::move(name), HandlerInfo::Arg::None, nullptr,
               [fn](Component& c, const HandlerArg&) { (static_cast<C&>(c).*fn)(); });
  }
  Binder& handler(std::string name, void (C::*fn)(int)) {
    return add(std::move(name), HandlerInfo::Arg::Int, nullptr,
               [fn](Component& c, const HandlerArg& a) {
                 const int* v = std::get_if<int>(&a);
                 (static_cast<C&>(c).*fn)(v ? *v : 0);
               });
  }
  Binder& handler(std::string name, void (C::*fn)(float)) {
    return add(std::move(name), HandlerInfo::Arg::Float, nullptr,
               [fn](Component& c, const HandlerArg& a) {
                 const float* v = std::get_if<float>(&a);
                 (static_cast<C&>(c).*fn)(v ? *v : 0.f);
               });
  }
  Binder& handler(std::string name, void (C::*fn)(Object*)) {
    return add(std::move(name), HandlerInfo::Arg::Object, nullptr,
               [fn](Component& c, const HandlerArg& a) {
                 Object* const* v = std::get_if<Object*>(&a);
                 (static_cast<C&>(c).*fn)(v ? *v : nullptr);
               });
  }
  template <class A>
  Binder& handler(std::string name, void (C::*fn)(A*)) {
    static_assert(std::is_base_of_v<Component, A>);
    return add(std::move(name), HandlerInfo::Arg::Component, &componentTypeOf<A>(),
               [fn](Component& c, const HandlerArg& a) {
                 Component* const* v = std::get_if<Component*>(&a);
                 (static_cast<C&>(c).*fn)(v ? static_cast<A*>(*v) : nullptr);
               });
  }

 private:
  Binder& add(std::string name, HandlerInfo::Arg arg, const ComponentType* argType,
              std::function<void(Component&, const HandlerArg&)> invoke) {
    HandlerInfo info;
    info.name = std::move(name);
    info.arg = arg;
    info.argType = argType;
    info.invoke = std::move(invoke);
    type_.handlers.push_back(std::move(info));
    return *this;
  }
  ComponentType& type_;
};

template <class T>
const ComponentType& componentTypeOf() {
  static const ComponentType type = [] {
    ComponentType t;
    t.name = T::kTypeName;
    t.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    t.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    Binder<T> binder(t);
    T::describe(binder);
    return t;
  }();
  return type;
}

// Emits the binding table of a component type; put once in the type's .cpp file.
#define TEMPORA_COMPONENT(Type) template const ComponentType& componentTypeOf<Type>();
