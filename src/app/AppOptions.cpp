#include "app/AppOptions.h"

#include <cstdio>

#include "platform/Clock.h"

const char* const kUsage =
    "Usage: tempora [--fullscreen] [--screen WxH] [--model NAME] [--url URL] [--bank FILE]\n"
    "               [--verbose]\n"
    "       tempora --drive [--store DIR] [--seed N] [--screen WxH] [--model NAME]\n"
    "                       [--now \"YYYY-MM-DD HH:MM\"] [--bank FILE] [--url URL]\n"
    "                       [--speech]\n"
    "       tempora --check-bank [FILE]\n";

std::optional<std::string> screenSizeProblem(long long w, long long h) {
  if (w >= 1 && h >= 1 && w <= kLargestScreenSide && h <= kLargestScreenSide) return std::nullopt;
  return "a screen is 1 to " + std::to_string(kLargestScreenSide) + " pixels each way, not " +
         std::to_string(w) + "x" + std::to_string(h);
}

bool parseAppOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--drive") {
      out.drive = true;
    } else if (a == "--speech") {
      out.speech = true;
    } else if (a == "--verbose") {
      out.verbose = true;
    } else if (a == "--fullscreen") {
      out.fullscreen = true;
    } else if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--check-bank") {
      out.checkBank = "";
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) out.checkBank = args[++i];
    } else if (a == "--store") {
      if (!value(v)) return false;
      out.store = v;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      try {
        out.seed = static_cast<unsigned>(std::stoul(v));
      } catch (...) {
        error = "--seed takes a whole number";
        return false;
      }
    } else if (a == "--screen") {
      if (!value(v)) return false;
      int w = 0, h = 0;
      char tail = 0;
      if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2) {
        error = "--screen takes WIDTHxHEIGHT, like 1080x1920";
        return false;
      }
      if (auto problem = screenSizeProblem(w, h)) {
        error = "--screen: " + *problem;
        return false;
      }
      out.width = w;
      out.height = h;
      out.sizeGiven = true;
    } else if (a == "--model") {
      if (!value(v)) return false;
      out.model = v;
    } else if (a == "--now") {
      if (!value(v)) return false;
      LocalTime parsed;
      if (!parseLocalTime(v, parsed)) {
        error = "--now takes a local date and time as \"YYYY-MM-DD HH:MM\"";
        return false;
      }
      out.now = v;
    } else if (a == "--bank") {
      if (!value(v)) return false;
      out.bank = v;
    } else if (a == "--url") {
      if (!value(v)) return false;
      out.url = v;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}
