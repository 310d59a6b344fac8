#pragma once
// Where the reference's verb list was scrolled when the learner opened one of its verbs, kept
// with the learner's other choices (AppState): coming back from the viewer shows the list as it
// was left, while choosing a group again starts it at the top.

#include <optional>
#include <string>

#include "model/VerbGroup.h"

struct VerbListPosition {
  std::optional<VerbGroup> group;  // the list's group; nothing: no place kept
  float offset = 0;                // how far the list was scrolled, in layout units
  std::string search;              // what its search field held: the list comes back filtered so
};
