// What the three statement built-ins share: optional arguments, the account gate, the server
// call and the query a statement runs on.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "script/builtins/frame/BorrowedServiceObject.h"
#include "script/builtins/frame/BuiltinRow.h"

namespace zr::interp {
class IServiceObject;
class TZRSADOQuery;
}  // namespace zr::interp

namespace zr::builtins {

// Argument Index was given and is not empty.
bool Given(const TBuiltinCall& Call, int Index);

// The running script belongs to the platform's own account.
bool PlatformOwner(TBuiltinCall& Call);

// False after refusing the call when the script is neither the platform's nor a stand-alone
// engine's.
bool AccountGate(TBuiltinCall& Call);

// One exchange with the script service at Path; a failed one answers Prefix + message (false).
bool ServerCall(TBuiltinCall& Call, const QString& Path, const QString& Body,
                const QString& FailurePrefix);

// The run's own service object, or one borrowed from the pool for a connection text.
class TStatementService final {
 public:
  // An empty text: the run's own object.
  TStatementService(TBuiltinCall& Call, const QString& ConnectionText);
  interp::IServiceObject& Object() const { return *object_; }
  // Its general-purpose query; raises EZRException without a database.
  interp::TZRSADOQuery& Query() const;

 private:
  std::optional<TBorrowedService> borrowed_;
  interp::IServiceObject* object_ = nullptr;
};

}  // namespace zr::builtins
