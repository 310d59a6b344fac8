#include "training/ProgressMarker.h"

#include "platform/Binder.h"
#include "platform/Image.h"

void ProgressMarker::describe(Binder<ProgressMarker>& b) {
  // Set by the stage as it numbers its progress markers.
  b.field("index", &ProgressMarker::index, kOptional)
      .field("markImage", &ProgressMarker::markImage);
}

TEMPORA_COMPONENT(ProgressMarker)
