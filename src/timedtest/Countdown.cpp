#include "timedtest/Countdown.h"

#include <algorithm>

Countdown::Countdown(float seconds) : secondsLeft_(std::max(0.0f, seconds)), stopped_(false) {}

bool Countdown::tick(float elapsed) {
  if (!running()) return false;
  secondsLeft_ -= elapsed;
  if (secondsLeft_ >= 0) return false;
  secondsLeft_ = 0;
  stopped_ = true;
  return true;
}
