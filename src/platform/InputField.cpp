#include "platform/InputField.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>

#include "platform/Binder.h"
#include "platform/Text.h"

namespace {

// NFC keeps a letter typed as base + combining accent equal to the precomposed letter of the
// bank. Invalid UTF-8 is kept as it is rather than dropped.
std::string composed(const std::string& text) {
  utf8proc_uint8_t* out = utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(text.c_str()));
  if (!out) return text;
  std::string result(reinterpret_cast<char*>(out));
  std::free(out);
  return result;
}

// Code points of a UTF-8 text with their byte offsets; an invalid byte counts as one.
struct CodePoint {
  utf8proc_int32_t value;
  std::size_t offset;
};

std::vector<CodePoint> decode(std::string_view text) {
  std::vector<CodePoint> out;
  std::size_t i = 0;
  while (i < text.size()) {
    utf8proc_int32_t cp = -1;
    auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + i),
                              static_cast<utf8proc_ssize_t>(text.size() - i), &cp);
    out.push_back({n > 0 ? cp : -1, i});
    i += n > 0 ? static_cast<std::size_t>(n) : 1;
  }
  return out;
}

}  // namespace

void InputField::setText(std::string text) {
  text_ = std::move(text);
  caret_ = text_.size();
  showText();
}

void InputField::setCaret(std::size_t caret) {
  caret = std::min(caret, text_.size());
  // Never inside a character.
  for (auto& cp : decode(text_))
    if (cp.offset >= caret) {
      caret = cp.offset;
      break;
    }
  caret_ = caret;
  object().markChanged();
}

void InputField::insertAtCaret(std::string_view typed) {
  std::string before = text_.substr(0, caret_);
  std::string after = text_.substr(caret_);
  // A paste longer than the room left keeps what fits, whole characters only.
  const std::size_t limit = static_cast<std::size_t>(std::max(0, maxLength_));
  auto typedChars = decode(typed);
  std::string head, whole;
  for (std::size_t keep = typedChars.size() + 1; keep-- > 0;) {
    std::size_t bytes = keep < typedChars.size() ? typedChars[keep].offset : typed.size();
    head = composed(before + std::string(typed.substr(0, bytes)));
    whole = composed(head + after);
    if (decode(whole).size() <= limit) break;
    if (keep == 0) return;
  }
  text_ = whole;
  // The caret stays after what was typed, even when composition merged characters.
  caret_ = std::min(head.size(), text_.size());
  showText();
}

void InputField::backspace() {
  if (caret_ == 0) return;
  auto cps = decode(std::string_view(text_).substr(0, caret_));
  // Walk back over one grapheme cluster: a letter with its combining marks goes at once.
  std::size_t start = cps.back().offset;
  for (std::size_t k = cps.size() - 1; k > 0; --k) {
    utf8proc_int32_t state = 0;
    if (cps[k].value < 0 || cps[k - 1].value < 0 ||
        utf8proc_grapheme_break_stateful(cps[k - 1].value, cps[k].value, &state))
      break;
    start = cps[k - 1].offset;
  }
  text_.erase(start, caret_ - start);
  caret_ = start;
  showText();
}

void InputField::showText() {
  if (label_) label_->setText(text_);
  if (placeholder_) placeholder_->setActive(text_.empty());
  object().markChanged();
}

void InputField::describe(Binder<InputField>& b) {
  b.field("text", &InputField::text_, kOptional)
      .field("label", &InputField::label_, kOptional)
      .field("placeholder", &InputField::placeholder_, kOptional)
      .field("maxLength", &InputField::maxLength_, kOptional)
      .binding("onSubmit", &InputField::onSubmit_, kOptional)
      .binding("onTab", &InputField::onTab_, kOptional)
      .binding("onBackTab", &InputField::onBackTab_, kOptional);
}

TEMPORA_COMPONENT(InputField)
