#pragma once
// Writing the few JSON values drive mode answers with.

#include <string>
#include <string_view>

namespace json {

std::string quote(std::string_view text);
// Enough digits to read back the same single-precision value.
std::string number(float value);
std::string number(long long value);
inline std::string boolean(bool v) {
  return v ? "true" : "false";
}

}  // namespace json
