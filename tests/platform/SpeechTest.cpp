// The speech service's stand-in and the transcriber over a scripted engine: what is recorded,
// what is synthesized, how stress marks and liaisons are written.

#include <gtest/gtest.h>

#include <map>

#include "platform/IpaTranscriber.h"
#include "platform/Speech.h"
#include "platform/SpeechEngine.h"

namespace {

// An engine that answers from a table, as eSpeak NG writes its IPA.
class TableEngine : public SpeechEngine {
 public:
  std::map<std::string, std::string> ipa;
  int synthesized = 0, asked = 0;
  SpeechAudio audio{std::vector<std::int16_t>(11025), 22050};
  const SpeechAudio* synthesize(const std::string&, float) override {
    ++synthesized;
    return &audio;
  }
  std::string phonemes(const std::string& text) override {
    ++asked;
    auto it = ipa.find(text);
    return it == ipa.end() ? "" : it->second;
  }
  bool mayTranscribe() const override { return true; }
};

}  // namespace

TEST(RecordingSpeech, KeepsUtterancesInOrderAmongTheClips) {
  std::vector<std::string> journal{"acierto"};
  RecordingSpeech speech(nullptr, false, &journal);
  speech.speak("nous avons parlé", Speech::kNormalSpeed);
  speech.speak("ils ont", Speech::kSlowSpeed, Speech::Order::Queue);
  ASSERT_EQ(speech.spoken.size(), 2u);
  EXPECT_EQ(speech.spoken[1].text, "ils ont");
  EXPECT_FLOAT_EQ(speech.spoken[1].speed, 0.7f);
  EXPECT_EQ(speech.spoken[1].order, Speech::Order::Queue);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"acierto", "speak:nous avons parlé", "speak:ils ont"}));
  // Without an engine nothing can be transcribed, and saying so is not an error.
  EXPECT_FALSE(speech.canTranscribe());
  EXPECT_EQ(speech.transcribe("ils ont"), "");
}

TEST(RecordingSpeech, SynthesizesOnlyWhenAsked) {
  TableEngine engine;
  RecordingSpeech transcribing(&engine, false);
  transcribing.speak("ils ont", 1);
  EXPECT_EQ(engine.synthesized, 0);
  RecordingSpeech synthesizing(&engine, true);
  synthesizing.speak("ils ont", 1);
  EXPECT_EQ(engine.synthesized, 1);
  EXPECT_EQ(synthesizing.synthesized, 1);
  EXPECT_TRUE(synthesizing.canTranscribe());
}

TEST(IpaTranscriber, DropsStressAndHyphensAndMovesLiaisonConsonants) {
  TableEngine engine;
  engine.ipa = {
      {"ils ont", "ilz \u02C8\u0254\u0303"},
      {"ils", "\u02C8il"},
      {"ont", "\u02C8\u0254\u0303"},
      {"je parle", "\u0292\u0259- p\u02C8a\u0281l"},
      {"je", "\u0292\u02C8\u0259"},
      {"parle", "p\u02C8a\u0281l"},
      {"nous avons aim\u00E9", "nuz av\u02C8\u0254\u0303z \u025Bm\u02C8e"},
      {"nous", "n\u02C8u"},
      {"avons", "av\u02C8\u0254\u0303"},
      {"aim\u00E9", "\u025Bm\u02C8e"},
      {"nous sommes", "nu s\u02C8\u0254m"},
      {"sommes", "s\u02C8\u0254m"},
      // A word that ends in a consonant of its own keeps it.
      {"il est", "il \u02C8\u025B"},
      {"il", "\u02C8il"},
      {"est", "\u02C8\u025B"},
  };
  IpaTranscriber t(engine);
  struct Case {
    const char* text;
    const char* ipa;
  } cases[] = {
      {"ils ont", "il z\u203F\u0254\u0303"},
      {"je parle", "\u0292\u0259 pa\u0281l"},
      {"nous avons aim\u00E9", "nu z\u203Fav\u0254\u0303 z\u203F\u025Bme"},
      {"nous sommes", "nu s\u0254m"},
      {"il est", "il \u025B"},
      {"ils ont, il est", "il z\u203F\u0254\u0303, il \u025B"},
  };
  for (const Case& c : cases) EXPECT_EQ(t.transcribe(c.text), c.ipa) << c.text;
  int asked = engine.asked;
  EXPECT_EQ(t.transcribe("ils ont"), "il z\u203F\u0254\u0303");
  EXPECT_EQ(engine.asked, asked) << "a repeat is a look-up";
  EXPECT_EQ(t.transcribe("inconnu"), "");
}
