// A YAML::Node turned into the light tree: the reader yaml-cpp's loader gives, with the node's
// own marks, so that a layout read this way is refused at the very lines it always was.
#include <yaml-cpp/yaml.h>

#include <vector>

#include "platform/YamlItem.h"

namespace {

class NodeTree {
 public:
  explicit NodeTree(std::size_t mostItems) : mostItems_(mostItems) {}

  YamlItem of(const YAML::Node& node) {
    const int line = node.Mark().line >= 0 ? node.Mark().line + 1 : 0;
    if (mostItems_ && ++items_ > mostItems_)
      throw YamlItemError{line, "aliases (*name) repeat more than the file could hold"};
    switch (node.Type()) {
      case YAML::NodeType::Scalar:
        return YamlItem{YamlItem::Kind::Scalar, line, node.Scalar(), {}};
      case YAML::NodeType::Sequence:
      case YAML::NodeType::Map:
        break;
      default:
        return YamlItem{YamlItem::Kind::Null, line, {}, {}};
    }
    // An alias shares its node with what it names: standing inside it, it would never end.
    for (const YAML::Node& open : open_)
      if (open.is(node)) throw YamlItemError{line, "an alias (*name) inside what it names"};
    open_.push_back(node);
    YamlItem item{node.IsMap() ? YamlItem::Kind::Map : YamlItem::Kind::Sequence, line, {}, {}};
    item.children.reserve(node.IsMap() ? 2 * node.size() : node.size());
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (node.IsMap()) {
        item.children.push_back(of(it->first));
        item.children.push_back(of(it->second));
      } else {
        item.children.push_back(of(*it));
      }
    }
    open_.pop_back();
    return item;
  }

 private:
  std::size_t mostItems_;
  std::size_t items_ = 0;
  std::vector<YAML::Node> open_;
};

}  // namespace

YamlItem YamlItem::fromNode(const YAML::Node& node, std::size_t mostItems) {
  return NodeTree(mostItems).of(node);
}
