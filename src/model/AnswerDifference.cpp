#include "model/AnswerDifference.h"

#include "model/ShownText.h"
#include "platform/Utf8.h"

namespace {

struct Split {
  std::size_t prefix = 0, suffix = 0;
};

// The shared start and end of two texts, cut at whole UTF-8 letters, not overlapping.
Split shared(std::string_view a, std::string_view b) {
  Split s;
  while (s.prefix < a.size() && s.prefix < b.size() && a[s.prefix] == b[s.prefix]) ++s.prefix;
  while (s.prefix > 0 && s.prefix < a.size() && isUtf8Continuation(a[s.prefix])) --s.prefix;
  while (s.prefix > 0 && s.prefix < b.size() && isUtf8Continuation(b[s.prefix])) --s.prefix;
  const std::size_t room = std::min(a.size(), b.size()) - s.prefix;
  while (s.suffix < room && a[a.size() - 1 - s.suffix] == b[b.size() - 1 - s.suffix]) ++s.suffix;
  while (s.suffix > 0 && isUtf8Continuation(a[a.size() - s.suffix])) --s.suffix;
  return s;
}

std::string marked(std::string_view text, const Split& s) {
  const std::string_view middle = text.substr(s.prefix, text.size() - s.prefix - s.suffix);
  std::string out = ShownText(text.substr(0, s.prefix));
  if (!middle.empty()) out += "<b>" + ShownText(middle) + "</b>";
  return out + ShownText(text.substr(text.size() - s.suffix));
}

}  // namespace

MarkedDifference MarkDifference(std::string_view typed, const std::vector<std::string>& forms) {
  if (forms.empty()) return {ShownText(typed), ""};
  const std::string* nearest = &forms.front();
  Split best = shared(typed, *nearest);
  std::size_t fewest = typed.size() + nearest->size() - 2 * (best.prefix + best.suffix);
  for (const std::string& form : forms) {
    const Split s = shared(typed, form);
    const std::size_t differing = typed.size() + form.size() - 2 * (s.prefix + s.suffix);
    if (differing < fewest) {
      fewest = differing;
      best = s;
      nearest = &form;
    }
  }
  return {marked(typed, best), marked(*nearest, best)};
}
