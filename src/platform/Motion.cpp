/*
 * Keeps the running motions, at most one per kind and target, and drops each once frame time
 * reaches its duration.
 */
#include "platform/Motion.h"

#include <algorithm>

float Motion::duration(Kind kind) {
  switch (kind) {
    case Kind::ScreenFade:
      return 0.18f;
    case Kind::Appear:
      return 0.2f;
    case Kind::Pop:
      return 0.22f;
    case Kind::Break:
      return kLongest;
  }
  return kLongest;
}

void Motion::start(Kind kind, const Object* target) {
  std::erase_if(running_, [&](const Running& r) { return r.kind == kind && r.target == target; });
  // Nothing changes on screen yet: a motion no frame has advanced is drawn finished.
  running_.push_back({kind, target, 0, false});
}

bool Motion::advance(float seconds) {
  if (running_.empty()) return false;
  for (Running& r : running_) {
    r.elapsed += seconds;
    r.advanced = true;
  }
  std::erase_if(running_, [](const Running& r) { return r.elapsed >= duration(r.kind); });
  return !running_.empty();
}

std::optional<float> Motion::progress(Kind kind, const Object* target) const {
  for (const Running& r : running_)
    if (r.kind == kind && r.target == target && r.advanced)
      return std::clamp(r.elapsed / duration(kind), 0.f, 0.999f);
  return std::nullopt;
}
