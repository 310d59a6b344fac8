#pragma once
// Display settings: full screen, frame rate and the phone's system bars.

struct DisplaySettings {
  bool fullScreen = false;
  int targetFrameRate = 60;
  bool statusBarOverContent = false;
  int navigationBarColor = 0;
  bool operator==(const DisplaySettings&) const = default;
};

class Display {
 public:
  virtual ~Display() = default;
  virtual void apply(const DisplaySettings& settings) = 0;
  virtual const DisplaySettings& applied() const = 0;
};

class RecordingDisplay : public Display {
 public:
  void apply(const DisplaySettings& s) override {
    settings = s;
    ++applyCount;
  }
  const DisplaySettings& applied() const override { return settings; }
  DisplaySettings settings;
  int applyCount = 0;
};
