#include "model/VerbGroup.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 3> kNames = {"auxiliares", "acabaEr", "resto"};

}  // namespace

std::string_view verbGroupName(VerbGroup group) {
  auto value = static_cast<std::int32_t>(group);
  if (value < 0 || value >= static_cast<std::int32_t>(kNames.size())) return {};
  return kNames[static_cast<std::size_t>(value)];
}

std::optional<VerbGroup> verbGroupFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<VerbGroup>(i);
  }
  return std::nullopt;
}

std::optional<VerbGroup> verbGroupFromNumber(std::int32_t number) {
  if (number < 0 || number >= static_cast<std::int32_t>(kNames.size())) return std::nullopt;
  return static_cast<VerbGroup>(number);
}
