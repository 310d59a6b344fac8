// The back key (Escape on a desktop, the back button on a phone) on every screen and panel,
// played in drive mode: it closes the topmost panel, else does what the screen's own back or
// home button does, with that button's guards (the leave panel during a run or a test).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriveClient.h"

namespace {

const std::vector<std::string> kTrainingFlat = {"tap @goToEntrenamiento", "tap @goToMode(0)",
                                                "tap @goToNum(5)", "tap @createExamen", "frame"};
const std::vector<std::string> kTest = {"tap @goToTest", "tap @createExamen", "tap @goToTest(10)",
                                        "tap @startTest", "frame"};

std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A flat run of five questions played to its end panel.
std::vector<std::string> finishedFlatRun() {
  std::vector<std::string> steps = kTrainingFlat;
  for (int i = 0; i < 5; ++i) steps = plus(steps, {"tap botones[0]", "tap @continuar", "frames 3"});
  return steps;
}

struct Case {
  const char* where;
  std::vector<std::string> steps;
  std::string scene;  // the screen after the back key
  // A property that shows what the key did ("get ..." and its value), or empty.
  std::string probe, value;
};

}  // namespace

TEST(BackKey, ClosesTheTopmostPanelElseGoesBackThroughTheScreensOwnButton) {
  const Case cases[] = {
      {"home, nothing to go back to", {}, "MainScene", "get creditos shown", "false"},
      {"home, credits open", {"tap @toggleInfo"}, "MainScene", "get creditos shown", "false"},
      {"verb groups", {"tap @goToVerbos"}, "MainScene", "", ""},
      {"verb list", {"tap @goToVerbos", "tap @goToVerbs(1)"}, "SelectorVerbosCnsultaScene", "", ""},
      {"conjugation viewer",
       {"tap @goToVerbos", "tap @goToVerbs(1)", "tap @goToVerb"},
       "VerbSelectorConsultaScene",
       "",
       ""},
      {"mode picker", {"tap @goToEntrenamiento"}, "MainScene", "", ""},
      {"count picker",
       {"tap @goToEntrenamiento", "tap @goToMode(0)"},
       "SelectorUnoEntretaimentScene",
       "",
       ""},
      {"verb and tense picker, training",
       {"tap @goToEntrenamiento", "tap @goToMode(0)", "tap @goToNum(5)"},
       "SelectorNumVerbsEntretaimentScene",
       "",
       ""},
      {"verb and tense picker, test", {"tap @goToTest"}, "MainScene", "", ""},
      {"duration picker", {"tap @goToTest", "tap @createExamen"}, "SelectorVerbosScene", "", ""},
      {"duration picker, start panel",
       {"tap @goToTest", "tap @createExamen", "tap @goToTest(10)"},
       "SelectorTiempoTestScene",
       "get aviso shown",
       "false"},
      {"flat stage: the leave panel opens", kTrainingFlat, "EtapePlatScene", "get avisoSalir shown",
       "true"},
      {"flat stage, leave panel: it closes", plus(kTrainingFlat, {"tap @showAvisoSalir"}),
       "EtapePlatScene", "get avisoSalir shown", "false"},
      {"flat stage, end panel: home at once", finishedFlatRun(), "MainScene", "", ""},
      {"flat stage, question panel", plus(finishedFlatRun(), {"tap parentPrefabExito/0"}),
       "EtapePlatScene", "get aviso shown", "false"},
      {"mountain stage: the leave panel opens",
       {"tap @goToEntrenamiento", "tap @goToMode(1)", "tap @goToNum(5)", "tap @createExamen",
        "frame"},
       "EtapeMontagneScene",
       "get avisoSalir shown",
       "true"},
      {"test: the leave panel opens", kTest, "TestScene", "get avisoSalir shown", "true"},
      {"test, leave panel: it closes", plus(kTest, {"tap @BtnHomePulsado"}), "TestScene",
       "get avisoSalir shown", "false"},
      {"test, hand-in panel: it closes", plus(kTest, {"tap @CorregirPulsado"}), "TestScene",
       "get avisoCorregir shown", "false"},
      {"test, time-out panel keeps the key", plus(kTest, {"frames 2 400"}), "TestScene",
       "get avisoTimeOut shown", "true"},
      {"test, grade panel: home at once",
       plus(kTest, {"tap @CorregirPulsado", "tap @corregirConfirmado"}), "MainScene", "", ""},
      {"test, review: home at once",
       plus(kTest, {"tap @CorregirPulsado", "tap @corregirConfirmado", "tap @verRespuestas"}),
       "MainScene", "", ""},
      {"test, an answer's detail: it closes",
       plus(kTest, {"tap @CorregirPulsado", "tap @corregirConfirmado", "tap @verRespuestas",
                    "tap parentConsulta/0"}),
       "TestScene", "get avisoMostrarRespuesta shown", "false"},
      {"results", {"tap @goTOResultados"}, "MainScene", "", ""},
      // A marked test keeps a result: an empty history has nothing to delete.
      {"results, delete panel",
       plus(kTest, {"tap @CorregirPulsado", "tap @corregirConfirmado", "tap @goResultados",
                    "tap @toogleBorrarAviso"}),
       "ResultadosScene", "get avisoBorrar shown", "false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    DriveClient app({"--seed", "3"});
    for (const std::string& step : c.steps) ASSERT_EQ(app.send(step), "ok") << step;
    EXPECT_EQ(app.send("key escape"), "ok");
    EXPECT_EQ(app.value("scene"), "\"" + c.scene + "\"");
    if (!c.probe.empty()) {
      EXPECT_EQ(app.value(c.probe), c.value);
    }
    EXPECT_EQ(app.quit(), 0);
  }
}
