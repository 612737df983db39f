// The registered-function reply reader on any text: it either raises its own error or gives a
// header whose numbers write back to the header's fields, and code that is the piece after the
// first marker; a reply without the marker is all code.
#include "fuzz/FuzzSupport.h"
#include "script/builtins/frame/SubroutineReply.h"
#include "script/interpreter/Errors.h"

using zr::builtins::kSubroutineMarker;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString reply = QString::fromUtf8(zr::fuzz::Bytes(data, size));
  zr::builtins::TSubroutineReply read;
  try {
    read = zr::builtins::ReadSubroutineReply(reply);
  } catch (const zr::interp::EZRException&) {
    ZR_FUZZ_CHECK(reply.contains(kSubroutineMarker));
    return 0;
  }
  if (!reply.contains(kSubroutineMarker)) {
    ZR_FUZZ_CHECK(!read.HasHeader && read.Code == reply);
    return 0;
  }
  const QStringList pieces = reply.split(kSubroutineMarker);
  ZR_FUZZ_CHECK(read.HasHeader && read.Code == pieces.at(1));
  const QStringList header = pieces.first().split(QStringLiteral("::"));
  ZR_FUZZ_CHECK(header.at(0).toLongLong() == read.OwnerAccountID);
  ZR_FUZZ_CHECK(header.at(1).toLongLong() == read.FunctionID);
  return 0;
}
