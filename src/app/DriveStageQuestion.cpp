#include "app/DriveStageQuestion.h"

#include "app/Json.h"
#include "model/AppState.h"
#include "platform/Object.h"
#include "platform/Runtime.h"
#include "training/StageBase.h"

namespace {

template <class Record>
const StageBase<Record>* stageOnScreen(const Runtime& runtime) {
  for (const auto& root : runtime.roots())
    if (auto* stage = root->findInTree<StageBase<Record>>()) return stage;
  return nullptr;
}

// The stage paints the question at `index` of the shared pool, and records it as it does.
template <class Record>
std::string questionJson(const StageBase<Record>& stage) {
  const auto& pool = AppState::Instance().questionPool;
  const auto index = static_cast<std::size_t>(stage.index);
  if (stage.index < 0 || index >= stage.records.size() || !pool || index >= pool->size())
    return "null";
  return "{\"index\":" + json::number(static_cast<long long>(index)) + "," +
         questionFieldsJson((*pool)[index]) + ",\"answer\":" + json::quote(stage.correctOne) + "}";
}

}  // namespace

std::string questionFieldsJson(const Question& q) {
  return "\"tense\":" + json::number(static_cast<long long>(q.tense)) +
         ",\"verb\":" + json::quote(q.verb) + ",\"line\":" + json::quote(q.line);
}

std::string stageQuestionJson(const Runtime& runtime) {
  if (auto* flat = stageOnScreen<FlatQuestionRecord>(runtime)) return questionJson(*flat);
  if (auto* mountain = stageOnScreen<MountainQuestionRecord>(runtime))
    return questionJson(*mountain);
  return "null";
}
