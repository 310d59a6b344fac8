#pragma once
// How a handed-in test is marked: which typed answers are right, and the grade a score earns.

#include <string>
#include <string_view>

struct TestMarking {
  static constexpr int kItems = 20;
  // A test with at least this many right items is passed.
  static constexpr int kPassMark = 10;

  // Right when the answer is one of the forms of the line's verb part, alone or after the
  // line's own subject (IsRightAnswer): letter case, "’", composition and white space are
  // forgiven; accents, letters and another person's subject are not.
  static bool isRight(std::string_view answer, std::string_view line);
  // An answer with nothing in it that marking would read: empty, or only white space.
  static bool isBlank(std::string_view answer);

  // "Parfait !" for 20, "Très bien !" for 17 to 19, "Bien !" for 13 to 16, "Passable !" for 10
  // to 12, "Insuffisant !" below.
  static std::string gradeLabel(int score);
  // The grade picture's position in the list of five, 0 for the best grade to 4 for the worst.
  static int gradePicture(int score);
};
