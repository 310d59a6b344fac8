#pragma once
// What a learner hears for one conjugation line: every form of the line said with its own
// subject, so each sentence is one a French speaker would say. "[il/elle/on] [est allé/est
// allée]" is heard as "il est allé, elle est allée"; "[qu'ils/elles] [soient]" as "qu'ils
// soient"; "[j'] [ai parlé]" as "j'ai parlé"; the imperative's "(tu)" is not said.
//
// Subjects and forms pair in order, and a subject without a form of its own takes none (the
// form is the same for il, elle and on, so "il" alone says it); a form beyond the subjects
// takes the last subject ("je suis allé, je suis allée").

#include <string>
#include <string_view>
#include <vector>

// One sentence per form; none for a placeholder line.
std::vector<std::string> SpokenSentences(std::string_view line);
// The sentences joined by ", ", as given to the speech service; empty for a placeholder line.
std::string SpokenLine(std::string_view line);
