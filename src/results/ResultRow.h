#pragma once
// One row of the results list: the test's duration, when it was marked, its score and a bar
// filled to score / 20 in the duration's colour. The fields are filled in the row template.

#include "platform/Component.h"

class Image;
class Text;

class ResultRow : public ComponentOf<ResultRow> {
 public:
  static constexpr const char* kTypeName = "ResultRow";
  static void describe(Binder<ResultRow>& b);

  Text* durationLabel = nullptr;
  Text* dateLabel = nullptr;
  Text* scoreLabel = nullptr;
  Image* scoreBar = nullptr;
};
