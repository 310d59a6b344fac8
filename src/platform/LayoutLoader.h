#pragma once
// Builds a screen's object tree from its YAML layout, fills every component field and binds
// every control to its handler. Anything unknown (a key, a component type, a field, a handler,
// an object id, a picture, a sound, a resource) refuses the layout with the file, the line and
// the name.
//
// Layout format:
//   objects:                       # the screen's top-level objects (usually one, "Canvas")
//     - name: Canvas
//       id: canvas                 # optional; what references name (unique in the file)
//       active: true               # optional; the object's own shown flag
//       rect: {anchor: stretch, anchorMin: [x,y], anchorMax: [x,y], pivot: [x,y],
//              pos: [x,y], size: [w,h], margins: [l,t,r,b], scale: [x,y,z],
//              maxWidth: w, minWidth: w, fitMargin: m, endsAbove: Sibling, grow: g}
//                                  # RectTransform tells what the last five do
//                                  # optional; default: stretched over the parent
//       components:
//         - type: Text
//           text: "Bonjour"        # fields by name, as the type's binding table lists them
//         - type: Button
//           onTap: {handler: pickStyle, arg: 1}   # or just `onTap: goBack`
//       children: [ ... ]
// Anchor presets: stretch, center, top, bottom, left, right, top-left, top-right, bottom-left,
// bottom-right, top-stretch, bottom-stretch, middle-stretch, left-stretch, right-stretch.
// References: an object id, or `self`; a component field takes the component of its type on
// that object. Colours: "#RRGGBB" or "#RRGGBBAA". Pictures and sounds: asset names.

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/AssetCatalog.h"
#include "platform/ComponentRegistry.h"
#include "platform/Object.h"

class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using ObjectForest = std::vector<std::unique_ptr<Object>>;

namespace YAML {
class Node;
}

class LayoutLoader {
 public:
  LayoutLoader(const ComponentRegistry& registry, const AssetCatalog& assets);

  // A shared, read-only resource that layouts name in fields of type `const T*`.
  template <class T>
  void addResource(const std::string& name, const T& resource) {
    resources_[{name, std::type_index(typeid(T))}] = &resource;
  }
  // An object each running app shares with the screens it opens (Runtime::share), which
  // layouts name in fields of type `T*`: the layout gives the name, opening the screen binds
  // the field to that app's own object.
  template <class T>
  void addAppObject(const std::string& name) {
    appObjects_.insert({name, std::type_index(typeid(T))});
  }

  ObjectForest loadFile(const std::string& path) const;
  // Read by libyaml; a text it cannot read as yaml-cpp would, or a layout it refuses, is read
  // again by yaml-cpp, whose lines and words the messages give.
  ObjectForest loadText(const std::string& yaml, const std::string& fileName) const;
  // A layout already parsed by yaml-cpp (lines are those the document was parsed with).
  ObjectForest loadDocument(const YAML::Node& doc, const std::string& fileName) const;

  const ComponentRegistry& registry() const { return registry_; }
  const AssetCatalog& assets() const { return assets_; }

 private:
  friend class LayoutReader;
  // `doc` read into objects, refused past `mostItems` items (0: no bound).
  ObjectForest read(const YAML::Node& doc, const std::string& fileName,
                    std::size_t mostItems) const;
  const ComponentRegistry& registry_;
  const AssetCatalog& assets_;
  std::map<std::pair<std::string, std::type_index>, const void*> resources_;
  std::set<std::pair<std::string, std::type_index>> appObjects_;
};

class AppObjects;

// Clones a whole forest with one clone map, so references between top-level objects hold;
// `appObjects`: what the app that opens it as a screen shares (Object::cloneAll).
ObjectForest cloneForest(const ObjectForest& forest, const AppObjects* appObjects = nullptr);
