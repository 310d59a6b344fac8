// What each screen's layout costs: read from its file and built into objects the way the app
// does it, beside the same layout read through yaml-cpp alone (the reader that gives the
// messages of a faulty file); then opening each screen, the first time (its layout read, cloned,
// its opening handlers run) and again (cloned from the kept layout). Also the two small files
// read at start-up, settings.yaml and the tense notes. The ways alternate within each round;
// medians of the rounds are printed.
//   layout_load [ROUNDS]   (default 15)
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppContext.h"
#include "app/ScreenTable.h"
#include "model/TenseNotes.h"
#include "platform/YamlItem.h"
#include "support/BenchApp.h"
#include "support/DiscardingLog.h"

namespace {

using Clock = std::chrono::steady_clock;
using HeadlessApp = BenchApp<DiscardingLog>;

double msOf(const std::function<void()>& work) {
  const Clock::time_point start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Figures {
  std::vector<double> app, yamlCpp, parseYamlCpp, parseLibyaml, firstOpen, laterOpen;
};

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  auto app = std::make_unique<HeadlessApp>();
  const LayoutLoader& loader = app->context.loader;
  const std::size_t screens = std::size(kScreenNames);
  std::vector<Figures> figures(screens);
  std::vector<std::string> texts(screens), paths(screens);
  for (std::size_t s = 0; s < screens; ++s) {
    paths[s] = app->context.assets.screenPath(std::string(kScreenNames[s]));
    texts[s] = readFile(paths[s]);
  }
  std::vector<double> settings, notes;
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t s = 0; s < screens; ++s) {
      Figures& f = figures[s];
      f.app.push_back(msOf([&] { ObjectForest forest = loader.loadFile(paths[s]); }));
      f.yamlCpp.push_back(msOf([&] {
        std::ifstream in(paths[s]);
        std::stringstream buffer;
        buffer << in.rdbuf();
        ObjectForest forest = loader.loadDocument(YAML::Load(buffer.str()), paths[s]);
      }));
      f.parseYamlCpp.push_back(msOf([&] { YAML::Node doc = YAML::Load(texts[s]); }));
      f.parseLibyaml.push_back(msOf([&] { auto tree = YamlItem::parseQuickly(texts[s]); }));
    }
    settings.push_back(msOf([&] { loadPublisherSettings(app->context.assets); }));
    notes.push_back(msOf([&] { loadTenseNotes(app->context.assets.tenseNotesPath()); }));
  }
  // Opening: a fresh app for each first opening, so that its layout is read again.
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t s = 0; s < screens; ++s) {
      const std::string name(kScreenNames[s]);
      app = std::make_unique<HeadlessApp>();
      figures[s].firstOpen.push_back(msOf([&] { app->open(name); }));
      app->open(std::string(kScreenNames[(s + 1) % screens]));
      figures[s].laterOpen.push_back(msOf([&] { app->open(name); }));
    }
  }
  std::printf("%d rounds, medians in ms\n", rounds);
  std::printf("%-34s %7s %8s %8s %6s %9s %9s %8s %8s\n", "layout", "KB", "app", "yaml-cpp", "ratio",
              "parse:cpp", "parse:lib", "open:1st", "open:2nd");
  double appTotal = 0, cppTotal = 0;
  for (std::size_t s = 0; s < screens; ++s) {
    const Figures& f = figures[s];
    const double a = median(f.app), c = median(f.yamlCpp);
    appTotal += a;
    cppTotal += c;
    std::printf("%-34s %7.1f %8.2f %8.2f %5.2fx %9.2f %9.2f %8.2f %8.2f\n",
                std::string(kScreenNames[s]).c_str(), texts[s].size() / 1024.0, a, c, c / a,
                median(f.parseYamlCpp), median(f.parseLibyaml), median(f.firstOpen),
                median(f.laterOpen));
  }
  std::printf("%-34s %7s %8.2f %8.2f %5.2fx\n", "all layouts", "", appTotal, cppTotal,
              cppTotal / appTotal);
  std::printf("settings.yaml %.3f ms, bank/notes.yaml %.3f ms\n", median(settings), median(notes));
  return 0;
}
