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
  const FichaFichaSciptableObject bank = loadBank(kBankPath);
  ASSERT_GE(bank.verbos.size(), 160u);
  for (const Verbo& v : bank.verbos) {
    EXPECT_NE(v.es.find_first_not_of(' '), std::string::npos) << v.verbo;
    // A note names its own verb first: "rester = ...".
    if (!v.nota.empty()) EXPECT_EQ(v.nota.rfind(v.verbo + " = ", 0), 0u) << v.nota;
  }
}

TEST(BankGlosses, TheFalseFriendsCarryTheirNotes) {
  const FichaFichaSciptableObject bank = loadBank(kBankPath);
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
  for (const Verbo& v : bank.verbos)
    if (expected.count(v.verbo)) found[v.verbo] = v.nota;
  EXPECT_EQ(found, expected);
  std::size_t withNote = 0;
  for (const Verbo& v : bank.verbos) withNote += v.nota.empty() ? 0 : 1;
  EXPECT_GE(withNote, 15u);
  // A verb that reads as its Spanish twin carries none.
  for (const Verbo& v : bank.verbos)
    if (v.verbo == "parler" || v.verbo == "finir") EXPECT_TRUE(v.nota.empty()) << v.verbo;
}
