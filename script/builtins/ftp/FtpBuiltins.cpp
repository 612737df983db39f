// FTP_SENDFILE: a port that is not an integer leaves to the shared exception report; failures of
// the exchange answer "0," and keep the call a success. The transfer is binary, so the file's
// bytes arrive unchanged.
#include "script/builtins/ftp/FtpBuiltins.h"

#include "platform/http/FtpUpload.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/IntegerText.h"
#include "script/builtins/frame/ScriptFiles.h"

namespace zr::builtins {
namespace {

// False after failing the call: argument Index is empty.
bool Given(TBuiltinCall& c, int index, const char* name) {
  if (!c.Text(index).isEmpty()) return true;
  ErrorsFailure(c, QStringLiteral("Invalid value for function call [") + c.Name + u'(' +
                       QLatin1StringView(name) + QStringLiteral(")]"));
  return false;
}

// The file-name part: "\" and "/" both separate.
QString NamePart(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return path.mid(cut + 1);
}

void Upload(TBuiltinCall& c, http::FtpUploadRequest& request) {
  request.Data = ReadScriptFile(c.Text(4));
  const http::FtpUploadResult sent = http::FtpUpload(request);
  if (!sent.Ok) throw interp::EZRException(sent.Error);
  SetString(c, QStringLiteral("1,File sent"));
}

void FtpSendFile(TBuiltinCall& c) {
  if (!Given(c, 0, "Host") || !Given(c, 1, "Port")) return;
  http::FtpUploadRequest request;
  request.Host = c.Text(0);
  request.Port = StrToInt32(c.Text(1));
  request.UserName = c.Text(2).toUtf8();
  request.Password = c.Text(3).toUtf8();
  request.RemoteName = NamePart(c.Text(4));
  request.Passive = c.Text(5) == u"1";
  request.Tls = c.Text(6) == u"1";
  try {
    Upload(c, request);
  } catch (...) {
    c.Result.Errors = CurrentException().Message;
    SetString(c, QStringLiteral("0,") + c.Result.Errors);
  }
}

std::vector<TBuiltinRow> FtpRows() {
  TBuiltinRow row = UntypedRow(
      {"FTP_SENDFILE"}, TCountRule::Exactly, 7,
      "(Host, Port, UserName, UserPassword, FileName : String, Passive, Secured : Integer(0 or "
      "1))];",
      TExceptionForm::Outer, &FtpSendFile);
  row.TypeChecks = {{0, {QStringLiteral("STRING")}}};
  row.TypeMessage = TypeText(QStringLiteral("(Host : String)]"));
  return {row};
}

}  // namespace

void RegisterFtpBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, FtpRows());
}

}  // namespace zr::builtins
