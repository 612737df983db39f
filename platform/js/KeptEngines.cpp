// Per-thread engine cache. QThreadStorage frees it when its thread finishes
// (pool threads, std::thread) and, for the main thread, with the application.
#include "platform/js/KeptEngines.h"

#include <QThreadStorage>
#include <algorithm>
#include <vector>

#include "platform/js/SameText.h"

namespace zr::js {
namespace {

// Distinct texts per thread are few (CryptoJS alone, the security script);
// the cap bounds memory when a caller switches between many.
constexpr std::size_t kMaxEnginesPerThread = 4;

struct KeptEngine {
  QString library;
  QString script;  // empty: the library alone
  std::unique_ptr<JsEngine> engine;
};

using KeptEngineList = std::vector<KeptEngine>;  // most recently used first

KeptEngineList& ThreadEngines() {
  static QThreadStorage<KeptEngineList*> storage;
  if (!storage.hasLocalData()) storage.setLocalData(new KeptEngineList);
  return *storage.localData();
}

JsEngine* Use(KeptEngineList& list, KeptEngineList::iterator found) {
  std::rotate(list.begin(), found, found + 1);
  return list.front().engine.get();
}

JsEngine* Keep(const QString& library, const QString& script, JsOutcome& failure) {
  auto engine = std::make_unique<JsEngine>();
  failure = engine->Run(script.isEmpty() ? library : library + QStringLiteral("\r\n") + script);
  if (!failure.ok) return nullptr;
  failure = {};
  KeptEngineList& list = ThreadEngines();
  if (list.size() >= kMaxEnginesPerThread) list.pop_back();
  list.insert(list.begin(), KeptEngine{library, script, std::move(engine)});
  return list.front().engine.get();
}

}  // namespace

JsEngine* KeptLibraryEngine(const QString& library, JsOutcome& failure) {
  KeptEngineList& list = ThreadEngines();
  const auto found = std::find_if(list.begin(), list.end(), [&](const KeptEngine& kept) {
    return SameText(kept.library, library);
  });
  if (found != list.end()) {
    failure = {};
    return Use(list, found);
  }
  return Keep(library, {}, failure);
}

JsEngine* KeptScriptEngine(const QString& library, const QString& script, JsOutcome& failure) {
  KeptEngineList& list = ThreadEngines();
  const auto found = std::find_if(list.begin(), list.end(), [&](const KeptEngine& kept) {
    return SameText(kept.script, script) && SameText(kept.library, library);
  });
  if (found != list.end()) {
    failure = {};
    return Use(list, found);
  }
  return Keep(library, script, failure);
}

}  // namespace zr::js
