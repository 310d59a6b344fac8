#pragma once
// A bank text or a typed answer as a label shows it inside a sentence: the typographic
// apostrophe "’" for "'", and "‹" for "<", which the label would read as the start of a tag.

#include <string>
#include <string_view>

std::string ShownText(std::string_view text);
