#pragma once
// The speech service: says a French text aloud, and gives its pronunciation in IPA.
//
// Controllers call it with the text exactly as it is to be heard ("nous avons parlé") and a
// speed (kNormalSpeed, or kSlowSpeed for the learner's "lent"). The front end plays the audio
// on the same device as the sound clips. Without an engine or a voice, speaking does nothing
// and the app goes on as before.

#include <memory>
#include <string>
#include <vector>

#include "platform/IpaTranscriber.h"

class SpeechEngine;

class Speech {
 public:
  static constexpr float kNormalSpeed = 1.0f;
  static constexpr float kSlowSpeed = 0.7f;

  // Interrupt cuts what is being said; Queue says the text once what is queued before it is done.
  enum class Order { Interrupt, Queue };

  virtual ~Speech() = default;
  virtual void speak(const std::string& text, float speed, Order order = Order::Interrupt) = 0;
  // The IPA of `text` without stress marks, liaisons shown as "‿" before the word they join
  // ("ils ont" gives "il z‿ɔ̃"); empty when the service cannot transcribe.
  virtual std::string transcribe(const std::string& text) = 0;
  // Whether transcribe() may give anything, asked before showing a pronunciation toggle.
  virtual bool canTranscribe() const = 0;
};

// No speech at all: the runtime's service when the front end gives none.
class NoSpeech : public Speech {
 public:
  void speak(const std::string&, float, Order) override {}
  std::string transcribe(const std::string&) override { return {}; }
  bool canTranscribe() const override { return false; }
};

// The silent stand-in for drive mode and tests: keeps every utterance in order. Given an engine,
// it transcribes with it, and with `synthesize` it also turns each utterance into audio for
// real (so the engine path runs), still playing nothing. Given a journal, it adds
// "speak:<text>" to it, so utterances show in order among the sound clips played.
class RecordingSpeech : public Speech {
 public:
  struct Utterance {
    std::string text;
    float speed = kNormalSpeed;
    Order order = Order::Interrupt;
  };

  explicit RecordingSpeech(SpeechEngine* engine = nullptr, bool synthesize = false,
                           std::vector<std::string>* journal = nullptr);
  void speak(const std::string& text, float speed, Order order = Order::Interrupt) override;
  std::string transcribe(const std::string& text) override;
  bool canTranscribe() const override;
  // Transcribes (and, if asked at construction, synthesizes) with `engine` from now on.
  void setEngine(SpeechEngine* engine);

  std::vector<Utterance> spoken;
  // How many utterances the engine turned into audio.
  int synthesized = 0;

 private:
  SpeechEngine* engine_ = nullptr;
  bool synthesize_;
  std::vector<std::string>* journal_;
  std::unique_ptr<IpaTranscriber> transcriber_;
};
