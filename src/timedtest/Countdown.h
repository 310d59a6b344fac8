#pragma once
// The timed test's clock: the seconds left, taken off by the elapsed seconds of each frame
// while it runs. A panel over the test pauses it; once the time has run out it is stopped for
// good and never counts again, so the test times out once.

class Countdown {
 public:
  // A clock that never started: stopped, with no time left.
  Countdown() = default;
  // A running clock with `seconds` left (none for a negative duration).
  explicit Countdown(float seconds);

  // Never below zero.
  float secondsLeft() const { return secondsLeft_; }
  // Counting: neither paused nor stopped.
  bool running() const { return !paused_ && !stopped_; }
  bool paused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }
  // The time has run out (or the clock never started).
  bool stopped() const { return stopped_; }

  // Takes `elapsed` seconds off a running clock. True on the one tick that runs the time out:
  // that is, leaves less than nothing (a clock at exactly zero still runs).
  bool tick(float elapsed);

 private:
  float secondsLeft_ = 0;
  bool paused_ = false;
  bool stopped_ = true;
};
