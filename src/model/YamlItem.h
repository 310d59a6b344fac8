#pragma once
// A light tree of one YAML document, built from yaml-cpp's parser events. The bank is read
// through it instead of YAML::Node, whose node graph costs more than the parsing itself.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  // or anything read differently (empty values, anchors, tags): parse() then gives the message.
  static std::optional<YamlItem> parseQuickly(std::string_view text);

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
