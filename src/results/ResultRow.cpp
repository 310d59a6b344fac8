#include "results/ResultRow.h"

#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/Text.h"

void ResultRow::describe(Binder<ResultRow>& b) {
  b.field("durationLabel", &ResultRow::durationLabel)
      .field("dateLabel", &ResultRow::dateLabel)
      .field("scoreLabel", &ResultRow::scoreLabel)
      .field("scoreBar", &ResultRow::scoreBar);
}

TEMPORA_COMPONENT(ResultRow)
