#pragma once
// Lays a label's text out in lines at one pixel size: reads the "<i>…</i>" and "<b>…</b>"
// markup into styled runs, keeps explicit line breaks and, when given a width, wraps at spaces.

#include <string>
#include <string_view>
#include <vector>

class FontSet;

struct TextRun {
  std::string text;
  int style = 0;  // FontSet::Style bits
  int x = 0;      // from the start of its line, in pixels
};

struct TextLine {
  std::vector<TextRun> runs;
  int width = 0;
};

class TextLayout {
 public:
  // `baseStyle` is the label's own style; markup adds to it. `wrapWidth` 0: no wrapping.
  static TextLayout build(FontSet& fonts, std::string_view markup, int px, int baseStyle,
                          int wrapWidth);

  const std::vector<TextLine>& lines() const { return lines_; }
  int width() const { return width_; }
  // From the top of the first line to the bottom of the last, in pixels.
  int height() const { return height_; }
  // Height the glyphs' ink can take, a little less than height(): what has to fit the label.
  int inkHeight() const { return inkHeight_; }
  int lineSkip() const { return lineSkip_; }
  int px() const { return px_; }
  bool empty() const { return lines_.empty(); }

  // Markup as plain text with one style per byte.
  struct Styled {
    std::string text;
    std::vector<unsigned char> styles;
  };
  static Styled parse(std::string_view markup, int baseStyle);

 private:
  std::vector<TextLine> lines_;
  int width_ = 0, height_ = 0, inkHeight_ = 0, lineSkip_ = 0, px_ = 0;
};
