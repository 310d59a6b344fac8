#pragma once
// A scrolling viewport: clips its content object and moves it by drag, flick and wheel.

#include "platform/Component.h"

class ScrollView : public ComponentOf<ScrollView> {
 public:
  static constexpr const char* kTypeName = "ScrollView";
  static void describe(Binder<ScrollView>& b);

  Object* content() const { return content_; }
  // How far the content is scrolled up, in layout units (0: at its top).
  float offset() const { return offset_; }
  void setOffset(float offset);
  // Called by the layout pass with how far the content can scroll.
  void setRange(float range);
  float range() const { return range_; }

  void dragBy(float units);
  void release(float unitsPerSecond);  // starts a flick
  void stop() { velocity_ = 0; }
  bool wantsFrames() const override { return true; }
  void everyFrame(float seconds) override;
  // A flick moves on every frame until it stops.
  std::optional<float> nextFrameIn() const override {
    return velocity_ != 0 ? std::optional<float>(0.0f) : std::nullopt;
  }

 private:
  Object* content_ = nullptr;
  float offset_ = 0;
  float range_ = 0;
  float velocity_ = 0;
};
