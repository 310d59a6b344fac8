#pragma once
// Notes in Spanish on where a Spanish speaker's habits mislead in a tense (être in the passé
// composé, the imperative's tu, espérer with the indicative, si + imparfait, quand + futur,
// vous as usted), shown in the viewer under the tense they concern. Read from their own file:
//
//   notes:
//     - tense: PASSÉ_COMPOSÉ    # a tense name, as the bank spells it
//       es: "..."               # a line or two in Spanish
//       verbs: ["-er", aller]   # optional: only under these verbs ("-er": every infinitive in
//                               # -er, "se" or "s'" aside); without it, under every verb
//
// Loading checks the file's shape (throwing BankLoadError at the faulty line); checkTenseNotes
// says what of its content no screen could show well.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/Tense.h"

struct TenseNote {
  Tense tense = Tense::PRÉSENT;
  std::string text;
  int line = 0;                    // where it stands in its file
  std::vector<std::string> verbs;  // the verbs it concerns ("-er", "aller"); empty: all
  // Whether the note concerns the verb of this infinitive ("parler", "se lever").
  bool concerns(std::string_view infinitive) const;
};

struct TenseNotes {
  std::vector<TenseNote> notes;
  // The notes of one tense that concern a verb, joined by a line break, in file order; "" for
  // none.
  std::string of(Tense tense, std::string_view infinitive) const;
};

TenseNotes parseTenseNotes(std::string_view text, const std::string& fileName);
TenseNotes loadTenseNotes(const std::string& path);

// The longest note the viewer's line shows without shrinking below its smallest size.
inline constexpr std::size_t kLongestTenseNote = 260;

// One line per problem, "file:line: ..."; empty when all is well.
std::vector<std::string> checkTenseNotes(const TenseNotes& notes, const std::string& fileName);

// What `tempora --check-bank` adds for the notes file: prints its problems or its load error,
// and returns 0 when clean, 1 with problems, 2 when it cannot be loaded.
int runTenseNotesCheck(const std::string& path, std::ostream& out);
