// The bank's Spanish side: every verb has its meaning, and the verbs whose look misleads a
// Spanish speaker carry their note.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/BankLoader.h"

namespace {

const std::string kBankPath = std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml";

}  // namespace

TEST(BankGlosses, EveryVerbHasItsMeaningInSpanish) {
  const VerbBank bank = loadBank(kBankPath);
  ASSERT_GE(bank.verbs.size(), 160u);
  for (const Verb& v : bank.verbs) {
    EXPECT_NE(v.meaning.find_first_not_of(' '), std::string::npos) << v.name;
    // A note names its own verb first: "rester = ...".
    if (!v.falseFriendNote.empty())
      EXPECT_EQ(v.falseFriendNote.rfind(v.name + " = ", 0), 0u) << v.falseFriendNote;
  }
}

TEST(BankGlosses, TheFalseFriendsCarryTheirNotes) {
  const VerbBank bank = loadBank(kBankPath);
  const std::map<std::string, std::string> expected = {
      {"rester", "rester = quedarse, no restar"},
      {"attendre", "attendre = esperar, no atender"},
      {"tomber", "tomber = caerse"},
      {"entendre", "entendre = oír/comprender"},
      {"quitter", "quitter = dejar/salir de"},
      {"demander", "demander = pedir/preguntar"},
      {"salir", "salir = ensuciar; salir es sortir"},
      {"rendre", "rendre = devolver, no rendir"},
  };
  std::map<std::string, std::string> found;
  for (const Verb& v : bank.verbs)
    if (expected.count(v.name)) found[v.name] = v.falseFriendNote;
  EXPECT_EQ(found, expected);
  std::size_t withNote = 0;
  for (const Verb& v : bank.verbs) withNote += v.falseFriendNote.empty() ? 0 : 1;
  EXPECT_GE(withNote, 15u);
  // A verb that reads as its Spanish twin carries none.
  for (const Verb& v : bank.verbs)
    if (v.name == "parler" || v.name == "finir") EXPECT_TRUE(v.falseFriendNote.empty()) << v.name;
}
