// The real engine: French forms transcribed as a French speaker says them, every line of one
// verb of each group synthesized to audio of a plausible length, and speech off without a voice.
// The expected transcriptions are written from French phonetics (silent endings, liaison,
// nasal vowels, open and closed e), not taken from the engine.

#include <gtest/gtest.h>

#if TEMPORA_ESPEAK

#include "app/AppContext.h"
#include "model/SpokenLine.h"
#include "platform/IpaTranscriber.h"
#include "platform/Log.h"
#include "platform/Speech.h"
#include "platform/espeak/EspeakVoice.h"

TEST(EspeakVoice, TranscribesTheTrapsOfFrenchSpelling) {
  RecordingLog log;
  EspeakVoice voice(log);
  IpaTranscriber ipa(voice);
  struct Case {
    const char* text;
    const char* expected;
    const char* trap;
  } cases[] = {
      {"ils parlent", "il paʁl", "silent -ent"},
      {"elles chantent", "ɛl ʃɑ̃t", "silent -ent, nasal ɑ̃"},
      {"tu parles", "ty paʁl", "silent -es"},
      {"je parle", "ʒə paʁl", "silent -e"},
      {"ils ont", "il z‿ɔ̃", "liaison after ils"},
      {"elles ont", "ɛl z‿ɔ̃", "liaison after elles"},
      {"nous avons", "nu z‿avɔ̃", "liaison after nous"},
      {"vous êtes", "vu z‿ɛt", "liaison after vous"},
      {"on a", "ɔ̃ n‿a", "liaison after on"},
      {"ils aiment", "il z‿ɛm", "liaison and silent -ent"},
      {"nous sommes", "nu sɔm", "no liaison before a consonant"},
      {"ils sont", "il sɔ̃", "nasal ɔ̃, no liaison"},
      {"nous parlons", "nu paʁlɔ̃", "nasal ɔ̃ of -ons"},
      {"il vient", "il vjɛ̃", "nasal ɛ̃"},
      {"j'ai parlé", "ʒe paʁle", "closed é"},
      {"tu es", "ty ɛ", "open è of es"},
      {"ils étaient", "il z‿etɛ", "é then è, silent -ent"},
      {"je parlerai", "ʒə paʁləʁe", "future: closed e"},
      {"je parlerais", "ʒə paʁləʁɛ", "conditional: open ɛ"},
      {"nous finissons", "nu finisɔ̃", "double s"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ipa.transcribe(c.text), c.expected) << c.text << " (" << c.trap << ")";
  EXPECT_TRUE(voice.started());
  EXPECT_TRUE(voice.mayTranscribe());
}

TEST(EspeakVoice, SaysEveryLineOfOneVerbOfEachGroupAtBothSpeeds) {
  RecordingLog log;
  AppContext app(TEMPORA_SOURCE_ASSETS, std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml",
                 {});
  EspeakVoice voice(log);
  int said = 0;
  for (const char* name : {"être", "parler", "finir"}) {
    const Verb* verb = nullptr;
    for (const Verb& v : app.bank.verbs)
      if (v.name == name) verb = &v;
    ASSERT_NE(verb, nullptr) << name;
    for (const TenseTable& c : verb->tenses())
      for (const std::string& line : c.lines) {
        std::string text = SpokenLine(line);
        if (text.empty()) continue;
        for (float speed : {Speech::kNormalSpeed, Speech::kSlowSpeed}) {
          const SpeechAudio* audio = voice.synthesize(text, speed);
          ASSERT_NE(audio, nullptr) << text;
          EXPECT_GE(audio->seconds(), 0.2) << text << " at " << speed;
          EXPECT_LE(audio->seconds(), 3.0) << text << " at " << speed;
          ++said;
        }
        EXPECT_GT(voice.synthesize(text, Speech::kSlowSpeed)->seconds(),
                  voice.synthesize(text, Speech::kNormalSpeed)->seconds())
            << "slow is slower: " << text;
      }
  }
  EXPECT_GT(said, 100);
  EXPECT_TRUE(log.lines.empty());
}

TEST(EspeakVoice, AMissingVoiceTurnsSpeechOffWithOneLogLine) {
  RecordingLog log;
  EspeakVoice voice(log, "no-such-voice");
  EXPECT_TRUE(voice.mayTranscribe()) << "asking never starts the engine";
  EXPECT_EQ(voice.synthesize("ils ont", 1), nullptr);
  EXPECT_EQ(voice.phonemes("ils ont"), "");
  EXPECT_EQ(voice.synthesize("nous avons", 1), nullptr);
  EXPECT_FALSE(voice.mayTranscribe());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].first, "warning");
  EXPECT_NE(log.lines[0].second.find("speech is off"), std::string::npos);
  // The next engine of the process starts as if nothing had happened.
  RecordingLog log2;
  EspeakVoice french(log2);
  EXPECT_NE(french.synthesize("ils ont", 1), nullptr);
}

#endif
