#pragma once
// Short motion drawn over the tree: a new screen fading in, a panel rising into place, a verdict
// popping, a lost heart breaking. Motion is a way of drawing only: the tree always holds the
// final state, so handlers, taps and drive answers never wait for it or see it.
//
// Time moves only with frames. A motion no frame has advanced yet is drawn finished, so a screen
// drawn right after a tap (a drive-mode screenshot) shows where things end up, and drive mode
// stays the same run after run unless it sends frames.

#include <optional>
#include <vector>

class Object;

class Motion {
 public:
  enum class Kind {
    ScreenFade,  // the whole screen, from the background colour
    Appear,      // a panel: its dim fades in, its card rises into place
    Pop,         // a verdict: grows from small, a little past its size and back
    Break,       // a lost heart: shakes and shrinks back
  };
  // Every motion ends within this many seconds.
  static constexpr float kLongest = 0.24f;

  static float duration(Kind kind);

  // Starts `kind` on `target` (null for the screen), replacing one of that kind already there.
  void start(Kind kind, const Object* target);
  // Moves every motion on; true while any is still running. Whatever it moved, or ended, is drawn
  // differently: the caller counts that as a change.
  bool advance(float seconds);
  // Forgets everything: the screen and its objects are gone.
  void clear() { running_.clear(); }

  // How far `kind` on `target` has gone, from 0 to below 1; nothing when it is not running or no
  // frame has advanced it yet (drawn finished).
  std::optional<float> progress(Kind kind, const Object* target) const;
  bool any() const { return !running_.empty(); }

 private:
  struct Running {
    Kind kind;
    const Object* target;
    float elapsed;
    bool advanced;
  };
  std::vector<Running> running_;
};
