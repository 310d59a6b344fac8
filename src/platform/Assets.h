#pragma once
// References to authored assets. A layout names a picture or a sound by its asset name (the file
// name without extension); the runtime checks the name exists when the layout loads.

#include <string>

struct Picture {
  std::string name;  // empty: no picture
  bool empty() const { return name.empty(); }
  bool operator==(const Picture&) const = default;
};

struct Sound {
  std::string name;  // empty: no clip
  bool empty() const { return name.empty(); }
  bool operator==(const Sound&) const = default;
};
