// The service object a script run borrows when the layer has none to lend (no pool yet): the real
// protocol object, a terminal session, no database.
#pragma once

#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/TerminalUserSession.h"
#include "script/runtime/protocol/ServerObjectProtocol.h"

namespace zr::tools {

class TRunServiceObject final : public interp::IServiceObject {
 public:
  interp::IServiceProtocol& Protocol() override { return protocol; }
  interp::TTerminalUserSession& TerminalUserSession() override { return session; }
  void CompilerObjectsCreate() override {}
  void CompilerObjectsDestroy() override {}
  // Without a database the station messages have nowhere to go.
  void WriteStationMessage(const QString&, const QString&, const QString&) override {}
  void WriteStationMessageSec(const QString&, const QString&, const QString&) override {}

  runtime::TServerObjectProtocol protocol;
  interp::TTerminalUserSession session;
};

}  // namespace zr::tools
