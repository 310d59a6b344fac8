#pragma once
// The two stages a training run is played in. Layouts and drive mode give a style by its
// number: 0 flat, 1 mountain.

#include <cstdint>
#include <optional>

enum class StageStyle : std::int32_t {
  Flat = 0,
  Mountain = 1,
};

// The style a layout's number names, or nothing for a number that names none.
inline std::optional<StageStyle> stageStyleFromNumber(std::int32_t number) {
  if (number == static_cast<std::int32_t>(StageStyle::Flat)) return StageStyle::Flat;
  if (number == static_cast<std::int32_t>(StageStyle::Mountain)) return StageStyle::Mountain;
  return std::nullopt;
}
