#pragma once
// What the conjugation viewer can show, which bounds what the bank may hold.

// Subject and form label pairs in one tense cell of the viewer: a tense holds at most this
// many lines.
inline constexpr int kViewerRowsPerCell = 6;
