#include "platform/sdl/SvgDocument.h"

#include <cstdlib>
#include <regex>

namespace {

// The root element's opening tag: [begin, end) of the text between "<svg" and ">".
bool rootTag(const std::string& text, std::size_t& begin, std::size_t& end) {
  std::size_t at = text.find("<svg");
  if (at == std::string::npos) return false;
  begin = at + 4;
  end = text.find('>', begin);
  return end != std::string::npos;
}

std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
  std::regex re("(^|\\s)" + name + "\\s*=\\s*(\"([^\"]*)\"|'([^']*)')");
  std::smatch m;
  if (!std::regex_search(tag, m, re)) return std::nullopt;
  return m[3].matched ? m[3].str() : m[4].str();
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
    std::string s = std::regex_replace(*box, std::regex(","), " ");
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
  static const std::regex sizing(
      "(^|\\s)(width|height|preserveAspectRatio)\\s*=\\s*(\"[^\"]*\"|'[^']*')");
  tag = std::regex_replace(tag, sizing, "$1");
  tag += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
         "\" preserveAspectRatio=\"none\"";
  if (selfClosing) tag += "/";
  return text_.substr(0, b) + tag + text_.substr(e);
}
