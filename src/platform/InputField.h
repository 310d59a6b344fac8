#pragma once
// A one-line text field. Text arrives whole (composed and accented letters as typed), is kept
// in NFC so it compares with stored forms, and backspace removes one whole character.
// Each edit that changes the text (typing, a paste, backspace) fires the field's handler, so a
// screen can follow the text as it is typed; setText() from code fires nothing.

#include <string>

#include "platform/Component.h"
#include "platform/HandlerBinding.h"

class Text;

class InputField : public ComponentOf<InputField> {
 public:
  static constexpr const char* kTypeName = "InputField";
  static void describe(Binder<InputField>& b);

  const std::string& text() const { return text_; }
  // Replaces the text; the caret goes to its end.
  void setText(std::string text);
  // Byte offset of the caret, always at a character boundary.
  std::size_t caret() const { return caret_; }
  void setCaret(std::size_t caret);
  // Inserts at the caret, composed with the text around it, keeping what fits in maxLength
  // characters (code points); the caret goes after what was typed.
  void insertAtCaret(std::string_view typed);
  void backspace();
  int maxLength() const { return maxLength_; }
  const HandlerBinding& onChange() const { return onChange_; }

  // What the keyboard's Enter, Tab and Shift+Tab do while the field has focus, when the layout
  // binds them: a form steps through its items without leaving the keyboard. Without a
  // binding, Enter ends the typing and the tabs do nothing.
  const HandlerBinding& onSubmit() const { return onSubmit_; }
  const HandlerBinding& onTab() const { return onTab_; }
  const HandlerBinding& onBackTab() const { return onBackTab_; }

  Text* label() const { return label_; }
  Object* placeholder() const { return placeholder_; }
  void becameActive() override { showText(); }

 private:
  void showText();
  void edited(const std::string& before);
  HandlerBinding onChange_;
  static std::size_t codePoints(std::string_view text);
  std::string text_;
  std::size_t caret_ = 0;
  int maxLength_ = 60;
  Text* label_ = nullptr;          // shows the text
  Object* placeholder_ = nullptr;  // shown while the text is empty
  HandlerBinding onSubmit_;
  HandlerBinding onTab_;
  HandlerBinding onBackTab_;
};
