#pragma once
// Where the reference's verb list was scrolled when the learner opened one of its verbs, kept
// for the process like the game state: coming back from the viewer shows the list as it was
// left, while choosing a group again starts it at the top.

#include <cstdint>
#include <string>

struct VerbListPosition {
  std::int32_t group = -1;  // the list's group (a VerbGroup number); -1: nothing kept
  float offset = 0;         // how far the list was scrolled, in layout units
  std::string search;       // what its search field held: the list comes back filtered so
};

inline VerbListPosition& verbListPosition() {
  static VerbListPosition kept;
  return kept;
}
