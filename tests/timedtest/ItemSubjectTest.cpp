// The subject label of a test item: the passé composé's first person reads "Je" for every verb
// of the bank, so the label never gives the auxiliary away; the item is still marked, and its
// accepted forms reviewed, by the line's real subject ("J'ai parlé", "Je suis allée").

#include <gtest/gtest.h>

#include "TestFixture.h"
#include "model/ConjugationLine.h"
#include "platform/Text.h"
#include "platform/TextCase.h"
#include "timedtest/ItemSubject.h"

namespace {

// The first person singular of the passé composé of every verb, in bank order.
std::vector<Question> firstPersonPasseCompose(const VerbBank& bank) {
  std::vector<Question> out;
  for (const Verb& v : bank.verbs)
    for (const TenseTable& c : v.tenses())
      if (c.tense == Tense::PASSÉ_COMPOSÉ && !c.lines.empty() && !IsPlaceholderLine(c.lines[0]))
        out.push_back({c.tense, v.name, c.lines[0]});
  return out;
}

// Four ways a learner types the answer: the form alone, the review's own line ("J'ai parlé"),
// the last form after the subject in lower case with "’" and a trailing no-break space, and
// the form in capitals after spaces.
std::string typedAnswer(const Question& q, int style) {
  const LineParts parts = SplitConjugationLine(q.line);
  const std::vector<std::string> forms = VerbForms(parts.verbPart);
  switch (style) {
    case 0:
      return forms.front();
    case 1:
      return ReviewLine(parts.subject, forms.front());
    case 2: {
      std::string subject = parts.subject == "j'" ? "j\u2019" : parts.subject + " ";
      return subject + forms.back() + "\u00A0";
    }
    default:
      return "  " + toUpperCase(forms.front());
  }
}

}  // namespace

TEST(ItemSubject, OnlyThePasseComposeFirstPersonSingularChangesItsLabel) {
  struct Case {
    Question item;
    std::string label;
  } cases[] = {
      {{Tense::PASSÉ_COMPOSÉ, "parler", "[j'] [ai parlé]"}, "Je"},
      {{Tense::PASSÉ_COMPOSÉ, "aller", "[je] [suis allé/suis allée]"}, "Je"},
      {{Tense::PASSÉ_COMPOSÉ, "parler", "[tu] [as parlé]"}, "Tu"},
      {{Tense::PLUS_QUE_PARFAIT, "parler", "[j'] [avais parlé]"}, "J'"},
      {{Tense::IMPARFAIT, "être", "[j'] [étais]"}, "J'"},
      {{Tense::SUBJONCTIF_PRÉSENT, "avoir", "[que j'] [aie]"}, "Que j'"},
      {{Tense::PRÉSENT, "aimer", "[j'] [aime]"}, "J'"},
  };
  for (const Case& c : cases) EXPECT_EQ(ItemSubject(c.item), c.label) << c.item.line;
}

TEST_F(TestScreen, EveryVerbsPasseComposeFirstPersonReadsJeAndIsMarkedByItsRealSubject) {
  const std::vector<Question> all = firstPersonPasseCompose(app.context.bank);
  ASSERT_GE(all.size(), 40u);
  bool elided = false, plain = false;
  for (std::size_t start = 0; start < all.size(); start += 20) {
    std::vector<Question> list;
    for (std::size_t i = 0; i < 20; ++i) list.push_back(all[(start + i) % all.size()]);
    app.state.questionPool = list;
    app.state.testSeconds = 600;
    app.open("TimedTest");
    std::vector<std::string> typed;
    for (int i = 0; i < 20; ++i) {
      SCOPED_TRACE(list[i].line);
      EXPECT_EQ(test().subjectLabel->text(), "Je");
      typed.push_back(typedAnswer(list[i], i % 4));
      test().answerField->setText(typed.back());
      if (i < 19) test().nextItem();
      elided = elided || list[i].line.rfind("[j'] ", 0) == 0;
      plain = plain || list[i].line.rfind("[je] ", 0) == 0;
    }
    handIn();
    EXPECT_EQ(test().gradeBadges[0]->children().front()->findInTree<Text>()->text(), "20/20");
    for (int i = 0; i < 20; ++i) {
      SCOPED_TRACE(list[i].line);
      test().showDetail(square(i));
      EXPECT_EQ(test().detailSubjectLabel->text(), "Je");
      EXPECT_EQ(test().detailAnswerBox->children().front()->findInTree<Text>()->text(), typed[i]);
      const LineParts parts = SplitConjugationLine(list[i].line);
      const std::vector<std::string> forms = VerbForms(parts.verbPart);
      if (forms.size() > 1) {
        EXPECT_EQ(test().acceptedFormsLabel->text(), ReviewLine(parts.subject, forms[0]) + "\n" +
                                                         ReviewLine(parts.subject, forms[1]) +
                                                         "\n");
      }
    }
  }
  // Both auxiliaries were asked: the label hid which one each verb takes.
  EXPECT_TRUE(elided);
  EXPECT_TRUE(plain);
}

TEST_F(TestScreen, TheLabelJeDoesNotMakeAnUnelidedAnswerRight) {
  std::vector<Question> list = firstPersonPasseCompose(app.context.bank);
  list.resize(20);
  ASSERT_EQ(list[0].line, "[j'] [ai été]");
  app.state.questionPool = list;
  app.state.testSeconds = 600;
  app.open("TimedTest");
  test().answerField->setText("je ai été");
  handIn();
  EXPECT_EQ(square(0)->image->picture(), test().wrongPicture);
  test().showDetail(square(0));
  EXPECT_EQ(test().detailSubjectLabel->text(), "Je");
  EXPECT_EQ(test().acceptedFormsLabel->text(), "J'ai été\n");
}
