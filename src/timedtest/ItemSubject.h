#pragma once
// The subject label of a test item. It is the line's subject with its display capitals, except
// in the passé composé's first person singular, which reads "Je" for every verb: "J'" would tell
// the learner that the auxiliary is avoir (j'ai parlé) and "Je" that it is être (je suis allé),
// which is the very choice the item asks for. Marking still goes by the line's real subject.

#include <string>

#include "model/Question.h"

std::string ItemSubject(const Question& item);
