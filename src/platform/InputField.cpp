#include "platform/InputField.h"

#include <utf8proc.h>

#include <algorithm>

#include "platform/Binder.h"
#include "platform/Composition.h"
#include "platform/Text.h"
#include "platform/Utf8.h"

namespace {

// Code points of a UTF-8 text with their byte offsets; an invalid byte counts as one.
struct CodePoint {
  Utf8Char character;
  std::size_t offset;
};

std::vector<CodePoint> decode(std::string_view text) {
  std::vector<CodePoint> out;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = utf8CharAt(text, i);
    out.push_back({c, i});
    i += c.length;
  }
  return out;
}

}  // namespace

void InputField::setText(std::string text) {
  text_ = composeNfc(text);
  caret_ = text_.size();
  showText();
}

void InputField::setCaret(std::size_t caret) {
  // Never inside a character: on to the start of the next one, or the end (an offset inside
  // the last character has no next one).
  std::size_t placed = text_.size();
  for (auto& cp : decode(text_))
    if (cp.offset >= caret) {
      placed = cp.offset;
      break;
    }
  caret_ = placed;
  object().markChanged();
}

std::size_t InputField::codePoints(std::string_view text) {
  std::size_t count = 0;
  // An invalid byte counts as one, as in decode.
  for (std::size_t i = 0; i < text.size(); ++count) i += utf8SequenceLength(text, i);
  return count;
}

namespace {

// Lead bytes from 0xCC start code points from U+0300 on, where combining marks begin; below, a
// character never composes with the one before it.
bool mayComposeBackwards(std::string_view text) {
  return !text.empty() && static_cast<unsigned char>(text.front()) >= 0xCC;
}

}  // namespace

void InputField::insertAtCaret(std::string_view typed) {
  // Copies: the text is replaced below, and the field holds at most maxLength characters.
  const std::string before = text_.substr(0, caret_);
  const std::string after = text_.substr(caret_);
  const std::size_t limit = static_cast<std::size_t>(std::max(0, maxLength_));
  // A full field refuses at once what can only add a character: a stuck key on a full field
  // costs next to nothing.
  if (codePoints(text_) >= limit && !mayComposeBackwards(typed) && !mayComposeBackwards(after))
    return;
  const std::vector<CodePoint> typedChars = decode(typed);
  // The field's text with the first `keep` typed characters in, composed; true when it fits.
  std::string whole;
  auto fits = [&](std::size_t keep) {
    const std::size_t bytes = keep < typedChars.size() ? typedChars[keep].offset : typed.size();
    std::string joined;
    joined.reserve(before.size() + bytes + after.size());
    joined.append(before).append(typed.substr(0, bytes)).append(after);
    // NFC keeps a letter typed as base + combining accent equal to the bank's precomposed one.
    whole = composeNfc(joined);
    return codePoints(whole) <= limit;
  };
  // A paste longer than the room left keeps what fits, whole characters only. Adding a
  // character never shortens the composed text, so the most that fits is searched for in
  // doubling steps from the front, then halving: the work follows what is kept, never the
  // length of the paste (a stuck key or a pasted book costs as little as a word).
  std::size_t kept = typedChars.size();
  if (!fits(kept)) {
    std::size_t fitting = 0, failing = 1;
    while (failing < typedChars.size() && fits(failing)) {
      fitting = failing;
      failing *= 2;
    }
    failing = std::min(failing, typedChars.size());
    while (failing - fitting > 1) {
      const std::size_t middle = fitting + (failing - fitting) / 2;
      (fits(middle) ? fitting : failing) = middle;
    }
    if (fitting == 0) return;  // full: a character that cannot merge is refused
    kept = fitting;
    fits(kept);
  }
  const std::string previous = text_;
  text_ = std::move(whole);
  // The caret goes after what was typed: before the part of the old text after it that is
  // still there as it was. Composition may have merged that part's first marks into the typed
  // letter; the caret then goes after the merged character, never inside one.
  std::size_t unchanged = 0;
  while (unchanged < after.size() && unchanged < text_.size() &&
         after[after.size() - 1 - unchanged] == text_[text_.size() - 1 - unchanged])
    ++unchanged;
  std::size_t caret = text_.size() - unchanged;
  while (caret < text_.size() && isUtf8Continuation(text_[caret])) ++caret;
  caret_ = caret;
  showText();
  edited(previous);
}

void InputField::backspace() {
  if (caret_ == 0) return;
  auto cps = decode(std::string_view(text_).substr(0, caret_));
  // Walk back over one grapheme cluster: a letter with its combining marks goes at once.
  std::size_t start = cps.back().offset;
  for (std::size_t k = cps.size() - 1; k > 0; --k) {
    utf8proc_int32_t state = 0;
    const Utf8Char& here = cps[k].character;
    const Utf8Char& before = cps[k - 1].character;
    if (!here.valid || !before.valid ||
        utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(before.codePoint),
                                         static_cast<utf8proc_int32_t>(here.codePoint), &state))
      break;
    start = cps[k - 1].offset;
  }
  const std::string previous = text_;
  text_.erase(start, caret_ - start);
  caret_ = start;
  showText();
  edited(previous);
}

void InputField::edited(const std::string& before) {
  if (text_ != before) onChange_.fire();
}

void InputField::showText() {
  if (label_) label_->setText(text_);
  if (placeholder_) placeholder_->setActive(text_.empty());
  object().markChanged();
}

void InputField::describe(Binder<InputField>& b) {
  b.binding("onChange", &InputField::onChange_, kOptional)
      .field("text", &InputField::text_, kOptional)
      .field("label", &InputField::label_, kOptional)
      .field("placeholder", &InputField::placeholder_, kOptional)
      .field("maxLength", &InputField::maxLength_, kOptional)
      .binding("onSubmit", &InputField::onSubmit_, kOptional)
      .binding("onTab", &InputField::onTab_, kOptional)
      .binding("onBackTab", &InputField::onBackTab_, kOptional);
}

TEMPORA_COMPONENT(InputField)
