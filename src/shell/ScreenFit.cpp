#include "shell/ScreenFit.h"

#include <cstdio>
#include <string>

#include "platform/Device.h"
#include "platform/FloatText.h"
#include "platform/Log.h"

float ScreenFit::matchFactor(int width, int height, const std::string& model) {
  // The upper bound is compared in single precision and the lower one in double precision:
  // a 6:5 screen lands just above 1.2 and a 7:5 screen exactly on 1.4f.
  float aspect = static_cast<float>(height) / static_cast<float>(width);
  if (aspect < 1.4f && static_cast<double>(aspect) > 1.2) return 0.8f;
  float factor = 0.55f;
  if (model.find("iPad") != std::string::npos) factor = 1.0f;
  return factor;
}

float ScreenFit::match(Device& device) const {
  return matchFactor(device.screenWidth(), device.screenHeight(), device.model());
}

void ScreenFit::screenOpened(Device& device, Log& log) const {
  Vec2 reference = referenceResolution();
  char line[96];
  std::snprintf(line, sizeof line, "atmaño actual: (%.1f, %.1f)", reference.x, reference.y);
  log.info(line);
  int w = device.screenWidth(), h = device.screenHeight();
  float aspect = static_cast<float>(h) / static_cast<float>(w);
  // The shortest text that reads back as the same float, as the platform prints a float.
  log.info("tamaño dispositivo : (" + std::to_string(w) + "," + std::to_string(h) +
           "), factor: " + shortestFloatText(aspect));
}
