#pragma once
// The colours several screens name: ink for text and marks at rest, pass green and fail red for
// verdicts.

#include "platform/Geometry.h"

inline constexpr Color kInk{0.12156863f, 0.16078432f, 0.26666668f, 1};
inline constexpr Color kPassGreen{0.44313726f, 0.7411765f, 0.4509804f, 1};
inline constexpr Color kFailRed{0.8117647f, 0.3019608f, 0.21960784f, 1};
