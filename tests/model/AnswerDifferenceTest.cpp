// The letters a typed answer gets wrong, against the nearest accepted form.
#include <gtest/gtest.h>

#include "model/AnswerDifference.h"

// Both sides are marked, each with its own letters: for "mangons" against "mangeons" only the form
// gets a mark, as nothing typed is wrong. Typed "<" and "'" come out as "‹" and "’", apart from
// the tags. With no accepted form, the answer stays unmarked and the form is empty.
TEST(AnswerDifference, MarksOnlyTheLettersThatDiffer) {
  struct Case {
    std::string typed;
    std::vector<std::string> forms;
    std::string answer, form;
  } cases[] = {
      {"etes", {"êtes"}, "<b>e</b>tes", "<b>ê</b>tes"},
      {"parlont", {"parlent"}, "parl<b>o</b>nt", "parl<b>e</b>nt"},
      {"mangons", {"mangeons"}, "mangons", "mang<b>e</b>ons"},
      {"suis allés", {"suis allé", "suis allée"}, "suis allé<b>s</b>", "suis allé"},
      {"", {"parle"}, "", "<b>parle</b>"},
      {"parle", {"parle"}, "parle", "parle"},
      {"j'<i>", {"parle"}, "<b>j’‹i></b>", "<b>parle</b>"},
      {"préfere", {"préfère"}, "préf<b>e</b>re", "préf<b>è</b>re"},
      {"x", {}, "x", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const MarkedDifference d = MarkDifference(c.typed, c.forms);
    EXPECT_EQ(d.answer, c.answer);
    EXPECT_EQ(d.form, c.form);
  }
}
