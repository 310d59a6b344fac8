#pragma once
// The device's model name and screen size.

#include <string>

class Device {
 public:
  virtual ~Device() = default;
  virtual std::string model() = 0;
  virtual int screenWidth() = 0;
  virtual int screenHeight() = 0;
};

class FixedDevice : public Device {
 public:
  FixedDevice(std::string model, int w, int h) : modelName(std::move(model)), width(w), height(h) {}
  std::string model() override { return modelName; }
  int screenWidth() override { return width; }
  int screenHeight() override { return height; }
  std::string modelName;
  int width, height;
};
