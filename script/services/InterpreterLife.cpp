// One life token per interpreter that built-ins have referenced, dropped when it ends.
#include "script/services/InterpreterLife.h"

#include <QHash>
#include <QMutex>

namespace zr::builtins {
namespace {

using TLife = std::shared_ptr<std::atomic<interp::TRunState*>>;

// Guards the map and is also held while Work runs, which is what makes InterpreterEnded wait.
QMutex lifeMutex;
QHash<const interp::TRunState*, TLife>& Lives() {
  static QHash<const interp::TRunState*, TLife> lives;
  return lives;
}

}  // namespace

interp::TRunState* TInterpreterRef::Get() const {
  // Takes no mutex, so on another thread the interpreter could end just after the pointer is
  // returned.
  const TLife life = life_.lock();
  return life ? life->load() : nullptr;
}

TInterpreterRef InterpreterRefOf(interp::TRunState& Compiler) {
  QMutexLocker lock(&lifeMutex);
  // A first call inserts a null entry, filled below; later calls share that token.
  TLife& life = Lives()[&Compiler];
  if (!life) life = std::make_shared<std::atomic<interp::TRunState*>>(&Compiler);
  TInterpreterRef ref;
  ref.life_ = life;
  return ref;
}

void WithLiveInterpreter(const TInterpreterRef& Ref,
                         const std::function<void(interp::TRunState&)>& Work) {
  QMutexLocker lock(&lifeMutex);
  // The mutex is not recursive, so calling InterpreterRefOf from Work would deadlock.
  if (interp::TRunState* compiler = Ref.Get()) Work(*compiler);
}

void InterpreterEnded(interp::TRunState& Compiler) {
  QMutexLocker lock(&lifeMutex);
  // Removing the entry lets a later interpreter at the same address get a fresh token; the result
  // is null if nobody took a reference.
  const TLife life = Lives().take(&Compiler);
  if (life) life->store(nullptr);
}

}  // namespace zr::builtins
