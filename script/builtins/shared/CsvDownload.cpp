// The CSV files scripts write: their place, their link and their bytes.
#include "script/builtins/shared/CsvDownload.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "platform/codec/AnsiCodec.h"
#include "platform/settings/ScriptFolders.h"
#include "platform/settings/Settings.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/PlatformAccount.h"

namespace zr::builtins {
namespace {

// Picks the disk path and public link of a CSV file written for a script, then writes its bytes.
// CsvTargetFor sends a file named by the platform account through PlatformTarget and other calls
// through DownloadTarget, which takes its root from zrparameters, makes the owner's folder and
// builds the link. WriteCsvAnswer runs the whole path: target, write, answer. A refused name or
// folder leaves it as an exception, while a failed write becomes the script's answer.
TCsvTarget PlatformTarget(const QString& systemFile) {
  const std::optional<QString> path = settings::ResolveScriptPath(systemFile);
  if (!path)
    throw interp::EZRException(QStringLiteral("File \"") + systemFile +
                               QStringLiteral("\" is outside the folders open to scripts"));
  return {*path, {}};
}

TCsvTarget DownloadTarget(TBuiltinCall& c, const QString& systemFile) {
  // An empty name passes because it stands for the session's own file; a given one must be plain,
  // or joining it could lead out of the owner's folder.
  if (!systemFile.isEmpty() && !IsPlainFileName(systemFile))
    throw interp::EZRException(QStringLiteral("Invalid file name \"") + systemFile + u'"');
  const interp::TTerminalUserSession& session = SessionOf(c.Compiler);
  const QString owner = QString::number(session.OwnerAccountID);
  const TParameterFolder root = FolderParameter(c, QStringLiteral("CSVDownloadRootFolder"));
  // Root "C:\data" and "csv" for owner 12 give "C:/data/csv/CSV_12".
  const QString folder =
      JoinFolder({root.ValueString, root.ValueString1, QStringLiteral("CSV_") + owner});
  MakeFolder(folder);
  // Unnamed writes of one session share this name, so a later one replaces the earlier file.
  const QString name =
      systemFile.isEmpty() ? session.SessionID + QStringLiteral(".csv") : systemFile;
  const QString host = settings::Settings::instance().Deployment(QLatin1String(kCsvLinkHost));
  // ValueString stays out of the link, so "/Pictures/" on the host has to stand for that folder.
  return {QDir(folder).filePath(name), host + QStringLiteral("/Pictures/") + root.ValueString1 +
                                           QStringLiteral("/CSV_") + owner + u'/' + name};
}

}  // namespace

// An empty SystemFile goes to the download folder for the platform account too, and then that
// account also gets a link.
TCsvTarget CsvTargetFor(TBuiltinCall& Call, const QString& SystemFile) {
  return !SystemFile.isEmpty() && RunsForPlatformAccount(Call.Compiler)
             ? PlatformTarget(SystemFile)
             : DownloadTarget(Call, SystemFile);
}

TParameterFolder FolderParameter(TBuiltinCall& Call, const QString& Name) {
  interp::TZRSADOQuery& query = GeneralQuery(Call.Compiler);
  const int rows =
      OpenLines(query,
                {QStringLiteral("SELECT ValueInteger, ValueString, ValueString1 FROM zrparameters"),
                 QStringLiteral("WHERE ParamName=:ParamName"), QStringLiteral("LIMIT 1")},
                {{QStringLiteral("ParamName"), Name}});
  if (rows == 0) return {};
  return {query.FieldByName(QStringLiteral("ValueString")),
          query.FieldByName(QStringLiteral("ValueString1"))};
}

// Empty leading parts are skipped, and a later part that is an absolute path replaces what came
// before it.
QString JoinFolder(const QStringList& Parts) {
  QString path;
  for (QString part : Parts) {
    part.replace(u'\\', u'/');
    path = path.isEmpty() ? part : QDir(path).filePath(part);
  }
  return QDir::cleanPath(path);
}

// mkpath also makes missing parents and succeeds when the folder already exists.
void MakeFolder(const QString& Folder) {
  if (!QDir().mkpath(Folder))
    throw interp::EZRException(QStringLiteral("Cannot create folder \"") + Folder + u'"');
}

void WriteCsvAnswer(TBuiltinCall& Call, const QString& SystemFile, const QString& Text) {
  const TCsvTarget target = CsvTargetFor(Call, SystemFile);
  try {
    WriteCsvFileText(target.Path, Text);
  } catch (const interp::EZRException& error) {
    SetString(Call, QStringLiteral("0,1 Rows") + error.Message());
    Call.Result.Errors = error.Message();
    return;
  }
  SetString(Call, target.Link.isEmpty()
                      ? QStringLiteral("1,Done. 1 Rows. In \"") + target.Path + u'"'
                      : target.Link);
}

QString RealSessionOnly(const QString& Name) {
  return QStringLiteral("Function \"") + Name +
         QStringLiteral("\" execute on real user session only (Not in simulation)");
}

void WriteCsvFileText(const QString& Path, const QString& Text) {
  QFile::remove(Path);
  QSaveFile file(Path);
  // QSaveFile writes to a temporary file that takes the name Path at commit, so a failed open or
  // write leaves no half-written file there.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(codec::UnicodeToAnsi(Text + QStringLiteral("\r\n"))) < 0 || !file.commit())
    throw interp::EZRException(QStringLiteral("Cannot create file \"") + Path +
                               QStringLiteral("\". ") + file.errorString());
}

// "2" needs no test of its own because it falls through to the final LF.
QString CsvLineBreak(const QString& LineBreakType) {
  if (LineBreakType == u"0") return QStringLiteral("\r\n");
  if (LineBreakType == u"1") return QStringLiteral("\r");
  if (LineBreakType == u"3") return QStringLiteral("\t");
  if (LineBreakType == u"4") return QString(QChar(0));
  return QStringLiteral("\n");
}

// Blanks alone count as empty, and ".." is refused anywhere, so "a..b.csv" fails too.
bool IsPlainFileName(const QString& Name) {
  return !Name.trimmed().isEmpty() && !Name.contains(u'/') && !Name.contains(u'\\') &&
         !Name.contains(QStringLiteral("..")) && !Name.contains(u':') && !Name.contains(QChar(0));
}

}  // namespace zr::builtins
