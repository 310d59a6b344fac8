#pragma once
// The home screen: routes to the four activities, applies the display settings each time it
// opens, and runs the credits panel whose little sum guards the publisher's web address.

#include <cstdint>
#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "shell/PublisherSettings.h"

class Object;
class Text;

class HomeScreen : public ComponentOf<HomeScreen> {
 public:
  static constexpr const char* kTypeName = "HomeScreen";
  static void describe(Binder<HomeScreen>& b);

  void screenOpened() override;

  void openReference();
  void openTraining();
  void goToTest();
  void openResults();
  void toggleInfo();
  void checkAnswer(Text* answerLabel);

  Object* creditsPanel = nullptr;
  Text* firstAddendLabel = nullptr;
  Text* secondAddendLabel = nullptr;
  // The three answers offered for the sum, in caption order.
  std::vector<Text*> answerLabels;
  Sound wrongSound;
  const PublisherSettings* publisher = nullptr;
  std::int32_t expectedSum = -1;
};
