#pragma once
// How a label's text is drawn in French: a no-break space (U+00A0) before ":", ";", "!" and "?"
// where a plain space stands, and inside « », the typographic apostrophe (U+2019) for "'", and
// "©" held to the year after it, and the tense title PLUS-QUE-PARFAIT with its hyphens. Only the
// drawing changes: texts keep what they store (the
// bank's forms keep "'", as its content rules ask), and what a learner types is drawn exactly
// as typed.

#include <string>
#include <string_view>

std::string FrenchTypography(std::string_view text);
// A Spanish label's text: only the typographic apostrophe (for the French words it quotes, as in
// "j'avais"); Spanish sets its punctuation with no space before it.
std::string SpanishTypography(std::string_view text);

class Object;
class Text;
// The text the label shows: its text in its language's typography, or as it stands when the
// label shows what a learner types into an input field.
std::string ShownText(const Object& o, const Text& label);
// Whether `label` (on `o`) shows what a learner types into an input field: drawn as typed.
bool ShowsTypedText(const Object& o, const Text& label);
