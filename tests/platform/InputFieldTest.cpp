// Typing into a field: letters arrive whole and composed, backspace takes one whole character,
// and a paste longer than the room left keeps what fits.

#include <gtest/gtest.h>

#include "platform/Binder.h"
#include "platform/InputField.h"
#include "platform/Object.h"

namespace {

struct Field {
  Field() : field(object.add(std::make_unique<InputField>())) {}
  Object object{"Field"};
  InputField& field;
};

}  // namespace

TEST(InputField, TypingComposesAndBackspaceTakesWholeCharacters) {
  struct Case {
    std::vector<std::string> typed;
    int backspaces;
    std::string expected;
  } cases[] = {
      {{"pre", "\xCC\x81", "fe"},
       0,
       "pr\xC3\xA9"
       "fe"},                            // e + combining acute composes into é
      {{"été"}, 1, "ét"},                // é is two bytes, removed at once
      {{"c\xC5\x93ur"}, 3, "c"},         // œ
      {{"a"}, 3, ""},                    // nothing left to remove
      {{"\xFF\xFEok"}, 1, "\xFF\xFEo"},  // stray bytes are kept as typed
  };
  for (auto& c : cases) {
    Field f;
    for (auto& t : c.typed) f.field.insertAtCaret(t);
    for (int i = 0; i < c.backspaces; ++i) f.field.backspace();
    EXPECT_EQ(f.field.text(), c.expected);
    EXPECT_EQ(f.field.caret(), f.field.text().size());
  }
}

TEST(InputField, APasteLongerThanTheRoomLeftKeepsWhatFits) {
  Field f;
  f.field.insertAtCaret(std::string(f.field.maxLength() - 3, 'a'));
  f.field.insertAtCaret("éèêàâ");
  EXPECT_EQ(f.field.text(), std::string(f.field.maxLength() - 3, 'a') + "éèê");
  f.field.insertAtCaret("z");  // full: nothing more goes in
  EXPECT_EQ(f.field.text(), std::string(f.field.maxLength() - 3, 'a') + "éèê");

  // Full, yet an accent that merges into the letter before it still goes in, and so does a
  // letter typed before an accent it merges with.
  Field g;
  g.field.insertAtCaret(std::string(g.field.maxLength() - 1, 'a') + "e");
  g.field.insertAtCaret("\xCC\x81");
  EXPECT_EQ(g.field.text(), std::string(g.field.maxLength() - 1, 'a') + "é");
  Field h;  // x + U+0301 has no composed form: two characters
  h.field.insertAtCaret(std::string(h.field.maxLength() - 2, 'a') + "x\xCC\x81");
  const std::size_t beforeX = static_cast<std::size_t>(h.field.maxLength() - 2);
  h.field.setCaret(beforeX + 1);  // between x and its accent
  h.field.insertAtCaret("q");     // full, and q takes no accent: refused
  EXPECT_EQ(h.field.text(), std::string(h.field.maxLength() - 2, 'a') + "x\xCC\x81");
  h.field.backspace();         // the x goes; the accent waits for a letter
  h.field.insertAtCaret("e");  // and e takes it: é, with no room needed
  EXPECT_EQ(h.field.text(), std::string(h.field.maxLength() - 2, 'a') + "é");
  EXPECT_EQ(h.field.caret(), h.field.text().size());
  // A caret asked for inside the last character goes to the end, never inside it.
  h.field.setCaret(h.field.text().size() - 1);
  EXPECT_EQ(h.field.caret(), h.field.text().size());
}

TEST(InputField, TextInsertsAtTheCaret) {
  Field f;
  f.field.insertAtCaret("pare");
  f.field.setCaret(3);
  f.field.insertAtCaret("l");
  EXPECT_EQ(f.field.text(), "parle");
  EXPECT_EQ(f.field.caret(), 4u);
}
