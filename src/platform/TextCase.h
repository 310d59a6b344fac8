#pragma once
// Unicode case mapping of UTF-8 text (ordinary Unicode mapping, no locale). Invalid UTF-8 bytes
// are passed through unchanged, so any input is safe.

#include <string>
#include <string_view>

std::string toLowerCase(std::string_view text);
std::string toUpperCase(std::string_view text);
// The first code point upper-cased, the rest unchanged.
std::string capitalizeFirst(std::string_view text);
