#pragma once
// Turns an engine's phonemes into the transcription a learner reads: IPA without stress marks
// or clitic hyphens, and each liaison shown as its consonant joined by "‿" to the word it is
// heard with ("ils ont": il z‿ɔ̃, "nous avons aimé": nu z‿avɔ̃ z‿ɛme).
//
// A liaison is found by comparing each word as the phrase says it with the same word said
// alone: a phrase word that is the lone word plus one liaison consonant, before a word that
// starts with a vowel, gives that consonant to the next word. Results are kept, so a viewer
// reopened shows its transcriptions without asking the engine again.

#include <map>
#include <string>

class SpeechEngine;

class IpaTranscriber {
 public:
  explicit IpaTranscriber(SpeechEngine& engine) : engine_(engine) {}
  // Empty when the engine gives nothing.
  std::string transcribe(const std::string& text);

 private:
  std::string clause(const std::string& text);
  std::string alone(const std::string& word);

  SpeechEngine& engine_;
  std::map<std::string, std::string> phrases_;
  std::map<std::string, std::string> words_;
};

// The engine's IPA with stress marks and hyphens removed and spaces made single.
std::string plainIpa(const std::string& ipa);
