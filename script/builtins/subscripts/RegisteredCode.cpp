// The three roads to a registered function's code. Values reach statements only bound.
#include "script/builtins/subscripts/RegisteredCode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/settings/Settings.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/RegisteredFunction.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/SubroutineReply.h"
#include "script/services/AccessPointScripts.h"
#include "script/services/ScriptServiceRequest.h"

namespace zr::builtins {
namespace {

using interp::TTerminalUserSession;
using interp::TZRSADOQuery;

// Dereferences the child's object without a check, so BorrowSubObject must have filled the frame
// before RequestCode or ServerCode is called.
TTerminalUserSession& SubSession(TBuiltinCall& c) {
  return c.Frame->ServerObjectLightSub->TerminalUserSession();
}

// The child runs for the function's owner, with the caller recorded as its API consumer.
void CallerAsConsumer(TBuiltinCall& c) {
  const TTerminalUserSession& caller = SessionOf(c.Compiler);
  TTerminalUserSession& sub = SubSession(c);
  // A nonzero APIConsumerAccountID is also the mark by which CopyCodeVariables later decides to
  // fill the APICONSUMER variables.
  sub.APIConsumerAccountID = caller.OwnerAccountID;
  sub.APIConsumerAppID = caller.AppID;
  sub.APIConsumerFunctionID = caller.APNEng;
}

// Puts the table row into the runtime's cache and answers from that cache, so later calls for the
// same number can stop at LocalCode's first lookup. None without a runtime layer, with its
// database off or without a row; LocalCode then tries the download.
std::optional<QString> TableCode(TRunState& caller, const QString& id,
                                 IAccessPointScripts& scripts) {
  interp::IRuntimeLayer* layer = caller.Host().RuntimeLayer;
  if (!layer || !layer->DatabaseEnabled()) return std::nullopt;
  TZRSADOQuery& q = GeneralQuery(caller);
  const QStringList lines{QStringLiteral(
      "SELECT NEng, Name, APShareKey, StaticText, FolderID, FileType, StaticTextSize, "
      "StaticTextLinesCount, DateTime, LastUpdateDateTime, DenyZRSExecute FROM zrussdaccesspoints "
      "WHERE NEng=:NEng LIMIT 1")};
  if (OpenLines(q, lines, {{QStringLiteral("NEng"), id}}) == 0) return std::nullopt;
  const auto field = [&q](const char* name) { return q.FieldByName(QString::fromLatin1(name)); };
  scripts.Add({field("NEng"), field("Name"), field("APShareKey"), field("StaticText"),
               field("StaticTextSize"), field("StaticTextLinesCount"), field("DateTime"),
               field("LastUpdateDateTime"), field("DenyZRSExecute"), field("FolderID"),
               field("FileType")});
  return scripts.CachedText(id);
}

// The applets copy of the function; empty when the platform names no applets folder.
QString AppletsFile(TRunState& caller, const QString& id) {
  // A failing parameter query counts as no applets folder: ServerCode then takes the code from the
  // row and WriteCopy does nothing.
  try {
    TZRSADOQuery& q = GeneralQuery(caller);
    const QStringList lines{QStringLiteral("SELECT ValueString2 FROM zrparameters"),
                            QStringLiteral("WHERE ParamName=:ParamName"),
                            QStringLiteral("LIMIT 1")};
    if (OpenLines(q, lines, {{QStringLiteral("ParamName"), QStringLiteral("AppletsRootFolder")}}) ==
        0)
      return {};
    const QString folder = q.FieldByName(QStringLiteral("ValueString2"));
    // QDir reads an empty path as the current directory, hence the test first. Folder /applets and
    // number 12 give /applets/12.zrs.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(id + QStringLiteral(".zrs"));
  } catch (...) {
    return {};
  }
}

// None means "take StaticText from the row", for a missing file as for one that cannot be opened.
// An empty file is still a copy and gives an empty string, not none.
std::optional<QString> ReadCopy(const QString& file) {
  if (file.isEmpty() || !QFileInfo(file).isFile()) return std::nullopt;
  QFile copy(file);
  if (!copy.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(copy.readAll());
}

// Written whole under a temporary name and renamed, so no run reads half a copy.
void WriteCopy(const QString& file, const QString& code) {
  if (file.isEmpty()) return;
  QSaveFile copy(file);
  // A copy that cannot be opened or committed is dropped without an error; the run goes on with
  // the code already in hand, and the next call tries again.
  if (copy.open(QIODevice::WriteOnly)) {
    copy.write(code.toUtf8());
    copy.commit();
  }
}

// Returns false so that a caller can answer and leave in one statement; Errors stays as it was.
bool Refuse(TBuiltinCall& c, const char* answer) {
  c.Result.ResultString = QString::fromLatin1(answer);
  c.Result.ResultBoolean = false;
  return false;
}

}  // namespace

// The platform is tested first, so the two local platforms never reach the other roads. Elsewhere,
// outside production with engine type 0 and the database enabled, a plain call takes the request
// road but a threaded one the server road.
TRoad RoadOf(const TRunState& Caller, bool Threaded) {
  if (Caller.ZRPlatform == u"PF_STAND_ALONE" || Caller.ZRPlatform == u"PF_COUNTER_DESK")
    return TRoad::Local;
  if (!Caller.InProduction && Caller.StandAloneEngineType == 0 &&
      (!Threaded || !Caller.DatabaseEnabled))
    return TRoad::Request;
  return TRoad::Server;
}

std::optional<QString> FunctionNumber(const QString& FunctionID) {
  if (FunctionID.isEmpty()) return QStringLiteral("0");
  // Only ASCII digits pass, which QChar::isDigit would not ensure: "12" is kept, "-1", " 12" and
  // "1.5" give none. The text comes back unchanged ("007" stays "007"), and since it holds digits
  // alone it cannot add a path separator to the file name AppletsFile builds.
  for (const QChar ch : FunctionID)
    if (ch < u'0' || ch > u'9') return std::nullopt;
  return FunctionID;
}

std::optional<QString> LocalCode(TRunState& Caller, const QString& FunctionID,
                                 const char* KeySetting, const char* DefaultKey,
                                 TAllResultTypeExtended& Result) {
  IAccessPointScripts* scripts = AccessPointScripts();
  if (!scripts) return std::nullopt;
  // Cheapest source first: the cache, then the table, then the script server. The first hit
  // returns, so Result is touched only when a download is tried.
  if (std::optional<QString> cached = scripts->CachedText(FunctionID)) return cached;
  if (std::optional<QString> row = TableCode(Caller, FunctionID, *scripts)) return row;
  const QString key = settings::Settings::instance().Deployment(QString::fromLatin1(KeySetting),
                                                                QString::fromLatin1(DefaultKey));
  scripts->Download(FunctionID, key, Result);
  // The download's outcome is judged by looking in the cache again, not by a return value.
  return scripts->CachedText(FunctionID);
}

void AnswerNotAccessible(TBuiltinCall& Call, const QString& FunctionID) {
  TAllResultTypeExtended& r = Call.Result;
  r.TypeResult = QStringLiteral("STRING");
  // Must come before the next statement, which overwrites Errors: a download that left "timeout"
  // there answers "0,timeout", while Errors then names the platform, the function and the call.
  r.ResultString = QStringLiteral("0,") + r.Errors;
  r.Errors = u'[' + Call.Compiler.ZRPlatform + QStringLiteral("] cannot access ScriptID (") +
             FunctionID + QStringLiteral(") for function call [") + Call.Name.toUpper() +
             QStringLiteral("(FunctionID : String, Parameters : String)]");
  r.ResultBoolean1 = false;
}

bool RequestCode(TBuiltinCall& Call, const QString& FunctionID, const QString& Parameters,
                 bool HeaderlessRunsEmpty) {
  const TTerminalUserSession& caller = SessionOf(Call.Compiler);
  // Number and parameters travel as one text: function 12 with "x=1" is sent as "12&x=1".
  const TScriptServiceRequest request{QStringLiteral("/ZR/BUSINESS/COMPILER/SUBROUTINE/CODE"),
                                      QStringLiteral("&UserID=") + QString::number(caller.UserID),
                                      FunctionID + u'&' + Parameters, true};
  if (!PostScriptService(Call.Compiler, request, Call.Result)) return false;
  TSubroutineReply reply;
  // The reply is parsed out of ResultString, which still holds the raw text at this point, so a
  // parse failure replaces it with the message.
  try {
    reply = ReadSubroutineReply(Call.Result.ResultString);
  } catch (...) {
    const QString message = CurrentException().Message;
    Call.Result.ResultString = QStringLiteral("0,") + message;
    Call.Result.Errors = message;
    return false;
  }
  // Only a reply with a header changes the child's identity. Without one the child keeps the
  // session BorrowSubObject copied: the caller's own, with no API consumer.
  if (reply.HasHeader) {
    CallerAsConsumer(Call);
    SubSession(Call).OwnerAccountID = HonouredOwner(Call.Compiler, reply.OwnerAccountID);
    SubSession(Call).APNEng = reply.FunctionID;
  }
  // A prefix test, so "-1" and "-1,denied" are both refused. The child's session may already be
  // changed by then, but a false return means the code is not run.
  if (reply.Code.startsWith(QStringLiteral("-1"))) {
    Call.Result.ResultString = reply.Code;
    Call.Result.ResultBoolean = false;
    return false;
  }
  // The threaded call passes HeaderlessRunsEmpty as true: a reply without header then gives an
  // empty text and still returns true, so the worker starts and runs nothing.
  Call.Result.ResultString = reply.HasHeader || !HeaderlessRunsEmpty ? reply.Code : QString();
  return true;
}

bool ServerCode(TBuiltinCall& Call, const QString& FunctionID) {
  TRunState& caller = Call.Compiler;
  // Kept ahead of the statement below, since AppletsFile also works through GeneralQuery(caller)
  // and must be done with it before the row is opened.
  const QString file = AppletsFile(caller, FunctionID);
  std::optional<QString> code = ReadCopy(file);
  TZRSADOQuery& q = GeneralQuery(caller);
  // The row is read even when a copy exists, because owner, exposure and folder come only from it;
  // StaticText is selected only when there is no copy. An existing copy wins over the row's text,
  // and nothing here compares the two.
  const QStringList lines{QStringLiteral("SELECT NEng, AccountID, ExposedAsAPI, FolderID") +
                              (code ? QString() : QStringLiteral(", StaticText")) +
                              QStringLiteral(" FROM zrussdaccesspoints"),
                          QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")};
  if (OpenLines(q, lines, {{QStringLiteral("NEng"), FunctionID}}) == 0)
    return Refuse(Call, "0, Sub Routine not found.");
  if (!code) {
    code = q.FieldByName(QStringLiteral("StaticText"));
    WriteCopy(file, *code);
  }
  const qint64 owner = q.FieldByNameInt64(QStringLiteral("AccountID"));
  const QString exposed = q.FieldByName(QStringLiteral("ExposedAsAPI"));
  // Exposure matters only for another account's function. The account's own function runs whatever
  // ExposedAsAPI says, and the child keeps the caller's owner and no consumer.
  const bool foreign = owner != SessionOf(caller).OwnerAccountID;
  if (foreign && exposed == u"0") return Refuse(Call, "0, Sub Routine not exposed as API.");
  TTerminalUserSession& sub = SubSession(Call);
  // The child's identity must be set before CopyCodeVariables runs, which turns these numbers into
  // CURRENTAPPID and CURRENTFUNCTIONID.
  sub.AppID = q.FieldByNameInt64(QStringLiteral("FolderID"));
  sub.APNEng = q.FieldByNameInt64(QStringLiteral("NEng"));
  if (foreign && exposed == u"1") {
    CallerAsConsumer(Call);
    sub.OwnerAccountID = owner;
  }
  Call.Result.ResultString = *code;
  Call.Result.ResultBoolean = true;
  return true;
}

}  // namespace zr::builtins
