#include "setup/SelectorVerbosScript.h"

#include <string>
#include <unordered_map>

#include "model/GameState.h"
#include "model/VerbGloss.h"
#include "model/VerbSearch.h"
#include "platform/Binder.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/LayoutEngine.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "setup/QuestionSetGenerator.h"
#include "shell/Palette.h"
#include "shell/ScreenNames.h"

namespace {

constexpr Color kTestFlow = kBrandOrange;
constexpr Color kTrainingFlow = kBrandTeal;
// The step circle and the confirm button carry the flow's colour under white text: the darker
// shades of the two.
constexpr Color kTestFlowDark = kBrandOrangeDark;
constexpr Color kTrainingFlowDark = kBrandTealDark;
constexpr float kUnfoldedHeight = 7000;
constexpr float kFoldedHeight = 0;
constexpr std::int32_t kAllTenses = 99;

// In a group list, entries 0 and 1 are the select-all toggles and the verbs follow.
constexpr std::size_t kFirstVerb = 2;
// In the tense list, entry 0 is the all-tenses indicator and the tenses follow.
constexpr std::size_t kFirstTense = 1;

// True when every toggle from `first` on is ticked (also when there is none).
bool allOnFrom(const std::vector<Toggle*>& list, std::size_t first) {
  for (std::size_t i = first; i < list.size(); ++i)
    if (!list[i]->isOn()) return false;
  return true;
}

// The line of the warning panel that gives the figures, in French.
std::string shortfallLine(std::int32_t needed, std::size_t given) {
  std::string gives = given == 0   ? "ton choix n’en donne aucune"
                      : given == 1 ? "ton choix n’en donne qu’une"
                                   : "ton choix n’en donne que " + std::to_string(given);
  return "Il en faut au moins " + std::to_string(needed) + "\u00A0; " + gives + ".";
}

}  // namespace

void SelectorVerbosScript::screenOpened() {
  collectSearchedRows();
  setFoldLook(false);
  if (GameState::Instance().TypeExamen) {
    titleTxt->setText("Test 20/20");
    num->setText("1");
    bar2Sup->setColor(kTestFlow);
    bar1Sup->setColor(kTestFlow);
    paintFlow(kTestFlowDark);
  } else {
    titleTxt->setText("Entraînement");
    bar2Sup->setColor(kTrainingFlow);
    bar1Sup->setColor(kTrainingFlow);
    num->setText("3");
    paintFlow(kTrainingFlowDark);
  }
}

void SelectorVerbosScript::paintFlow(Color flow) {
  for (Image* part : {circuloPaso, botonConfirmar})
    if (part) part->setColor(flow);
}

// Each row of `verbos` with its label, in the section of the group whose list holds its toggle
// (so that a group's header can hide when none of its rows matches).
void SelectorVerbosScript::collectSearchedRows() {
  std::unordered_map<const Object*, int> groupOfRow;
  for (std::int32_t g = 0; g <= 2; ++g) {
    const std::vector<Toggle*>& list = *group(g);
    for (std::size_t k = kFirstVerb; k < list.size(); ++k)
      if (list[k]) groupOfRow.emplace(&list[k]->object(), g);
  }
  for (Object* row : verbos) {
    const Text* label = row->findInTree<Text>();
    auto g = groupOfRow.find(row);
    const std::string name = label ? label->text() : std::string();
    const Verbo* verb = verbosData ? FindVerb(*verbosData, name) : nullptr;
    filas_.add(*row, name, g == groupOfRow.end() ? -1 : g->second, verb ? verb->es : "");
  }
}

void SelectorVerbosScript::setFoldLook(bool unfolded) {
  iconodesplegado->setPicture(unfolded ? desplegada : plegada);
  barraDesplegar->object().setActive(!unfolded);
  content->setSize({content->rect().size.x, unfolded ? kUnfoldedHeight : kFoldedHeight});
}

void SelectorVerbosScript::toogleVerbos() {
  setFoldLook(!desplegado);
  desplegado = !desplegado;
  for (Object* row : verbos) row->setActive(desplegado);
  showSearchedRows();
}

void SelectorVerbosScript::filtrarVerbos() {
  const bool searching = !VerbSearch(buscador->text()).empty();
  // The learner looks for a verb to tick: the rows must be there to be seen.
  const bool unfolding = searching && !desplegado;
  if (unfolding) {
    toogleVerbos();
  } else {
    showSearchedRows();
  }
  if (searching) bringSearchToTheTop(unfolding);
}

void SelectorVerbosScript::borrarBusqueda() {
  buscador->setText("");
  showSearchedRows();
}

void SelectorVerbosScript::showSearchedRows() {
  const VerbSearch search(buscador->text());
  const std::size_t matches = filas_.show(search, desplegado);
  for (std::int32_t g = 0; g <= 2; ++g) {
    const std::vector<Toggle*>& list = *group(g);
    if (!list.empty() && list[0])
      list[0]->object().setActive(search.empty() || filas_.matchesIn(g) > 0);
  }
  sinCoincidencias->setActive(desplegado && matches == 0 && filas_.size() > 0);
  borrarBusquedaBtn->setActive(!buscador->text().empty());
  if (desplegado) growToHoldEveryRow();
}

// The field goes to the top of the screen, its matches right under it, where the learner looks
// while typing (and where a soft keyboard leaves room). Filtering changes only what lies below
// the field, so the last layout still places it; only an unfolding list, which the scrolling
// range has not seen yet, is laid out first.
void SelectorVerbosScript::bringSearchToTheTop(bool listJustUnfolded) {
  if (!lista->content()) return;
  if (listJustUnfolded) runtime().layout();
  const Object& column = *lista->content();
  const float ppu = column.pixelsPerUnit();
  if (!(ppu > 0)) return;
  constexpr float kRoomAbove = 30;
  const float fieldTop = (buscador->object().screenRect().y - column.screenRect().y) / ppu;
  lista->setOffset(fieldTop - kRoomAbove);
}

// The unfolded height is a floor, not a cap: a bank with more rows than it holds would hide
// the last verbs of the list, which could then be neither seen nor ticked one by one.
void SelectorVerbosScript::growToHoldEveryRow() {
  float ppu = content->pixelsPerUnit();
  float width = ppu > 0 ? content->screenRect().w / ppu : content->rect().size.x;
  float needed = LayoutEngine::contentHeight(*content, width);
  if (needed > content->rect().size.y) content->setSize({content->rect().size.x, needed});
}

void SelectorVerbosScript::everyFrame(float) {
  if (!tiemposVerbales.empty()) tiemposVerbales[0]->setOn(allOnFrom(tiemposVerbales, kFirstTense));
  for (std::vector<Toggle*>* list : {&verbosEr, &verbosAuxiliares, &verbosResto}) {
    if (list->size() < kFirstVerb) continue;
    bool full = allOnFrom(*list, kFirstVerb);
    (*list)[1]->setOn(full);
    (*list)[0]->setOn(full);
  }
  auto groupOn = [](const std::vector<Toggle*>& list) { return !list.empty() && list[0]->isOn(); };
  toutVerbs->setOn(groupOn(verbosResto) && groupOn(verbosAuxiliares) && groupOn(verbosEr));
}

std::vector<Toggle*>* SelectorVerbosScript::group(std::int32_t option) {
  switch (option) {
    case 0:
      return &verbosAuxiliares;
    case 1:
      return &verbosEr;
    case 2:
      return &verbosResto;
    default:
      return nullptr;
  }
}

void SelectorVerbosScript::setGroupFrom(std::int32_t option, std::size_t source) {
  std::vector<Toggle*>* list = group(option);
  if (!list || list->size() <= source) return;
  // The source is read again at each step, as a verb toggle may be the source itself.
  for (std::size_t k = kFirstVerb; k < list->size(); ++k)
    (*list)[k]->setOn((*list)[source]->isOn());
}

void SelectorVerbosScript::selectAllVerbs(std::int32_t option) {
  setGroupFrom(option, 0);
}

void SelectorVerbosScript::selectAllVerbsNoButton(std::int32_t option) {
  setGroupFrom(option, 1);
}

void SelectorVerbosScript::selectAllVerbs() {
  for (std::vector<Toggle*>* list : {&verbosEr, &verbosAuxiliares, &verbosResto})
    for (Toggle* t : *list) t->setOn(toutVerbs->isOn());
}

void SelectorVerbosScript::selectedTiempoVerbal(std::int32_t option) {
  if (option != kAllTenses) return;
  for (Toggle* t : tiemposVerbales) t->setOn(todoTiemposVerbales->isOn());
}

void SelectorVerbosScript::toogleAviso() {
  aviso->setActive(!aviso->activeSelf());
}

void SelectorVerbosScript::goHome() {
  runtime().openScreen(screen::kMainScene);
}

void SelectorVerbosScript::goBack() {
  runtime().openScreen(GameState::Instance().TypeExamen
                           ? screen::kMainScene
                           : screen::kSelectorNumVerbsEntretaimentScene);
}

void SelectorVerbosScript::createExamen() {
  GameState& state = GameState::Instance();
  // The previous list goes first, whatever this generation gives.
  std::vector<PreguntaExamen>& list = state.PreguntasExamen.emplace();
  appendQuestionSet(verbos, tiemposVerbales, *verbosData, list);

  if (static_cast<long long>(list.size()) < static_cast<long long>(state.NumVerbos)) {
    avisoCuenta->setText(shortfallLine(state.NumVerbos, list.size()));
    aviso->setActive(true);
    return;
  }
  if (state.TypeExamen) {
    runtime().openScreen(screen::kSelectorTiempoTestScene);
  } else if (state.TypeEntrenamiento == 0) {
    runtime().openScreen(screen::kEtapePlatScene);
  } else {
    runtime().openScreen(screen::kEtapeMontagneScene);
  }
}

void SelectorVerbosScript::describe(Binder<SelectorVerbosScript>& b) {
  using S = SelectorVerbosScript;
  b.field("bar1Sup", &S::bar1Sup)
      .field("circuloPaso", &S::circuloPaso, kOptional)
      .field("botonConfirmar", &S::botonConfirmar, kOptional)
      .field("bar2Sup", &S::bar2Sup)
      .field("barraDesplegar", &S::barraDesplegar)
      .field("iconodesplegado", &S::iconodesplegado)
      .field("titleTxt", &S::titleTxt)
      .field("num", &S::num)
      .field("desplegada", &S::desplegada)
      .field("plegada", &S::plegada)
      .field("verbos", &S::verbos)
      .field("aviso", &S::aviso)
      .field("content", &S::content)
      .field("toutVerbs", &S::toutVerbs)
      .field("tiemposVerbales", &S::tiemposVerbales)
      .field("verbosEr", &S::verbosEr)
      .field("verbosAuxiliares", &S::verbosAuxiliares)
      .field("verbosResto", &S::verbosResto)
      .field("todoTiemposVerbales", &S::todoTiemposVerbales)
      .field("verbosData", &S::verbosData)
      .field("avisoCuenta", &S::avisoCuenta)
      .field("buscador", &S::buscador)
      .field("borrarBusquedaBtn", &S::borrarBusquedaBtn)
      .field("sinCoincidencias", &S::sinCoincidencias)
      .field("lista", &S::lista)
      .handler("toogleVerbos", &S::toogleVerbos)
      .handler("goHome", &S::goHome)
      .handler("goBack", &S::goBack)
      .handler("selectAllVerbs", static_cast<void (S::*)(std::int32_t)>(&S::selectAllVerbs))
      .handler("selectAllVerbsNoButton", &S::selectAllVerbsNoButton)
      .handler("selectAllVerbs", static_cast<void (S::*)()>(&S::selectAllVerbs))
      .handler("selectedTiempoVerbal", &S::selectedTiempoVerbal)
      .handler("toogleAviso", &S::toogleAviso)
      .handler("createExamen", &S::createExamen)
      .handler("filtrarVerbos", &S::filtrarVerbos)
      .handler("borrarBusqueda", &S::borrarBusqueda);
}

TEMPORA_COMPONENT(SelectorVerbosScript)
