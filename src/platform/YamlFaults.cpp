#include "platform/YamlFaults.h"

#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/exceptions.h>

#include "platform/Utf8.h"

std::optional<YamlFault> notUtf8(std::string_view text) {
  int line = 1;
  int column = 1;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = utf8CharAt(text, i);
    if (!c.valid)
      return YamlFault{line, "bytes that are not UTF-8 at column " + std::to_string(column)};
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
    i += c.length;
  }
  return std::nullopt;
}

YamlFault describeYamlError(const YAML::Exception& error) {
  // yaml-cpp leaves the mark at -1 when it has no position (an error at the very end).
  const int line = error.mark.line < 0 ? 1 : error.mark.line + 1;
  if (dynamic_cast<const YAML::DeepRecursion*>(&error))
    return {line, "lists and maps nested too deep to read"};
  return {line, error.msg};
}

std::string notANameKey(bool isSequence) {
  return std::string(isSequence ? "a list" : "a map") + " used as a key; keys are names";
}
