#include "app/AppComponents.h"

#include "platform/ComponentRegistry.h"
#include "shell/MainCameraHelp.h"
#include "shell/MainSceneScript.h"
#include "training/BtnEntrenamientoPlaceHolderScript.h"
// (each subsystem adds its includes above this line)

void registerAppComponents(ComponentRegistry& registry) {
  registry.add<MainCameraHelp>();
  registry.add<MainSceneScript>();
  registry.add<BtnEntrenamientoPlaceHolderScript>();
  // (each subsystem adds its components above this line)
}
