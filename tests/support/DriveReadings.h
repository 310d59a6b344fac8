#pragma once
// Readings of drive-mode answers that several scenarios need.

#include <string>
#include <vector>

#include "app/Json.h"
#include "model/ConjugationLine.h"
#include "model/Question.h"
#include "platform/TextCase.h"
#include "support/DriveClient.h"
#include "timedtest/ItemSubject.h"

// The right answer of the stage's question on screen, from `state`, as a JSON string (as drive
// mode also writes the options' texts); "" when the stage shows no question.
inline std::string stageAnswer(DriveClient& app) {
  const std::string state = app.value("state");
  const std::string key = "\"answer\":\"";
  std::size_t start = state.find("\"stageQuestion\":{");
  if (start == std::string::npos || (start = state.find(key, start)) == std::string::npos)
    return "";
  start += key.size() - 1;
  std::size_t end = start + 1;
  while (end < state.size() && state[end] != '"') end += state[end] == '\\' ? 2 : 1;
  return state.substr(start, end + 1 - start);
}

// One list of questions of a `state` answer, as written there: the pool as generated
// ("questionPool") or what the screen on show asks, in its own order ("asked"). "null" when the
// list is null, "" when the answer has no such key.
inline std::string questionList(const std::string& state, const std::string& list) {
  const std::string key = "\"" + list + "\":";
  std::size_t start = state.find(key);
  if (start == std::string::npos) return "";
  start += key.size();
  if (state.compare(start, 4, "null") == 0) return "null";
  // To the bracket that closes the list, outside the quoted texts.
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = start; i < state.size(); ++i) {
    const char c = state[i];
    if (quoted) {
      i += c == '\\' ? 1 : 0;  // an escaped character stays inside the text
      quoted = c != '"';
    } else if (c == '"') {
      quoted = true;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if ((c == ']' || c == '}') && --depth == 0) {
      return state.substr(start, i + 1 - start);
    }
  }
  return "";
}

// The conjugation lines of one list of questions of a `state` answer (questionList), in list
// order.
inline std::vector<std::string> questionLines(const std::string& state, const std::string& list) {
  const std::string questions = questionList(state, list);
  std::vector<std::string> out;
  const std::string key = "\"line\":\"";
  for (std::size_t at = questions.find(key); at != std::string::npos;
       at = questions.find(key, at)) {
    at += key.size();
    std::size_t end = at;
    while (end < questions.size() && questions[end] != '"') end += questions[end] == '\\' ? 2 : 1;
    out.push_back(questions.substr(at, end - at));
  }
  return out;
}

// The questions of one list of a `state` answer (questionList), in list order.
inline std::vector<Question> questions(const std::string& answer, const std::string& list) {
  const std::string state = questionList(answer, list);
  std::vector<Question> out;
  auto text = [&state](const std::string& key, std::size_t from) {
    const std::size_t at = state.find("\"" + key + "\":\"", from) + key.size() + 4;
    return state.substr(at, state.find('"', at) - at);
  };
  const std::string open = "{\"tense\":";
  for (std::size_t at = state.find(open); at != std::string::npos; at = state.find(open, at)) {
    at += open.size();
    out.push_back(
        {static_cast<Tense>(std::stoi(state.substr(at))), text("verb", at), text("line", at)});
  }
  return out;
}

// The timed test's items, in item order, as `state` gives what the test asks.
inline std::vector<Question> testItems(DriveClient& app) {
  return questions(app.value("state"), "asked");
}

// Whether three labels of the timed test show `item`, as its item card and its detail panel
// show an item: the verb in capitals, the tense's title and the subject (ItemSubject).
inline bool shows(DriveClient& app, const Question& item,
                  const std::string& verbLabel = "verbLabel",
                  const std::string& tenseLabel = "tenseLabel",
                  const std::string& subjectLabel = "subjectLabel") {
  return app.value("get " + verbLabel + " text") == json::quote(toUpperCase(item.verb)) &&
         app.value("get " + tenseLabel + " text") == json::quote(TenseTitle(item.tense)) &&
         app.value("get " + subjectLabel + " text") == json::quote(ItemSubject(item));
}
