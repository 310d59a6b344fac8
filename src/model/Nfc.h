#pragma once
// Unicode composition (NFC) of UTF-8 text: a letter typed as base + combining accent becomes the
// one precomposed letter the bank stores, so both compare equal. Text that is not valid UTF-8 is
// returned unchanged rather than dropped.

#include <string>
#include <string_view>

std::string ToNfc(std::string_view text);
