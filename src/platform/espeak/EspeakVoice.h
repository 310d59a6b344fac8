#pragma once
// The speech engine on desktop: eSpeak NG with its French voice, synthesizing in this thread
// into memory (it plays nothing itself). The engine starts on the first request, never before,
// so the app's first frame does not wait for it. A missing engine library, data folder or voice
// turns speech off for the rest of the run, with one log line. eSpeak NG holds one engine per
// process, which every EspeakVoice shares: create one at a time.

#include <map>
#include <string>
#include <utility>

#include "platform/SpeechEngine.h"

class Log;

class EspeakVoice : public SpeechEngine {
 public:
  explicit EspeakVoice(Log& log, std::string voice = "fr");
  ~EspeakVoice() override;
  EspeakVoice(const EspeakVoice&) = delete;
  EspeakVoice& operator=(const EspeakVoice&) = delete;

  const SpeechAudio* synthesize(const std::string& text, float speed) override;
  std::string phonemes(const std::string& text) override;
  bool mayTranscribe() const override { return state_ != State::Off; }

  bool started() const { return state_ == State::Ready; }

 private:
  enum class State { NotStarted, Ready, Off };
  bool start();
  void setRate(int wordsPerMinute);

  Log& log_;
  std::string voice_;
  State state_ = State::NotStarted;
  int sampleRate_ = 0;
  int rate_ = 0;
  // Every utterance said so far, by text and rate: a repeat is a look-up. Cleared when it
  // grows past a few hundred, so a long session does not keep all its audio.
  std::map<std::pair<std::string, int>, SpeechAudio> said_;
};
