// The live interpreters known to the layer, so the session destroyer can abort them.
#pragma once

#include <QMutex>
#include <atomic>
#include <functional>
#include <vector>

namespace zr::interp {
class TiCompiler;
}

namespace zr::runtime {

struct TCompilerFootPrints {
  interp::TiCompiler* iCompiler = nullptr;  // not owned
  bool Active = false;
  int GUIUssd = -1;
};

class TFootPrints final {
 public:
  // The footprint's index; a free (inactive) entry is reused.
  int Add(interp::TiCompiler* compiler, int GUIUssd);
  void Release(int index);
  // Runs `visit` on every active footprint under the lock, with its index.
  void ForEachActive(const std::function<void(int, TCompilerFootPrints&)>& visit);
  int Count() const;
  void Clear();

  std::atomic<int> CompilerFootPrintsCountReleasedFrontEnd{0};

 private:
  mutable QMutex mutex_;
  std::vector<TCompilerFootPrints> CompilerFootPrints;
};

}  // namespace zr::runtime
