#pragma once
// The three verb groups; the same numbers travel wherever a group is passed around.

#include <cstdint>
#include <optional>
#include <string_view>

enum class VerbGroup : std::int32_t {
  Auxiliary = 0,
  Er = 1,
  Other = 2,
};

std::string_view verbGroupName(VerbGroup group);  // "auxiliares", "acabaEr", "resto"
std::optional<VerbGroup> verbGroupFromName(std::string_view name);
// The group a number names (a layout's argument), or nothing for a number that names none.
std::optional<VerbGroup> verbGroupFromNumber(std::int32_t number);
