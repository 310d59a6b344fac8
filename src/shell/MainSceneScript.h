#pragma once
// The home screen: routes to the four activities, applies the display settings each time it
// opens, and runs the credits panel whose little sum guards the publisher's web address.

#include <cstdint>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "shell/PublisherSettings.h"

class Object;
class Text;

class MainSceneScript : public ComponentOf<MainSceneScript> {
 public:
  static constexpr const char* kTypeName = "MainSceneScript";
  static void describe(Binder<MainSceneScript>& b);

  void screenOpened() override;

  void goToVerbos();
  void goToEntrenamiento();
  void goToTest();
  void goTOResultados();
  void toggleInfo();
  void corregir(Text* solucion);

  Object* creditos = nullptr;
  Text* num1 = nullptr;
  Text* num2 = nullptr;
  Text* sol1 = nullptr;
  Text* sol2 = nullptr;
  Text* sol3 = nullptr;
  Sound fallo;
  const PublisherSettings* publisher = nullptr;
  std::int32_t option = -1;
};
