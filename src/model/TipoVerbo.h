#pragma once
// The three verb groups; the same numbers travel wherever a group is passed around.

#include <cstdint>
#include <optional>
#include <string_view>

enum class TipoVerbo : std::int32_t {
  auxiliares = 0,
  acabaEr = 1,
  resto = 2,
};

std::string_view tipoVerboName(TipoVerbo tipo);  // "auxiliares", "acabaEr", "resto"
std::optional<TipoVerbo> tipoVerboFromName(std::string_view name);
