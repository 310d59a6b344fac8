#pragma once
// The UI's shared colours, declared once: ink for text and marks at rest, pass green and fail
// red for verdicts, and the four brand colours that tell the flows, the verb groups and the
// test durations apart.

#include "platform/Geometry.h"

inline constexpr Color kInk{0.12156863f, 0.16078432f, 0.26666668f, 1};
inline constexpr Color kPassGreen{0.44313726f, 0.7411765f, 0.4509804f, 1};
inline constexpr Color kFailRed{0.8117647f, 0.3019608f, 0.21960784f, 1};

// Teal: training, the auxiliary verbs. Blue: the flat stage, the verbs in -er. Orange: the
// test, the other verbs. Pink: the mountain stage, the 10-minute test.
inline constexpr Color kBrandTeal{0.16862746f, 0.58431375f, 0.53333336f, 1};
inline constexpr Color kBrandBlue{0.30980393f, 0.6313726f, 0.7058824f, 1};
inline constexpr Color kBrandOrange{0.8862745f, 0.34509805f, 0.14901961f, 1};
inline constexpr Color kBrandPink{1, 0.2509804f, 0.36078432f, 1};
