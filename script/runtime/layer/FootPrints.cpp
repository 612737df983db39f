// Adding, releasing and walking the footprints of live interpreters.
#include "script/runtime/layer/FootPrints.h"

namespace zr::runtime {

// Keeps running interpreters in numbered slots behind one mutex. Add returns a slot's index, which
// the caller gives back to Release; the slot is then emptied, not erased, so the other indexes
// stay valid until Clear.
int TFootPrints::Add(interp::TiCompiler* compiler, int GUIUssd) {
  QMutexLocker lock(&mutex_);
  for (std::size_t i = 0; i < CompilerFootPrints.size(); ++i) {
    if (CompilerFootPrints[i].Active) continue;
    CompilerFootPrints[i] = {compiler, true, GUIUssd};
    return int(i);
  }
  CompilerFootPrints.push_back({compiler, true, GUIUssd});
  return int(CompilerFootPrints.size()) - 1;
}

void TFootPrints::Release(int index) {
  QMutexLocker lock(&mutex_);
  if (index < 0 || std::size_t(index) >= CompilerFootPrints.size()) return;
  CompilerFootPrints[std::size_t(index)] = {nullptr, false, -1};
}

void TFootPrints::ForEachActive(const std::function<void(int, TCompilerFootPrints&)>& visit) {
  // The mutex is not recursive, so `visit` must not call this object's locking methods, Release
  // included, or it waits forever.
  QMutexLocker lock(&mutex_);
  for (std::size_t i = 0; i < CompilerFootPrints.size(); ++i)
    if (CompilerFootPrints[i].Active) visit(int(i), CompilerFootPrints[i]);
}

int TFootPrints::Count() const {
  QMutexLocker lock(&mutex_);
  // Includes released slots, so it does not tell how many interpreters are active.
  return int(CompilerFootPrints.size());
}

void TFootPrints::Clear() {
  QMutexLocker lock(&mutex_);
  CompilerFootPrints.clear();
}

}  // namespace zr::runtime
