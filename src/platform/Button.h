#pragma once
// A tappable control. Its handler is bound in the layout; it can be switched off.

#include "platform/Component.h"
#include "platform/HandlerBinding.h"

class Button : public ComponentOf<Button> {
 public:
  static constexpr const char* kTypeName = "Button";
  static void describe(Binder<Button>& b);

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // A tap as the learner's finger gives it: fires the handler when the button takes taps.
  void tap();
  const HandlerBinding& onTap() const { return onTap_; }
  // Accent keys and the like: a tap on them leaves the focused input field focused.
  bool keepsFocus() const { return keepsFocus_; }
  // The screen's back or home button, or a panel's close or cancel button: what the back key
  // (Escape, a phone's back button) taps.
  bool isBack() const { return back_; }

 private:
  HandlerBinding onTap_;
  bool interactable_ = true;
  bool keepsFocus_ = false;
  bool back_ = false;
};
