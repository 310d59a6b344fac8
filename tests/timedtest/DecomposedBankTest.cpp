// The real bank saved in decomposed Unicode (every accent a letter and a combining mark), played
// on the real test screen: typing exactly the form shown, composed as a keyboard composes it or
// decomposed, is marked right.

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "TestFixture.h"
#include "model/ConjugationLine.h"
#include "support/ScratchFolder.h"

namespace {

std::string decomposed(const std::string& text) {
  utf8proc_uint8_t* out = utf8proc_NFD(reinterpret_cast<const utf8proc_uint8_t*>(text.c_str()));
  std::string result(reinterpret_cast<const char*>(out));
  std::free(out);
  return result;
}

// The bundled bank written out decomposed, in a folder of its own.
std::string decomposedBankFile(const ScratchFolder& folder) {
  std::ifstream in(std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml", std::ios::binary);
  const std::string bank{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string path = (folder.path / "verbs.yaml").string();
  std::ofstream(path, std::ios::binary) << decomposed(bank);
  return path;
}

}  // namespace

TEST(DecomposedBank, TheFormShownIsMarkedRightTypedEitherWay) {
  const ScratchFolder folder("nfd-bank");
  for (const bool typeDecomposed : {false, true}) {
    SCOPED_TRACE(typeDecomposed ? "typed decomposed" : "typed composed");
    TestApp app(decomposedBankFile(folder));
    // Accented forms first, so that the test asks them.
    std::vector<Question> questions;
    for (const Question& q : bankQuestions(app.context.bank))
      if (q.line.find('\xC3') != std::string::npos && questions.size() < 20) questions.push_back(q);
    ASSERT_EQ(questions.size(), 20u);
    AppState& g = AppState::Instance();
    g.questionPool = questions;
    g.testSeconds = 600;
    g.questionCount = 20;
    g.forTimedTest = true;
    app.open("TimedTest");
    auto& test = app.controller<TimedTest>();
    for (int i = 0; i < 20; ++i) {
      test.goToItem(i);
      const std::string form = DisplayForm(SplitConjugationLine(test.run().item(i)->line).verbPart);
      ASSERT_TRUE(app.tap(&test.answerField->object()));
      ASSERT_TRUE(app.runtime.typeText(typeDecomposed ? decomposed(form) : form));
    }
    test.handIn();
    EXPECT_EQ(test.gradeLabels[0]->text(), "Parfait !");
  }
}
