#pragma once
// Unicode composition (NFC) of UTF-8 text, for the runtime's own text handling (the input
// field keeps its text composed). Text that is not valid UTF-8 is returned unchanged.

#include <string>
#include <string_view>

std::string composeNfc(std::string_view text);
