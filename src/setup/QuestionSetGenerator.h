#pragma once
// Turns the picker's ticks into the question list: one question per marked line of each ticked
// verb in each ticked tense, in a fixed order (verb rows, then tense toggles, then persons).
// Nothing is drawn at random and nothing is capped; the screens that use the list shuffle it.
//
// A row's verb toggle is the first toggle in the row's tree and its label the first text label
// in that toggle's tree. Rows are read whether shown or hidden, so folding the verb list never
// drops the verbs ticked in it; a row without a toggle or a label contributes nothing.

#include <string>
#include <string_view>
#include <vector>

#include "model/Question.h"
#include "model/VerbBank.h"

class Object;
class Toggle;

// The key a verb row's label and a bank verb's name are compared by: the text lower-cased.
std::string verbKey(std::string_view text);
// The key of a tense toggle's label: lower-cased, with "-" and " " read as "_", so that
// "Plus-que-parfait" and "Passé composé" meet PLUS_QUE_PARFAIT and PASSÉ_COMPOSÉ.
std::string tenseToggleKey(std::string_view label);

// Appends to `out` every question that the ticked rows and tense toggles allow, in order.
void appendQuestionSet(const std::vector<Object*>& rows, const std::vector<Toggle*>& tenses,
                       const VerbBank& bank, std::vector<Question>& out);
