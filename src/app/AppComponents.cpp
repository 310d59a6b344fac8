#include "app/AppComponents.h"

#include "platform/ComponentRegistry.h"
#include "reference/BotonSelectorVerboConsultaScript.h"
#include "reference/CeldaConsultaVerboScript.h"
#include "reference/SelectorVerboConsultaScript.h"
#include "reference/VerboSelectConsultaScript.h"
#include "reference/VisorVerboConsultaScript.h"
#include "results/ResultadosCeldaScript.h"
#include "results/ResultadosScript.h"
#include "setup/SelectorNumVerbsEntretaimentScript.h"
#include "setup/SelectorTimeScript.h"
#include "setup/SelectorUnoEntretaimentScript.h"
#include "setup/SelectorVerbosScript.h"
#include "shell/MainCameraHelp.h"
#include "shell/MainSceneScript.h"
#include "test/PlacehoderRespuestaCuadradoTestScript.h"
#include "test/TestSceneScript.h"
#include "training/BtnEntrenamientoPlaceHolderScript.h"
#include "training/EtapeMontagneScript.h"
#include "training/EtapePlatScript.h"
#include "training/PlacehoderNumberScript.h"
// (each subsystem adds its includes above this line)

void registerAppComponents(ComponentRegistry& registry) {
  registry.add<MainCameraHelp>();
  registry.add<MainSceneScript>();
  registry.add<BtnEntrenamientoPlaceHolderScript>();
  registry.add<PlacehoderNumberScript>();
  registry.add<EtapePlatScript>();
  registry.add<EtapeMontagneScript>();
  registry.add<SelectorVerboConsultaScript>();
  registry.add<VerboSelectConsultaScript>();
  registry.add<BotonSelectorVerboConsultaScript>();
  registry.add<VisorVerboConsultaScript>();
  registry.add<CeldaConsultaVerboScript>();
  registry.add<SelectorUnoEntretaimentScript>();
  registry.add<SelectorNumVerbsEntretaimentScript>();
  registry.add<SelectorTimeScript>();
  registry.add<SelectorVerbosScript>();
  registry.add<TestSceneScript>();
  registry.add<PlacehoderRespuestaCuadradoTestScript>();
  registry.add<ResultadosScript>();
  registry.add<ResultadosCeldaScript>();
  // (each subsystem adds its components above this line)
}
