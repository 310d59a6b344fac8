#pragma once
// The UI's shared colours, declared once: ink for text and marks at rest, pass green and fail
// red for verdicts, and the four brand colours that tell the flows, the stages and the test
// durations apart.

#include "platform/Geometry.h"

inline constexpr Color kInk{0.12156863f, 0.16078432f, 0.26666668f, 1};
inline constexpr Color kPassGreen{0.44313726f, 0.7411765f, 0.4509804f, 1};
inline constexpr Color kFailRed{0.8117647f, 0.3019608f, 0.21960784f, 1};
// The pass green and fail red are too light for text to read on the background (2.1:1) or for
// white text to read on them (2.3:1 and 4.4:1): verdict texts, and fills under white text, use
// these darker shades, which read at 4.8:1 or better either way.
inline constexpr Color kPassGreenDark{0.23137255f, 0.47843137f, 0.24313725f, 1};
inline constexpr Color kFailRedDark{0.72156863f, 0.24705882f, 0.17254902f, 1};
// The background of an option that was neither tapped nor right, in the question panel.
inline constexpr Color kOptionNeutral{0.9019608f, 0.9098039f, 0.9254902f, 1};

// Teal: training. Blue: the flat stage. Orange: the test. Pink: the mountain stage and the
// 10-minute test.
inline constexpr Color kBrandTeal{0.16862746f, 0.58431375f, 0.53333336f, 1};
inline constexpr Color kBrandBlue{0.30980393f, 0.6313726f, 0.7058824f, 1};
inline constexpr Color kBrandOrange{0.8862745f, 0.34509805f, 0.14901961f, 1};
inline constexpr Color kBrandPink{1, 0.2509804f, 0.36078432f, 1};
// Their darker shades, for fills under white text and strips beside it (4.5:1 or better).
inline constexpr Color kBrandTealDark{0.12156863f, 0.47843137f, 0.43529412f, 1};
inline constexpr Color kBrandBlueDark{0.18431373f, 0.45490196f, 0.52156863f, 1};
inline constexpr Color kBrandOrangeDark{0.72156863f, 0.2745098f, 0.10980392f, 1};
