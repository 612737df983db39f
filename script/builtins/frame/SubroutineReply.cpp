// Splits and reads the registered-function reply.
#include "script/builtins/frame/SubroutineReply.h"

#include <QStringList>

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {
namespace {

// Splits a service reply into owner, function and code. ReadSubroutineReply cuts at the marker and
// passes the two header fields here, and a malformed one raises.
qint64 HeaderNumber(const QString& field) {
  bool ok = false;
  const qint64 value = field.toLongLong(&ok, 10);
  // toLongLong accepts blanks around the digits; comparing with the trimmed text refuses them.
  if (!ok || field.trimmed() != field || field.isEmpty())
    throw interp::EZRException(u'\'' + field + QStringLiteral("' is not a valid integer value"));
  return value;
}

}  // namespace

TSubroutineReply ReadSubroutineReply(const QString& Reply) {
  TSubroutineReply reply;
  if (!Reply.contains(kSubroutineMarker)) {
    reply.Code = Reply;
    return reply;
  }
  const QStringList pieces = Reply.split(kSubroutineMarker);
  // "3::17", the marker and code give owner 3 and function 17; text after a second marker is
  // dropped.
  reply.Code = pieces.value(1);
  const QStringList header = pieces.first().split(QStringLiteral("::"));
  if (header.size() < 2)
    throw interp::EZRException(QStringLiteral("Sub Routine header without \"::\""));
  reply.OwnerAccountID = HeaderNumber(header.at(0));
  reply.FunctionID = HeaderNumber(header.at(1));
  reply.HasHeader = true;
  return reply;
}

}  // namespace zr::builtins
