#include "model/Tense.h"

namespace {

// Indexed by value. These exact spellings reach the learner and the tense toggles' labels.
constexpr std::array<std::string_view, kTenseCount> kNames = {
    "PRÉSENT",          "IMPÉRATIF",    "PASSÉ_COMPOSÉ", "IMPARFAIT",
    "PLUS_QUE_PARFAIT", "FUTUR_SIMPLE", "CONDITIONNEL",  "SUBJONCTIF_PRÉSENT",
};

}  // namespace

std::string_view tenseName(Tense tense) {
  auto value = static_cast<std::int32_t>(tense);
  if (value < 0 || value >= kTenseCount) return {};
  return kNames[static_cast<std::size_t>(value)];
}

std::optional<Tense> tenseFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Tense>(i);
  }
  return std::nullopt;
}
