#pragma once
// Where a typed answer parts from the nearest accepted form, for the review list: both texts
// with the letters that differ in <b>, the rest as it is ("<b>e</b>tes" against "<b>ê</b>tes").
// The learner's "<" is shown as "‹" (ShownText), so only these tags are markup.

#include <string>
#include <string_view>
#include <vector>

struct MarkedDifference {
  std::string answer;  // the typed answer, its differing letters in bold
  std::string form;    // the nearest accepted form, its differing letters in bold
};

// `forms` are the accepted forms as stored; the nearest is the one that leaves the fewest
// letters differing once the shared start and end are set aside. No forms: the answer alone.
MarkedDifference MarkDifference(std::string_view typed, const std::vector<std::string>& forms);
