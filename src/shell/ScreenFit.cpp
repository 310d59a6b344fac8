#include "shell/ScreenFit.h"

#include <cstdio>
#include <string>

#include "platform/Binder.h"
#include "platform/CanvasScaler.h"
#include "platform/FloatText.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

float ScreenFit::matchFactor(int width, int height, const std::string& model) {
  // The upper bound is compared in single precision and the lower one in double precision:
  // a 6:5 screen lands just above 1.2 and a 7:5 screen exactly on 1.4f.
  float aspect = static_cast<float>(height) / static_cast<float>(width);
  if (aspect < 1.4f && static_cast<double>(aspect) > 1.2) return 0.8f;
  float factor = 0.55f;
  if (model.find("iPad") != std::string::npos) factor = 1.0f;
  return factor;
}

void ScreenFit::becameActive() {
  Runtime& rt = runtime();
  Object* canvas = rt.root("Canvas");
  CanvasScaler* scaler = canvas ? canvas->get<CanvasScaler>() : nullptr;
  Vec2 reference = scaler ? scaler->referenceResolution() : Vec2{};
  char line[96];
  std::snprintf(line, sizeof line, "atmaño actual: (%.1f, %.1f)", reference.x, reference.y);
  rt.log().info(line);
  int w = rt.device().screenWidth(), h = rt.device().screenHeight();
  float aspect = static_cast<float>(h) / static_cast<float>(w);
  // The shortest text that reads back as the same float, as the platform prints a float.
  rt.log().info("tamaño dispositivo : (" + std::to_string(w) + "," + std::to_string(h) +
                "), factor: " + shortestFloatText(aspect));
  apply();
}

void ScreenFit::everyFrame(float) {
  apply();
}

void ScreenFit::apply() {
  Runtime& rt = runtime();
  Object* canvas = rt.root("Canvas");
  if (!canvas) return;
  if (auto* scaler = canvas->get<CanvasScaler>())
    scaler->setMatch(
        matchFactor(rt.device().screenWidth(), rt.device().screenHeight(), rt.device().model()));
}

void ScreenFit::describe(Binder<ScreenFit>&) {}

TEMPORA_COMPONENT(ScreenFit)
