// One generator for the process, behind a lock because scripts run on several threads.
#include "script/builtins/text/RandomSource.h"

#include <mutex>
#include <random>

namespace zr::builtins {
namespace {

struct TGenerator {
  std::mutex Lock;
  std::mt19937 Engine{std::random_device{}()};
};

TGenerator& Generator() {
  static TGenerator generator;
  return generator;
}

}  // namespace

qint32 RandomBelow(qint32 Bound) {
  if (Bound < 1) return 0;
  TGenerator& generator = Generator();
  const std::lock_guard lock(generator.Lock);
  return std::uniform_int_distribution<qint32>(0, Bound - 1)(generator.Engine);
}

void SetRandomSeed(quint32 Seed) {
  TGenerator& generator = Generator();
  const std::lock_guard lock(generator.Lock);
  generator.Engine.seed(Seed);
}

}  // namespace zr::builtins
