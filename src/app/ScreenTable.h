#pragma once
// The app's screens by name; each is built from assets/screens/<name>.yaml.

#include <string_view>

inline constexpr std::string_view kScreenNames[] = {
    "MainScene",
    "SelectorVerbosCnsultaScene",
    "VerbSelectorConsultaScene",
    "VisorVerboConsultaScene",
    "SelectorUnoEntretaimentScene",
    "SelectorNumVerbsEntretaimentScene",
    "SelectorVerbosScene",
    "SelectorTiempoTestScene",
    "EtapePlatScene",
    "EtapeMontagneScene",
    "TestScene",
    "ResultadosScene",
};
