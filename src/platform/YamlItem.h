#pragma once
// A light tree of one YAML document, built from libyaml's or yaml-cpp's parser events. The bank,
// the layouts and the small files beside them are read through it instead of YAML::Node, whose
// node graph costs more than the parsing itself.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace YAML {
class Node;
}

struct YamlItem {
  enum class Kind { Null, Scalar, Sequence, Map };

  Kind kind = Kind::Null;
  int line = 0;      // 1-based line where the item starts
  std::string text;  // a scalar's value
  // A sequence's items in order; a map's keys and values alternating (key, value, key, ...).
  std::vector<YamlItem> children;

  // Parses the first document of `text`; throws YamlItemError on a syntax error, an alias
  // or a second document.
  static YamlItem parse(std::string_view text);
  // The same tree, read faster where libyaml is built in; nothing when the text holds a fault
  // or anything read differently (empty values, anchors, tags, nesting deeper than 64): parse()
  // then gives the message.
  static std::optional<YamlItem> parseQuickly(std::string_view text);
  // parse()'s tree and faults, read by parseQuickly() wherever it can read the text: how the
  // bank and the tense notes are read.
  static YamlItem read(std::string_view text);

  // The tree of a node yaml-cpp has loaded, each item at its node's line (0 where it has
  // none). An alias becomes a copy of what it names; throws YamlItemError when an alias stands
  // inside what it names or, past `mostItems` items (0: no bound), when aliases multiply the
  // tree beyond what its text could hold.
  static YamlItem fromNode(const YAML::Node& node, std::size_t mostItems = 0);

  bool isMap() const { return kind == Kind::Map; }
  bool isSequence() const { return kind == Kind::Sequence; }
  bool isScalar() const { return kind == Kind::Scalar; }
  // The value of `key` in a map, or nullptr.
  const YamlItem* find(std::string_view key) const;
};

struct YamlItemError {
  int line = 0;
  std::string what;
};
