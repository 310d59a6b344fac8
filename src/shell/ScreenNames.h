#pragma once
// The name of every screen, shared by the routes that open them and the table that builds them
// (each from assets/screens/<name>.yaml): a misspelt route does not compile.

namespace screen {

inline constexpr const char* kMainScene = "MainScene";
inline constexpr const char* kSelectorVerbosCnsultaScene = "SelectorVerbosCnsultaScene";
inline constexpr const char* kVerbSelectorConsultaScene = "VerbSelectorConsultaScene";
inline constexpr const char* kVisorVerboConsultaScene = "VisorVerboConsultaScene";
inline constexpr const char* kSelectorUnoEntretaimentScene = "SelectorUnoEntretaimentScene";
inline constexpr const char* kSelectorNumVerbsEntretaimentScene =
    "SelectorNumVerbsEntretaimentScene";
inline constexpr const char* kSelectorVerbosScene = "SelectorVerbosScene";
inline constexpr const char* kSelectorTiempoTestScene = "SelectorTiempoTestScene";
inline constexpr const char* kEtapePlatScene = "EtapePlatScene";
inline constexpr const char* kEtapeMontagneScene = "EtapeMontagneScene";
inline constexpr const char* kTestScene = "TestScene";
inline constexpr const char* kResultadosScene = "ResultadosScene";

}  // namespace screen
