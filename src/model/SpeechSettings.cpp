#include "model/SpeechSettings.h"

#include "platform/PreferenceStore.h"
#include "platform/Speech.h"

bool SpeechSettings::flag(const char* key, bool fallback) const {
  return prefs_.getInt(key, fallback ? 1 : 0) != 0;
}

void SpeechSettings::setFlag(const char* key, bool on) {
  prefs_.setInt(key, on ? 1 : 0);
}

bool SpeechSettings::answersSpoken() const {
  return flag(kAnswersKey, true);
}

void SpeechSettings::setAnswersSpoken(bool on) {
  setFlag(kAnswersKey, on);
}

bool SpeechSettings::slow() const {
  return flag(kSlowKey, false);
}

void SpeechSettings::setSlow(bool on) {
  setFlag(kSlowKey, on);
}

float SpeechSettings::speed() const {
  return slow() ? Speech::kSlowSpeed : Speech::kNormalSpeed;
}

bool SpeechSettings::pronunciationShown() const {
  return flag(kPronunciationKey, false);
}

void SpeechSettings::setPronunciationShown(bool on) {
  setFlag(kPronunciationKey, on);
}
