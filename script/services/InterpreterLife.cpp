// One life token per interpreter that built-ins have referenced, dropped when it ends.
#include "script/services/InterpreterLife.h"

#include <QHash>
#include <QMutex>

namespace zr::builtins {
namespace {

using TLife = std::shared_ptr<std::atomic<interp::TiCompiler*>>;

QMutex lifeMutex;
QHash<const interp::TiCompiler*, TLife>& Lives() {
  static QHash<const interp::TiCompiler*, TLife> lives;
  return lives;
}

}  // namespace

interp::TiCompiler* TInterpreterRef::Get() const {
  const TLife life = life_.lock();
  return life ? life->load() : nullptr;
}

TInterpreterRef InterpreterRefOf(interp::TiCompiler& Compiler) {
  QMutexLocker lock(&lifeMutex);
  TLife& life = Lives()[&Compiler];
  if (!life) life = std::make_shared<std::atomic<interp::TiCompiler*>>(&Compiler);
  TInterpreterRef ref;
  ref.life_ = life;
  return ref;
}

void WithLiveInterpreter(const TInterpreterRef& Ref,
                         const std::function<void(interp::TiCompiler&)>& Work) {
  QMutexLocker lock(&lifeMutex);
  if (interp::TiCompiler* compiler = Ref.Get()) Work(*compiler);
}

void InterpreterEnded(interp::TiCompiler& Compiler) {
  QMutexLocker lock(&lifeMutex);
  const TLife life = Lives().take(&Compiler);
  if (life) life->store(nullptr);
}

}  // namespace zr::builtins
