#pragma once
// What is wrong with a YAML file, in words its author can act on, for the layout and the bank
// loaders alike: yaml-cpp takes bytes that are not UTF-8 without a word and calls a nesting
// too deep for it a "bad file".

#include <optional>
#include <string>
#include <string_view>

namespace YAML {
class Exception;
}

struct YamlFault {
  int line = 0;  // 1-based
  std::string what;
};

// The first bytes of `text` that are not UTF-8, with the line and column (1-based, in
// characters) where they stand; nothing when the whole text is UTF-8.
std::optional<YamlFault> notUtf8(std::string_view text);

// A parser error of yaml-cpp, with the line it gives and a plain reason.
YamlFault describeYamlError(const YAML::Exception& error);

// The refusal for a key that is a list or a map (`isSequence`) rather than a name.
std::string notANameKey(bool isSequence);
