#include "platform/ComponentRegistry.h"

#include "platform/Binder.h"
#include "platform/Button.h"
#include "platform/CanvasScaler.h"
#include "platform/FitToHeight.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/LayoutGroup.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

ComponentRegistry::ComponentRegistry() {
  add<Text>();
  add<Image>();
  add<Button>();
  add<Toggle>();
  add<InputField>();
  add<CanvasScaler>();
  add<ScrollView>();
  add<VerticalLayout>();
  add<GridLayout>();
  add<Mask>();
  add<FitToHeight>();
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}
