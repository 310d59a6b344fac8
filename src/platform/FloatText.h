#pragma once
// A float as the shortest text that reads back as the same float, as std::to_chars writes it
// (plain or exponent form, whichever is shorter; plain on a tie). Some standard libraries lack
// float to_chars: there the same text is built from printf's correctly rounded digits.

#include <string>

std::string shortestFloatText(float value);

// The printf-based way, on every library, so it can be checked against to_chars.
std::string shortestFloatTextByPrintf(float value);
