// Lending and handing back through the layer, whose own lock guards the pool.
#include "script/builtins/frame/BorrowedServiceObject.h"

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {

TBorrowedService::TBorrowedService(interp::TRunState& Compiler, const QString& ConnectionText) {
  layer_ = Compiler.Host().RuntimeLayer;
  if (!layer_) throw interp::EZRException(QStringLiteral("No runtime layer for this run"));
  object_ = layer_->ServerObjectLightGet(ConnectionText, nullptr, QString());
  try {
    object_->CompilerObjectsCreate();
  } catch (...) {
    layer_->GarbageCollect(object_, 1, false);
    throw;
  }
}

TBorrowedService::~TBorrowedService() {
  layer_->GarbageCollect(object_, 1, false);
}

}  // namespace zr::builtins
