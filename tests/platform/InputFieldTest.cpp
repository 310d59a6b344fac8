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
}

TEST(InputField, TextInsertsAtTheCaret) {
  Field f;
  f.field.insertAtCaret("pare");
  f.field.setCaret(3);
  f.field.insertAtCaret("l");
  EXPECT_EQ(f.field.text(), "parle");
  EXPECT_EQ(f.field.caret(), 4u);
}
