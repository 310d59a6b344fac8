#pragma once
// What the learner's answer to one question of a stage came to. The question's record keeps
// it: the score, the end panel, the run over the mistakes and the question panel read it there,
// and the question's progress marker only shows it.

enum class AnswerVerdict { Unanswered, Right, Wrong };
