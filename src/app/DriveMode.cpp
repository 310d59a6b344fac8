#include "app/DriveMode.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/DriveTarget.h"
#include "app/Json.h"
#include "model/FormaVerbal.h"
#include "model/GameState.h"
#include "platform/Button.h"
#include "platform/CanvasScaler.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/LayoutGroup.h"
#include "platform/Object.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/sdl/SdlPictureSizes.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder of the session's own, so a drive session never touches the learner's history.
std::string makeTempStoreDir() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "tempora-drive-XXXXXX").string();
  if (mkdtemp(pattern.data())) return pattern;
  return (base / ("tempora-drive-" + std::to_string(::getpid()))).string();
}

std::string colorJson(const Color& c) {
  return "[" + json::number(c.r) + "," + json::number(c.g) + "," + json::number(c.b) + "," +
         json::number(c.a) + "]";
}

bool isAncestorOrSelf(const Object* a, const Object* b) {
  for (; b; b = b->parent())
    if (a == b) return true;
  return false;
}

std::string afterWord(const std::string& line, std::size_t wordLength) {
  return line.size() > wordLength + 1 ? line.substr(wordLength + 1) : std::string();
}

}  // namespace

DriveMode::DriveMode(AppContext& context, const AppOptions& options, Screenshot screenshot)
    : context_(context),
      screenshot_(std::move(screenshot)),
      device_(options.model, options.width, options.height) {
  random_ = std::make_unique<SeededRandom>(options.seed.value_or(std::random_device{}()));
  LocalTime fixed;
  if (options.now && parseLocalTime(*options.now, fixed))
    clock_ = std::make_unique<FixedClock>(fixed);
  else
    clock_ = std::make_unique<SystemClock>();
  if (options.store) {
    storeDir_ = *options.store;
  } else {
    storeDir_ = makeTempStoreDir();
    removeStore_ = true;
  }
  std::error_code ec;
  fs::create_directories(storeDir_, ec);
  store_ = std::make_unique<PreferenceStore>((fs::path(storeDir_) / "prefs.db").string(), log_);
  browser_ = std::make_unique<HttpsOnlyBrowser>(opened_, log_);
  pictureSizes_ = std::make_unique<SdlPictureSizes>(context_.assets, log_);
  setPictureSizes(pictureSizes_.get());
  RuntimeServices services{random_.get(),  clock_.get(), &log_,     &sound_,
                           browser_.get(), &device_,     &display_, store_.get()};
  runtime_ = std::make_unique<Runtime>(services, context_.screens);
  runtime_->setScreenSize(options.width, options.height);
  GameState::Instance();
  runtime_->openScreen("MainScene");
  runtime_->applyPendingScreen();
}

DriveMode::~DriveMode() {
  runtime_.reset();
  setPictureSizes(nullptr);
  store_.reset();
  if (removeStore_) {
    std::error_code ec;
    fs::remove_all(storeDir_, ec);
  }
}

int DriveMode::run(std::istream& in, std::ostream& out) {
  // Without its home screen the app has nothing to play: say why instead of answering.
  if (runtime_->screenName().empty()) {
    std::cerr << "tempora: cannot open the home screen: "
              << (log_.lines.empty() ? std::string("no layout") : log_.lines.back().second) << "\n";
    return 1;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!execute(line, out)) break;
  }
  return 0;
}

bool DriveMode::execute(const std::string& line, std::ostream& out) {
  std::istringstream words(line);
  std::string cmd;
  words >> cmd;
  auto ok = [&](const std::string& value = "") {
    out << (value.empty() ? "ok" : "ok " + value) << '\n' << std::flush;
  };
  auto fail = [&](const std::string& message) { out << "error " << message << '\n' << std::flush; };
  Runtime& rt = *runtime_;

  if (cmd == "quit") {
    ok();
    return false;
  }
  if (cmd == "scene") return ok(json::quote(rt.screenName())), true;
  if (cmd == "tap") {
    std::string targetText = afterWord(line, 3), error;
    Object* target = resolveDriveTarget(rt, targetText, error);
    if (!target) return fail(error), true;
    if (!target->shownInHierarchy()) return fail("not shown"), true;
    rt.layout();
    Rect visible = target->screenRect().intersect(target->clipRect());
    Vec2 at = (visible.w > 0 && visible.h > 0 ? visible : target->screenRect()).centre();
    // Paths are read before the tap: a tap may replace the whole screen.
    // The control above the topmost object there takes the tap; without one, that object
    // (a panel's dim, a card) swallows it, and it may be TARGET itself or one of its own.
    Object* receiver = rt.controlAt(at);
    if (!receiver) receiver = rt.hitTest(at);
    bool received =
        receiver && (isAncestorOrSelf(receiver, target) || isAncestorOrSelf(target, receiver));
    std::string hitPath = receiver ? receiver->path() : "";
    rt.tap(at);
    if (received) return ok(), true;
    return fail(hitPath.empty() ? "not shown" : "covered by " + hitPath), true;
  }
  if (cmd == "tapxy") {
    float x = 0, y = 0;
    if (!(words >> x >> y)) return fail("tapxy takes X Y"), true;
    Object* control = rt.controlAt({x, y});
    std::string path = control ? control->path() : "";
    rt.tap({x, y});
    return ok(path.empty() ? "null" : json::quote(path)), true;
  }
  if (cmd == "type") {
    std::string text = line.size() > 5 ? line.substr(5) : "";
    if (!rt.typeText(text)) return fail("no input field has focus"), true;
    return ok(), true;
  }
  if (cmd == "key") {
    std::string name;
    words >> name;
    static const std::pair<const char*, Key> keys[] = {
        {"backspace", Key::Backspace}, {"enter", Key::Enter},   {"tab", Key::Tab},
        {"shift+tab", Key::BackTab},   {"escape", Key::Escape}, {"left", Key::Left},
        {"right", Key::Right},         {"home", Key::Home},     {"end", Key::End}};
    for (auto& [n, k] : keys)
      if (name == n) {
        rt.key(k);
        rt.applyPendingScreen();
        return ok(), true;
      }
    return fail("unknown key " + name), true;
  }
  if (cmd == "frame" || cmd == "frames") {
    long n = 1;
    float seconds = 1.0f / 60.0f;
    if (cmd == "frames" && !(words >> n)) return fail("frames takes N [S]"), true;
    std::string s;
    if (words >> s) {
      // Time only moves forwards: a negative or non-finite frame would leave every delayed
      // step waiting for ever.
      std::size_t used = 0;
      try {
        seconds = std::stof(s, &used);
      } catch (...) {
        used = 0;
      }
      if (used != s.size() || !std::isfinite(seconds) || seconds < 0)
        return fail("bad seconds: " + s), true;
    }
    if (n < 0 || n > 1000000) return fail("bad frame count"), true;
    for (long i = 0; i < n; ++i) rt.frame(seconds);
    return ok(), true;
  }
  if (cmd == "get") {
    std::string rest = afterWord(line, 3);
    auto space = rest.find_last_of(' ');
    if (space == std::string::npos) return fail("get takes TARGET PROP"), true;
    std::string targetText = rest.substr(0, space), prop = rest.substr(space + 1), error;
    Object* target = resolveDriveTarget(rt, targetText, error);
    if (!target) return fail(error), true;
    bool good = true;
    std::string value = get(*target, prop, good);
    if (!good) return fail(value), true;
    return ok(value), true;
  }
  if (cmd == "state") return ok(state()), true;
  if (cmd == "prefs") return ok(prefs()), true;
  if (cmd == "log") {
    std::string v = "[";
    for (std::size_t i = logRead_; i < log_.lines.size(); ++i)
      v += (i > logRead_ ? "," : "") + std::string("[") + json::quote(log_.lines[i].first) + "," +
           json::quote(log_.lines[i].second) + "]";
    logRead_ = log_.lines.size();
    return ok(v + "]"), true;
  }
  if (cmd == "sounds" || cmd == "urls") {
    auto& list = cmd == "sounds" ? sound_.played : opened_.opened;
    auto& read = cmd == "sounds" ? soundsRead_ : urlsRead_;
    std::string v = "[";
    for (std::size_t i = read; i < list.size(); ++i)
      v += (i > read ? "," : "") + json::quote(list[i]);
    read = list.size();
    return ok(v + "]"), true;
  }
  if (cmd == "display") {
    const DisplaySettings& d = display_.applied();
    return ok("{\"fullScreen\":" + json::boolean(d.fullScreen) +
              ",\"targetFrameRate\":" + json::number(static_cast<long long>(d.targetFrameRate)) +
              ",\"statusBarOverContent\":" + json::boolean(d.statusBarOverContent) +
              ",\"navigationBarColor\":" +
              json::number(static_cast<long long>(d.navigationBarColor)) + "}"),
           true;
  }
  if (cmd == "resize") {
    int w = 0, h = 0;
    if (!(words >> w >> h) || w <= 0 || h <= 0) return fail("resize takes W H [MODEL]"), true;
    std::string model;
    std::getline(words, model);
    if (!model.empty() && model.front() == ' ') model.erase(0, 1);
    device_.width = w;
    device_.height = h;
    if (!model.empty()) device_.modelName = model;
    rt.setScreenSize(w, h);
    return ok(), true;
  }
  if (cmd == "screenshot") {
    std::string file = afterWord(line, 10);
    if (file.empty()) return fail("screenshot takes FILE"), true;
    if (!screenshot_) return fail("screenshots are not available"), true;
    rt.layout();
    if (!screenshot_(rt, context_.assets, rt.screenWidth(), rt.screenHeight(), file))
      return fail("cannot write " + file), true;
    return ok(), true;
  }
  if (cmd.empty()) return fail("empty command"), true;
  return fail("unknown command " + cmd), true;
}

std::string DriveMode::get(Object& target, const std::string& prop, bool& good) {
  runtime_->layout();
  auto* text = target.findInTree<Text>();
  if (prop == "text") {
    if (auto* field = target.get<InputField>()) return json::quote(field->text());
    return text ? json::quote(text->text()) : "null";
  }
  if (prop == "color") {
    if (auto* img = target.get<Image>()) return colorJson(img->color());
    if (auto* t = target.get<Text>()) return colorJson(t->color());
    return "null";
  }
  if (prop == "textcolor") return text ? colorJson(text->color()) : "null";
  if (prop == "picture") {
    auto* img = target.get<Image>();
    return img && !img->picture().empty() ? json::quote(img->picture().name) : "null";
  }
  if (prop == "shown") return json::boolean(target.shownInHierarchy());
  if (prop == "active") return json::boolean(target.activeSelf());
  if (prop == "on") {
    auto* t = target.findInTree<Toggle>();
    return t ? json::boolean(t->isOn()) : "null";
  }
  if (prop == "interactable") {
    auto* b = target.findInTree<Button>();
    return b ? json::boolean(b->interactable()) : "null";
  }
  if (prop == "fill") {
    auto* img = target.get<Image>();
    return img ? json::number(img->fill()) : "null";
  }
  if (prop == "size") {
    // The rectangle as laid out, in the object's own units: for stretched anchors the authored
    // size is only what is added to the parent's box.
    const Rect& r = target.screenRect();
    float ppu = target.pixelsPerUnit();
    if (!(ppu > 0)) return "[0,0]";
    float height = r.h / ppu;
    // A folding list is as tall as it was set to be; the layout only leaves out the empty part
    // below its rows.
    if (auto* list = target.get<VerticalLayout>(); list && list->capBySize)
      height = target.rect().size.y;
    return "[" + json::number(r.w / ppu) + "," + json::number(height) + "]";
  }
  if (prop == "scale") {
    auto s = target.rect().scale;
    return "[" + json::number(s.x) + "," + json::number(s.y) + "," + json::number(s.z) + "]";
  }
  if (prop == "rect") {
    const Rect& r = target.screenRect();
    return "[" + json::number(r.x) + "," + json::number(r.y) + "," + json::number(r.w) + "," +
           json::number(r.h) + "]";
  }
  if (prop == "children") return json::number(static_cast<long long>(target.children().size()));
  if (prop == "match") {
    auto* s = target.get<CanvasScaler>();
    return s ? json::number(s->match()) : "null";
  }
  if (prop == "fields") {
    std::string v = "[";
    bool first = true;
    for (auto& c : target.components())
      for (auto& f : c->type().fields) {
        v += (first ? "" : ",") + json::quote(f.name);
        first = false;
      }
    return v + "]";
  }
  good = false;
  return "unknown property " + prop;
}

std::string DriveMode::state() const {
  GameState& g = GameState::Instance();
  std::string v =
      "{\"ActiveUserVerb\":" + json::number(static_cast<long long>(g.ActiveUserVerb)) +
      ",\"VerbSelected\":" + json::quote(g.VerbSelected.verbo) +
      ",\"TypeEntrenamiento\":" + json::number(static_cast<long long>(g.TypeEntrenamiento)) +
      ",\"TiempoSeleccionado\":" + json::number(static_cast<long long>(g.TiempoSeleccionado)) +
      ",\"NumVerbos\":" + json::number(static_cast<long long>(g.NumVerbos)) +
      ",\"TypeExamen\":" + json::boolean(g.TypeExamen) + ",\"PreguntasExamen\":";
  if (!g.PreguntasExamen) return v + "null}";
  v += "[";
  bool first = true;
  for (auto& q : *g.PreguntasExamen) {
    v += std::string(first ? "" : ",") +
         "{\"forma\":" + json::number(static_cast<long long>(q.forma)) +
         ",\"verbo\":" + json::quote(q.verbo) + ",\"info\":" + json::quote(q.info) + "}";
    first = false;
  }
  return v + "]}";
}

std::string DriveMode::prefs() const {
  std::string v = "{";
  bool first = true;
  for (auto& [key, value] : store_->all()) {
    v += (first ? "" : ",") + json::quote(key) + ":";
    if (auto* i = std::get_if<std::int32_t>(&value))
      v += json::number(static_cast<long long>(*i));
    else
      v += json::quote(std::get<std::string>(value));
    first = false;
  }
  return v + "}";
}
