#pragma once
// The platform services a controller may call, each an interface with its real implementation
// (in the front end) and a test double (here).

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

// --- random integers -----------------------------------------------------------------------
class Random {
 public:
  virtual ~Random() = default;
  // A random integer in [a, b); a when the range is empty.
  virtual int range(int a, int b) = 0;
};

// Seeded, so the same seed and the same actions give the same run.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  int range(int a, int b) override;

 private:
  std::mt19937 engine_;
};

// Test double: hands out scripted draws in order (each clamped into its range); once they run
// out, every draw is the lower bound. Every range asked for is recorded.
class ScriptedRandom : public Random {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<int> draws) : draws_(draws.begin(), draws.end()) {}
  void push(int draw) { draws_.push_back(draw); }
  int range(int a, int b) override;
  std::vector<std::pair<int, int>> asked;

 private:
  std::deque<int> draws_;
};

// --- local time ----------------------------------------------------------------------------
struct LocalTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() = 0;
};

class SystemClock : public Clock {
 public:
  LocalTime now() override;  // the device's local time
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalTime t) : time(t) {}
  LocalTime now() override { return time; }
  LocalTime time;
};

// Formats with a pattern of dd, MM, yyyy, HH, mm, ss; other characters are copied.
std::string formatLocalTime(const LocalTime& t, std::string_view pattern);
// Parses "YYYY-MM-DD HH:MM"; false for anything else.
bool parseLocalTime(std::string_view text, LocalTime& out);
// A time span as "mm:ss", whole seconds, fractions dropped; never negative.
std::string formatMinutesSeconds(float seconds);

// --- sound ---------------------------------------------------------------------------------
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

// --- web addresses -------------------------------------------------------------------------
class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(const std::string& url) = 0;
};

class RecordingBrowser : public Browser {
 public:
  void open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// --- device --------------------------------------------------------------------------------
class Device {
 public:
  virtual ~Device() = default;
  virtual std::string model() = 0;
  virtual int screenWidth() = 0;
  virtual int screenHeight() = 0;
};

class FixedDevice : public Device {
 public:
  FixedDevice(std::string model, int w, int h) : modelName(std::move(model)), width(w), height(h) {}
  std::string model() override { return modelName; }
  int screenWidth() override { return width; }
  int screenHeight() override { return height; }
  std::string modelName;
  int width, height;
};

// --- display settings ----------------------------------------------------------------------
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

// Opens nothing but https:// addresses; anything else is logged as an error and dropped, so a
// mistyped or hostile setting can never start another program.
class HttpsOnlyBrowser : public Browser {
 public:
  HttpsOnlyBrowser(Browser& inner, class Log& log) : inner_(inner), log_(log) {}
  void open(const std::string& url) override;

 private:
  Browser& inner_;
  class Log& log_;
};
