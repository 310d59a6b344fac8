#include "results/ResultRecord.h"

#include <vector>

#include "platform/Decimal.h"

std::string ResultRecord::text() const {
  return std::to_string(score) + "," + std::to_string(seconds) + "," + date;
}

std::optional<ResultRecord> ResultRecord::parse(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    fields.push_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (fields.size() < 3) return std::nullopt;
  const std::optional<int> score = parseDecimal(fields[0]);
  const std::optional<int> seconds = parseDecimal(fields[1]);
  // A test has 20 items: any other score is not one the app wrote, and would show a bar and an
  // average beyond 0 to 20.
  if (!score || !seconds || *score < 0 || *score > 20) return std::nullopt;
  return ResultRecord{*score, *seconds, std::string(fields[2])};
}
