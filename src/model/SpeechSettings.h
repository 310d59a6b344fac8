#pragma once
// The learner's speech choices, kept in the preference store across restarts, each under a key
// of its own beside the results (the results code never reads them, and deleting the results
// history leaves them as they are):
//   "speech.answers"        the stages say the right line after each verdict (default on);
//   "speech.slow"           "lent": every utterance at kSlowSpeed (default off);
//   "viewer.pronunciation"  the viewer shows each line's IPA (default off).

class PreferenceStore;

class SpeechSettings {
 public:
  static constexpr const char* kAnswersKey = "speech.answers";
  static constexpr const char* kSlowKey = "speech.slow";
  static constexpr const char* kPronunciationKey = "viewer.pronunciation";

  explicit SpeechSettings(PreferenceStore& prefs) : prefs_(prefs) {}

  bool answersSpoken() const;
  void setAnswersSpoken(bool on);
  bool slow() const;
  void setSlow(bool on);
  // The speed every utterance is said at: slow or normal.
  float speed() const;
  bool pronunciationShown() const;
  void setPronunciationShown(bool on);

 private:
  bool flag(const char* key, bool fallback) const;
  void setFlag(const char* key, bool on);
  PreferenceStore& prefs_;
};
