#pragma once
// The app's screens by name; each is built from assets/screens/<name>.yaml.

#include <string_view>

#include "shell/ScreenNames.h"

inline constexpr std::string_view kScreenNames[] = {
    screen::kMainScene,
    screen::kSelectorVerbosCnsultaScene,
    screen::kVerbSelectorConsultaScene,
    screen::kVisorVerboConsultaScene,
    screen::kSelectorUnoEntretaimentScene,
    screen::kSelectorNumVerbsEntretaimentScene,
    screen::kSelectorVerbosScene,
    screen::kSelectorTiempoTestScene,
    screen::kEtapePlatScene,
    screen::kEtapeMontagneScene,
    screen::kTestScene,
    screen::kResultadosScene,
};
