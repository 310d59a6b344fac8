#pragma once
// The training stage's question on screen, for drive mode's `state`: where a driver reads what
// a learner would have to know to answer, instead of from the log.

#include <string>

#include "model/Question.h"

class Runtime;

// A question's fields as `state` writes them: "tense":0,"verb":"être","line":"[j'] [ai été]".
std::string questionFieldsJson(const Question& q);

// {"index":2,"tense":0,"verb":"être","line":"[j'] [ai été]","answer":"ai été"}: the
// question's place in the run (from 0), the question, and its right answer as its option
// reads. null on any other screen, and while the stage shows no question (before its first
// frame, between a continue and the next question, once the run is over).
std::string stageQuestionJson(const Runtime& runtime);
