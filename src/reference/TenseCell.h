#pragma once
// One tense cell of the conjugation viewer: the tense's title on a strip in the group's dark
// colour, then one subject label and one form label per line position. A tap on a row says
// its line aloud, the strip's speaker says the tense's lines in order, and under each row a
// label can show the line's pronunciation.

#include <string>
#include <vector>

#include "model/VerbGroup.h"
#include "platform/Component.h"

class Text;

class TenseCell : public ComponentOf<TenseCell> {
 public:
  static constexpr const char* kTypeName = "TenseCell";
  static void describe(Binder<TenseCell>& b);

  // Colours the title strip (the nearest image on the title's object or its ancestors) by the
  // cell's group, once the cell has been shown.
  void screenOpened() override;

  // Says line `row` (a row's tap) at the learner's speed.
  void sayRow(int row);
  // Says every line of the tense in order (the strip's speaker).
  void sayTense();
  // Shows under each row its line's IPA (the alternatives joined by " / "), or hides them all.
  // Rows without a line, or whose transcription is empty, stay hidden.
  void showPronunciation(bool on);

  Text* titleLabel = nullptr;
  std::vector<Text*> subjectLabels;
  std::vector<Text*> formLabels;
  // One per line position, each on a row of its own under the form's row, which shows only
  // with a transcription; may be absent.
  std::vector<Text*> pronunciationLabels;
  // The tense's lines as stored, and the group the viewer shows, set by the viewer when it
  // fills the cell.
  std::vector<std::string> lines;
  VerbGroup group = VerbGroup::Auxiliary;
  // Under the rows: where a Spanish speaker's habit misleads in this tense, in Spanish; the
  // viewer shows it only for a tense that has a note.
  Text* noteLabel = nullptr;
};
