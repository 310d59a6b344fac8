// The countdown's pill turns to a dark fail red for the test's last minute, its white digits
// still easy to read on it.

#include <gtest/gtest.h>

#include <cmath>

#include "timedtest/TestFixture.h"

namespace {

// WCAG relative luminance and contrast ratio of two opaque colours.
float luminance(const Color& c) {
  auto lin = [](float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float contrast(const Color& a, const Color& b) {
  float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

const Color kInkPill{0.12156863f, 0.16078432f, 0.26666668f, 1};

}  // namespace

TEST_F(TestScreen, TheCountdownTurnsRedInItsLastMinute) {
  open(20, 600);
  Image* pill = test().countdownPill->get<Image>();
  ASSERT_TRUE(pill);
  const Color white{1, 1, 1, 1};
  struct Step {
    float seconds;  // one frame of this length
    const char* shows;
    bool lastMinute;
  } steps[] = {
      {1, "09:59", false}, {538, "01:01", false}, {1.5f, "00:59", true}, {50, "00:09", true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.shows);
    app.frame(s.seconds);
    EXPECT_EQ(test().timeLabel->text(), s.shows);
    EXPECT_EQ(pill->color() == kInkPill, !s.lastMinute);
    EXPECT_GE(contrast(pill->color(), white), 4.5f);
  }
  // With a panel open the countdown stands still, and so does its colour.
  const Color red = pill->color();
  ASSERT_TRUE(app.tap(test().handInButton));
  app.frame(5);
  EXPECT_EQ(test().timeLabel->text(), "00:09");
  EXPECT_EQ(pill->color(), red);
}
