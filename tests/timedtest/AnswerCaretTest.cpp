// The answer field's caret after composition, played with the real keys on the real test
// screen: it is placed by code points of the composed text, after what was typed, never inside
// a character, so the answer stays valid UTF-8 whatever the learner does.

#include <gtest/gtest.h>

#include "TestFixture.h"
#include "platform/InputField.h"
#include "platform/Runtime.h"
#include "platform/Utf8.h"

namespace {

const std::string kAcute = "\xCC\x81", kDiaeresis = "\xCC\x88";

bool validUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = utf8SequenceLength(text, i);
    if (length == 1 && static_cast<unsigned char>(text[i]) >= 0x80) return false;
    i += length;
  }
  return true;
}

}  // namespace

TEST_F(TestScreen, TheCaretIsPlacedAfterWhatWasTypedNeverInsideACharacter) {
  struct Case {
    const char* what;
    std::vector<std::string> steps;  // text typed, or a key in angle brackets
    std::string text;
    std::size_t caret;
  } cases[] = {
      {"a base typed before its accent", {"x", kAcute, "<left>", "e", "z"}, "x\xC3\xA9z", 4},
      {"an accent typed after its base", {"e", kAcute}, "\xC3\xA9", 2},
      {"an accent typed inside a word", {"ab", "<left>", kDiaeresis, "z"}, "\xC3\xA4zb", 3},
      {"a letter the accent merges into",
       {"x" + kAcute, "<left>", "<backspace>", "z"},
       "\xC5\xBA",
       2},  // z + acute: ź
      {"an accent with no base", {"xy", "<home>", kAcute, "z"}, kAcute + "zxy", 3},
      {"moving over a composed letter", {"é", "<left>", "<right>", "z"}, "\xC3\xA9z", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    InputField& field = *test().answerField;
    ASSERT_TRUE(app.tap(&field.object()));
    for (const std::string& step : c.steps) {
      if (step == "<left>")
        app.runtime.key(Key::Left);
      else if (step == "<right>")
        app.runtime.key(Key::Right);
      else if (step == "<home>")
        app.runtime.key(Key::Home);
      else if (step == "<backspace>")
        app.runtime.key(Key::Backspace);
      else
        ASSERT_TRUE(app.runtime.typeText(step));
      ASSERT_TRUE(validUtf8(field.text())) << "after " << step;
      ASSERT_TRUE(field.caret() == field.text().size() ||
                  (static_cast<unsigned char>(field.text()[field.caret()]) & 0xC0) != 0x80)
          << "caret inside a character after " << step;
    }
    EXPECT_EQ(field.text(), c.text);
    EXPECT_EQ(field.caret(), c.caret);
  }
}
