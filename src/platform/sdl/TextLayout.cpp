/*
 * Breaks marked-up text into positioned lines at one pixel size. parse() strips the tags and gives
 * each remaining byte a style; build() then picks line ends paragraph by paragraph, with Measurer
 * giving the width of each candidate stretch and the runs of each finished line. The totals are
 * taken last, once the lines are known.
 */
#include "platform/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/FontSet.h"

namespace {

struct Tag {
  std::string_view text;
  int bit;
  bool open;
};
constexpr Tag kTags[] = {{"<i>", FontSet::Italic, true},
                         {"</i>", FontSet::Italic, false},
                         {"<b>", FontSet::Bold, true},
                         {"</b>", FontSet::Bold, false}};

// Measures and splits a stretch of styled text into runs of one style each.
class Measurer {
 public:
  // Keeps references only: the font set and the styled text must outlive the measurer.
  Measurer(FontSet& fonts, int px, const TextLayout::Styled& s) : fonts_(fonts), px_(px), s_(s) {}

  std::vector<TextRun> runs(std::size_t from, std::size_t to, int* width) {
    std::vector<TextRun> out;
    int x = 0;
    std::size_t i = from;
    while (i < to) {
      std::size_t j = i;
      while (j < to && s_.styles[j] == s_.styles[i]) ++j;
      TextRun run{s_.text.substr(i, j - i), s_.styles[i], x};
      int w = 0, h = 0;
      // A run whose font cannot be had is kept with width 0, so the next run starts at the same x.
      if (TTF_Font* f = fonts_.font(run.style, px_)) TTF_SizeUTF8(f, run.text.c_str(), &w, &h);
      x += w;
      out.push_back(std::move(run));
      i = j;
    }
    *width = x;
    return out;
  }

 private:
  FontSet& fonts_;
  int px_;
  const TextLayout::Styled& s_;
};

}  // namespace

TextLayout::Styled TextLayout::parse(std::string_view markup, int baseStyle) {
  Styled out;
  int italicDepth = 0, boldDepth = 0;
  std::size_t i = 0;
  while (i < markup.size()) {
    bool matched = false;
    if (markup[i] == '<') {
      for (const Tag& tag : kTags) {
        if (markup.substr(i, tag.text.size()) != tag.text) continue;
        int& depth = tag.bit == FontSet::Italic ? italicDepth : boldDepth;
        // Depths let tags of one kind nest, and a closing tag with no opening one is dropped
        // without going below 0.
        depth = tag.open ? depth + 1 : std::max(0, depth - 1);
        i += tag.text.size();
        matched = true;
        break;
      }
    }
    if (matched) continue;
    // The base style is always added back, so "</b>" cannot take bold off a label that is bold
    // itself. A "<" that starts no known tag lands here as plain text.
    int style =
        baseStyle | (italicDepth > 0 ? FontSet::Italic : 0) | (boldDepth > 0 ? FontSet::Bold : 0);
    out.text.push_back(markup[i]);
    out.styles.push_back(static_cast<unsigned char>(style));
    ++i;
  }
  return out;
}

TextLayout TextLayout::build(FontSet& fonts, std::string_view markup, int px, int baseStyle,
                             int wrapWidth) {
  TextLayout layout;
  layout.px_ = px;
  TTF_Font* base = fonts.font(baseStyle, px);
  // No lines are added here, and empty() tells the caller that the font was missing.
  if (!base) return layout;
  layout.lineSkip_ = TTF_FontLineSkip(base);
  int fontHeight = TTF_FontHeight(base);

  Styled s = parse(markup, baseStyle);
  Measurer measure(fonts, px, s);
  std::size_t start = 0;
  // "<=" gives an empty text, or the end of a text after a final line break, its own empty line.
  while (start <= s.text.size()) {
    std::size_t end = s.text.find('\n', start);
    if (end == std::string::npos) end = s.text.size();
    // One paragraph: greedy filling, breaking at the space before the word that overflows.
    std::size_t lineStart = start;
    while (true) {
      std::size_t lineEnd = end;
      if (wrapWidth > 0) {
        std::size_t fitted = std::string::npos;
        std::size_t pos = lineStart;
        while (pos < end) {
          std::size_t space = s.text.find(' ', pos);
          std::size_t wordEnd = std::min(space == std::string::npos ? end : space, end);
          int w = 0;
          measure.runs(lineStart, wordEnd, &w);
          // The first candidate is taken even when too wide, so a long word overflows instead of
          // stalling the loop. With a wrap width of 100 and candidates 40, 90 and 130 wide, the
          // line ends at 90.
          if (w > wrapWidth && fitted != std::string::npos) break;
          fitted = wordEnd;
          pos = wordEnd + 1;
        }
        if (fitted != std::string::npos) lineEnd = fitted;
      }
      TextLine line;
      line.runs = measure.runs(lineStart, lineEnd, &line.width);
      layout.lines_.push_back(std::move(line));
      if (lineEnd >= end) break;
      // Spaces at a wrap belong to neither line, and trailing ones open no extra line.
      lineStart = lineEnd;
      while (lineStart < end && s.text[lineStart] == ' ') ++lineStart;
      if (lineStart >= end) break;
    }
    start = end + 1;
  }

  for (auto& line : layout.lines_) layout.width_ = std::max(layout.width_, line.width);
  int n = static_cast<int>(layout.lines_.size());
  // The last line counts its font height, not a full skip: 3 lines with skip 40 and font height 38
  // make 118.
  layout.height_ = (n - 1) * layout.lineSkip_ + fontHeight;
  // Open Sans' line box is about 1.36 em; accented capitals and descenders use about 1.2 em.
  layout.inkHeight_ = (n - 1) * layout.lineSkip_ + static_cast<int>(std::lround(px * 1.2));
  return layout;
}
