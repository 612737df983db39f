// The protocol object a service object hands to built-ins, seen also through the interpreter's
// interface.
#pragma once

#include <QUuid>

#include "script/interpreter/RuntimeServices.h"
#include "script/runtime/protocol/ServerObjectProtocol.h"

namespace zr::runtime {

class TServiceProtocol final : public TServerObjectProtocol, public interp::IServiceProtocol {
 public:
  QString CreateGuidZR2() override {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
  }
};

}  // namespace zr::runtime
