#pragma once
// The count picker, second step of a training run: the learner picks how many questions the
// stage asks. Its count buttons wear the colour of the stage style chosen just before.

#include <cstdint>
#include <vector>

#include "platform/Component.h"

struct AppState;
class Image;

class QuestionCountPicker : public ComponentOf<QuestionCountPicker> {
 public:
  static constexpr const char* kTypeName = "QuestionCountPicker";
  static void describe(Binder<QuestionCountPicker>& b);

  void screenOpened() override;

  void pickCount(std::int32_t option);
  void goBack();
  void goHome();

  std::vector<Image*> countRings;
  AppState* state = nullptr;
};
