#pragma once
// The speech service in a browser page: the browser's own speech synthesis with a French
// voice, behind the same interface as the desktop's engine. The page's voices load late, so
// each utterance looks for a French one again; without any the browser's default voice says
// the text in French, and the log says so once. A browser with no speech synthesis at all
// leaves speech off, with one log line. The browser gives no IPA: nothing is transcribed, and
// the viewer hides its pronunciation toggle.

#include <string>

#include "platform/Speech.h"

class Log;

class WebSpeech : public Speech {
 public:
  explicit WebSpeech(Log& log) : log_(log) {}
  void speak(const std::string& text, float speed, Order order = Order::Interrupt) override;
  std::string transcribe(const std::string&) override { return {}; }
  bool canTranscribe() const override { return false; }

 private:
  Log& log_;
  bool told_ = false;
};
