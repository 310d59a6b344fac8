#pragma once
// Playing an authored sound clip by name.

#include <string>
#include <vector>

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void play(const std::string& clip) = 0;
};

class RecordingSoundPlayer : public SoundPlayer {
 public:
  void play(const std::string& clip) override { played.push_back(clip); }
  std::vector<std::string> played;
};
