#include "platform/sdl/SvgDocument.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// The root element's opening tag: [begin, end) of the text between "<svg" and ">".
bool rootTag(const std::string& text, std::size_t& begin, std::size_t& end) {
  std::size_t at = text.find("<svg");
  if (at == std::string::npos) return false;
  begin = at + 4;
  end = text.find('>', begin);
  return end != std::string::npos;
}

// One attribute of a tag: where it stands in the tag, [begin, end), its name and its value.
struct TagAttribute {
  std::size_t begin, end;
  std::string_view name, value;
};

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The attributes of an opening tag's text, in order; a stray character is skipped. Read by
// hand: a regular expression per attribute cost more than the rest of reading the picture.
std::vector<TagAttribute> attributes(std::string_view tag) {
  std::vector<TagAttribute> out;
  std::size_t i = 0;
  const std::size_t n = tag.size();
  auto skipSpace = [&] {
    while (i < n && isSpace(tag[i])) ++i;
  };
  while (i < n) {
    skipSpace();
    const std::size_t begin = i;
    while (i < n && !isSpace(tag[i]) && tag[i] != '=' && tag[i] != '/' && tag[i] != '>') ++i;
    if (i == begin) {
      ++i;
      continue;
    }
    const std::string_view name = tag.substr(begin, i - begin);
    skipSpace();
    if (i >= n || tag[i] != '=') continue;
    ++i;
    skipSpace();
    if (i >= n || (tag[i] != '"' && tag[i] != '\'')) continue;
    const char quote = tag[i++];
    const std::size_t close = tag.find(quote, i);
    if (close == std::string_view::npos) break;
    out.push_back({begin, close + 1, name, tag.substr(i, close - i)});
    i = close + 1;
  }
  return out;
}

std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
  for (const TagAttribute& a : attributes(tag))
    if (a.name == name) return std::string(a.value);
  return std::nullopt;
}

// A length in user units; "px" or no unit only (percentages give nothing).
std::optional<float> length(const std::optional<std::string>& v) {
  if (!v) return std::nullopt;
  char* end = nullptr;
  float f = std::strtof(v->c_str(), &end);
  if (end == v->c_str() || f <= 0) return std::nullopt;
  std::string unit(end);
  if (!unit.empty() && unit != "px") return std::nullopt;
  return f;
}

}  // namespace

std::optional<Vec2> SvgDocument::nativeSize() const {
  std::size_t b = 0, e = 0;
  if (!rootTag(text_, b, e)) return std::nullopt;
  std::string tag = text_.substr(b, e - b);
  auto w = length(attribute(tag, "width")), h = length(attribute(tag, "height"));
  if (w && h) return Vec2{*w, *h};
  if (auto box = attribute(tag, "viewBox")) {
    std::string s = *box;
    std::replace(s.begin(), s.end(), ',', ' ');
    char* p = s.data();
    std::strtof(p, &p);  // min-x and min-y do not change the size
    std::strtof(p, &p);
    float vw = std::strtof(p, &p);
    float vh = std::strtof(p, &p);
    if (vw > 0 && vh > 0) return Vec2{vw, vh};
  }
  return std::nullopt;
}

std::string SvgDocument::sizedTo(int w, int h) const {
  std::size_t b = 0, e = 0;
  if (!rootTag(text_, b, e)) return text_;
  std::string tag = text_.substr(b, e - b);
  bool selfClosing = !tag.empty() && tag.back() == '/';
  if (selfClosing) tag.pop_back();
  // Without a viewBox the drawing's own size is the one to stretch from.
  if (!attribute(tag, "viewBox")) {
    if (auto n = nativeSize())
      tag += " viewBox=\"0 0 " + std::to_string(n->x) + " " + std::to_string(n->y) + "\"";
  }
  // The picture's own sizing goes; the exact pixels below replace it.
  const std::vector<TagAttribute> all = attributes(tag);
  for (auto a = all.rbegin(); a != all.rend(); ++a)
    if (a->name == "width" || a->name == "height" || a->name == "preserveAspectRatio")
      tag.erase(a->begin, a->end - a->begin);
  tag += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
         "\" preserveAspectRatio=\"none\"";
  if (selfClosing) tag += "/";
  return text_.substr(0, b) + tag + text_.substr(e);
}
