#pragma once
// A text label. The text may hold "<i>…</i>" for italics; sizes are in layout units. A label is
// in French unless its layout says `language: es`: Spanish sets no space before ":", ";", "!"
// and "?".

#include <string>

#include "platform/Component.h"
#include "platform/Geometry.h"

class Text : public ComponentOf<Text> {
 public:
  static constexpr const char* kTypeName = "Text";
  static void describe(Binder<Text>& b);

  enum class Align { Left, Center, Right };
  enum class VAlign { Top, Middle, Bottom };
  enum class Language { French, Spanish };

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const Color& color() const { return color_; }
  void setColor(Color color);

  float size() const { return size_; }
  bool bold() const { return bold_; }
  bool italic() const { return italic_; }
  // Drawn in the phonetic face, which has the IPA letters (ʒ ʁ ɔ̃ ‿) the text face lacks.
  bool phonetic() const { return phonetic_; }
  Align align() const { return align_; }
  VAlign valign() const { return valign_; }
  bool wrap() const { return wrap_; }
  // The smallest size the label may shrink to so that its text fits its rectangle.
  float minSize() const { return minSize_ > 0 ? minSize_ : size_; }
  bool raycast() const { return raycast_; }
  Language language() const { return language_; }

 private:
  std::string text_;
  Color color_{0.12156863f, 0.16078432f, 0.26666668f, 1};
  float size_ = 48;
  float minSize_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  bool phonetic_ = false;
  Align align_ = Align::Left;
  VAlign valign_ = VAlign::Middle;
  bool wrap_ = true;
  bool raycast_ = false;
  Language language_ = Language::French;
};
