#pragma once
// Shrinks a column, anchored at the top of its parent, just enough for the whole column to fit
// its parent's height, and never grows it. A portrait screen keeps the column as laid out; a
// landscape window shows the whole screen at once instead of hiding part of it below the
// window's edge.

#include "platform/Component.h"

class FitToHeight : public ComponentOf<FitToHeight> {
 public:
  static constexpr const char* kTypeName = "FitToHeight";
  static void describe(Binder<FitToHeight>& b);

  void becameActive() override { fit(); }
  void everyFrame(float) override { fit(); }
  bool wantsFrames() const override { return true; }

 private:
  void fit();
};
