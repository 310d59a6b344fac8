#pragma once
// Where a handler of a set-up screen leads. The screens of the stages and the test may not have
// their layouts yet: the runtime then logs that it cannot open them and stays, and that line
// names the screen it was asked for.

#include <functional>
#include <string>

#include "support/TestApp.h"

// The screen that `handler` asked for ("" when it asked for none).
inline std::string routeOf(TestApp& app, const std::function<void()>& handler) {
  const std::string before = app.runtime.screenName();
  const std::size_t logged = app.log.lines.size();
  app.runtime.dispatch(handler);
  if (app.runtime.screenName() != before) return app.runtime.screenName();
  const std::string prefix = "Cannot open the screen '";
  for (std::size_t i = logged; i < app.log.lines.size(); ++i) {
    const std::string& line = app.log.lines[i].second;
    if (line.rfind(prefix, 0) == 0) {
      std::size_t end = line.find('\'', prefix.size());
      return line.substr(prefix.size(), end - prefix.size());
    }
  }
  return "";
}
