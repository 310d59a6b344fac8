#include "platform/FrenchTypography.h"

#include "platform/InputField.h"
#include "platform/Object.h"
#include "platform/Text.h"

namespace {
constexpr std::string_view kNoBreak = "\u00A0";
constexpr std::string_view kApostrophe = "\u2019";
constexpr std::string_view kOpenQuote = "\u00AB";
constexpr std::string_view kCloseQuote = "\u00BB";
constexpr std::string_view kCopyright = "\u00A9";

bool startsWith(std::string_view s, std::size_t at, std::string_view part) {
  return s.substr(at, part.size()) == part;
}
}  // namespace

std::string FrenchTypography(std::string_view text) {
  // The tense's stored name reads with spaces in its title; French writes it with hyphens.
  static constexpr std::string_view kPlusQueParfait = "PLUS QUE PARFAIT";
  std::string out;
  out.reserve(text.size() + 8);
  bool inTag = false;  // markup such as <i> is copied as it stands
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '<') inTag = true;
    if (inTag) {
      out += c;
      if (c == '>') inTag = false;
      continue;
    }
    if (startsWith(text, i, kPlusQueParfait)) {
      out += "PLUS-QUE-PARFAIT";
      i += kPlusQueParfait.size() - 1;
      continue;
    }
    if (c == '\'') {
      out += kApostrophe;
      continue;
    }
    if (c == ' ') {
      char next = i + 1 < text.size() ? text[i + 1] : '\0';
      bool beforeMark = next == ':' || next == ';' || next == '!' || next == '?' ||
                        startsWith(text, i + 1, kCloseQuote);
      bool afterMark =
          (out.size() >= kOpenQuote.size() &&
           std::string_view(out).substr(out.size() - kOpenQuote.size()) == kOpenQuote) ||
          (out.size() >= kCopyright.size() &&
           std::string_view(out).substr(out.size() - kCopyright.size()) == kCopyright);
      if (beforeMark || afterMark) {
        out += kNoBreak;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string SpanishTypography(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 4);
  bool inTag = false;
  for (char c : text) {
    if (c == '<') inTag = true;
    if (c == '\'' && !inTag)
      out += kApostrophe;
    else
      out += c;
    if (c == '>') inTag = false;
  }
  return out;
}

bool ShowsTypedText(const Object& o, const Text& label) {
  // A field's own label shows the typed text; its placeholder is authored text like any other.
  for (const Object* a = &o; a; a = a->parent())
    if (auto* field = a->get<InputField>(); field && field->label() == &label) return true;
  return false;
}

std::string ShownText(const Object& o, const Text& label) {
  if (ShowsTypedText(o, label)) return label.text();
  return label.language() == Text::Language::Spanish ? SpanishTypography(label.text())
                                                     : FrenchTypography(label.text());
}
