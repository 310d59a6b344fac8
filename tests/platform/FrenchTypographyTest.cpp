// Labels are drawn in French typography; what they store, and what a learner types, is kept.

#include <gtest/gtest.h>

#include "platform/FrenchTypography.h"

TEST(FrenchTypography, DrawsNoBreakSpacesApostrophesAndTheTenseHyphens) {
  struct Case {
    const char* stored;
    const char* drawn;
  } cases[] = {
      {"Pour visiter notre site :", "Pour visiter notre site\u00A0:"},
      {"Insuffisant !", "Insuffisant\u00A0!"},
      {"Effacer l'historique ?", "Effacer l\u2019historique\u00A0?"},
      {"Un ; deux", "Un\u00A0; deux"},
      {"« Bravo »", "«\u00A0Bravo\u00A0»"},
      {"© 2013-2017 Google Inc.", "©\u00A02013-2017 Google Inc."},
      {"PLUS QUE PARFAIT", "PLUS-QUE-PARFAIT"},
      {"Verbes en <i>-er</i> : j'", "Verbes en <i>-er</i>\u00A0: j\u2019"},
      // Already right, or nothing to do: the text is kept.
      {"Bravo\u00A0!", "Bravo\u00A0!"},
      {"14:59", "14:59"},
      {"= ?", "=\u00A0?"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FrenchTypography(c.stored), c.drawn) << c.stored;
}

// Spanish sets no space before its punctuation; the French words it quotes keep the typographic
// apostrophe, and markup is copied as it stands.
TEST(FrenchTypography, SpanishLabelsKeepTheirPunctuation) {
  struct Case {
    const char* stored;
    const char* drawn;
  } cases[] = {
      {"¡Ojo!", "¡Ojo!"},
      {"regarder = mirar; guardar es garder", "regarder = mirar; guardar es garder"},
      {"la sílaba tónica: la é", "la sílaba tónica: la é"},
      {"¿Qué? (si j'avais)", "¿Qué? (si j\u2019avais)"},
      {"<i>j'ai</i> y l'", "<i>j\u2019ai</i> y l\u2019"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SpanishTypography(c.stored), c.drawn) << c.stored;
}
