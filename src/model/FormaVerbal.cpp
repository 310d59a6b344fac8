#include "model/FormaVerbal.h"

namespace {

// Indexed by value. These exact spellings reach the learner and the tense toggles' labels.
constexpr std::array<std::string_view, kFormaVerbalCount> kNames = {
    "PRÉSENT",          "IMPÉRATIF",    "PASSÉ_COMPOSÉ", "IMPARFAIT",
    "PLUS_QUE_PARFAIT", "FUTUR_SIMPLE", "CONDITIONNEL",  "SUBJONCTIF_PRÉSENT",
};

}  // namespace

std::string_view formaVerbalName(FormaVerbal forma) {
  auto value = static_cast<std::int32_t>(forma);
  if (value < 0 || value >= kFormaVerbalCount) return {};
  return kNames[static_cast<std::size_t>(value)];
}

std::optional<FormaVerbal> formaVerbalFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<FormaVerbal>(i);
  }
  return std::nullopt;
}
