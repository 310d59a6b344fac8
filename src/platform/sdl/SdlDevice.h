#pragma once
// The device the app runs on: its model ("Desktop" unless one was given on the command line)
// and its screen size in pixels, which the window keeps up to date.

#include "platform/Services.h"

class SdlDevice : public Device {
 public:
  explicit SdlDevice(std::string model = "Desktop", int w = 540, int h = 960)
      : model_(model.empty() ? "Desktop" : std::move(model)), w_(w), h_(h) {}
  std::string model() override { return model_; }
  int screenWidth() override { return w_; }
  int screenHeight() override { return h_; }
  void setScreenSize(int w, int h) {
    w_ = w;
    h_ = h;
  }

 private:
  std::string model_;
  int w_, h_;
};
