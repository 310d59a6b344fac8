#pragma once
// The eight tenses and moods. Their names are shown to the learner and compared with the labels
// of the tense toggles, so they are kept exactly as spelled here.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class Tense : std::int32_t {
  PRÉSENT = 0,
  IMPÉRATIF = 1,
  PASSÉ_COMPOSÉ = 2,
  IMPARFAIT = 3,
  PLUS_QUE_PARFAIT = 4,
  FUTUR_SIMPLE = 5,
  CONDITIONNEL = 6,
  SUBJONCTIF_PRÉSENT = 7,
};

inline constexpr int kTenseCount = 8;

// The value's name, "PRÉSENT" ... "SUBJONCTIF_PRÉSENT" (É is U+00C9); "" for a value outside 0-7.
std::string_view tenseName(Tense tense);
// The value whose name is exactly `name`, if any.
std::optional<Tense> tenseFromName(std::string_view name);
