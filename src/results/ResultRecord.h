#pragma once
// One marked test as the history keeps it: "score,seconds,dd/MM/yyyy HH:mm", for example
// "17,900,05/03/2021 18:42".

#include <optional>
#include <string>
#include <string_view>

struct ResultRecord {
  int score = 0;     // right items, 0 to 20
  int seconds = 0;   // the test's time limit in seconds
  std::string date;  // the local date and time of marking, shown as stored

  std::string text() const;
  // The record held in a stored text, or nothing when the text is not one (a store damaged
  // outside the app): the screens then leave it out rather than show or count nonsense.
  static std::optional<ResultRecord> parse(std::string_view text);
};
