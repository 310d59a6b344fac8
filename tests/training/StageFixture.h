#pragma once
// A training stage opened on its real layout, over the real bank or a small fixture bank, as
// question-set generation opens it; shared by the tests of both stages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestApp.h"
#include "training/StagePool.h"

inline const Color kExpectedInk{0.12156863f, 0.16078432f, 0.26666668f, 1};
inline const Color kGreen{0.44313726f, 0.7411765f, 0.4509804f, 1};
inline const Color kRed{0.8117647f, 0.3019608f, 0.21960784f, 1};
// Verdict texts and fills under white text; options neither right nor tapped in the panel.
inline const Color kGreenDark{0.23137255f, 0.47843137f, 0.24313725f, 1};
inline const Color kRedDark{0.72156863f, 0.24705882f, 0.17254902f, 1};
inline const Color kNeutral{0.9019608f, 0.9098039f, 0.9254902f, 1};

inline std::string stageFixtureBank(const std::string& name) {
  return std::string(TEMPORA_SOURCE_DIR) + "/tests/training/fixtures/" + name;
}

inline std::string bundledBank() {
  return std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml";
}

template <class Stage>
struct StageFixture : ::testing::Test {
  StageFixture(const char* screen, StageStyle style, const std::string& bank)
      : app(bank), screen_(screen), style_(style) {}
  TestApp app;
  const VerbBank& bank() { return app.context.bank; }
  Stage& stage() { return app.controller<Stage>(); }
  Question q(const std::string& verb, Tense f, std::size_t person) {
    return bankQuestion(bank(), verb, f, person);
  }
  // Opens the stage as generation would and lets the first question paint.
  void start(std::vector<Question> pool, int count) {
    AppState& g = app.state;
    g.questionPool = std::move(pool);
    g.questionCount = count;
    g.stageStyle = style_;
    app.open(screen_);
    app.frame();
  }

 private:
  std::string screen_;
  StageStyle style_;
};
