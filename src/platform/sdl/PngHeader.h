#pragma once
// A PNG picture's size read from its header, without decoding the picture.

#include <optional>
#include <string>

#include "platform/Geometry.h"

// Width and height from the file's IHDR chunk; nothing when the file cannot be read or does
// not start as a PNG does.
std::optional<Vec2> pngSize(const std::string& path);
