#pragma once
// The verdicts shown after an answer and at the end of a run or a test. The "!" stays on the
// word's line through a no-break space.

#include <string_view>

namespace verdict {
inline constexpr std::string_view kPass = "Bravo\u00A0!";
inline constexpr std::string_view kFail = "Dommage\u00A0!";
}  // namespace verdict
