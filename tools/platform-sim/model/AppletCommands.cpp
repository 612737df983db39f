// The external files of an application (the paged list and the
// registration of uploaded files) and what the script editor offers.
#include <algorithm>

#include "tools/platform-sim/UploadStore.h"
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"
#include "tools/platform-sim/model/UploadNames.h"

namespace zr::sim {
namespace {

constexpr int kAppletSlots = 22, kAppletPageSlot = 10, kAppletPageSize = 6;

// Request: 0 the account, 4 the application, 10 the page. Reply: 0 the rows,
// 1 the pages, columns 2 id, 3 application, 4 description, 5 file name,
// 6 note, 7 extension, 8 size.
ModelAnswer AppletFiles(DemoModel& model, const QStringList& s) {
  const ModelRows all =
      model.Rows(QStringLiteral("SELECT f.id, f.application, f.description, f.file_name, f.note, "
                                "f.extension, f.size FROM applet_files f JOIN applications a ON "
                                "a.id = f.application WHERE a.account = ? AND f.application = ? "
                                "ORDER BY f.id"),
                 {s.value(0).toLongLong(), s.value(4).toLongLong()});
  const ModelRows page =
      PageOf(all, std::max(1, s.value(kAppletPageSlot).toInt()), kAppletPageSize);
  QStringList reply{QString::number(page.size()),
                    QString::number(all.isEmpty() ? 0 : PageCount(all.size(), kAppletPageSize))};
  reply += ListColumns(page, 7);
  while (reply.size() < kAppletSlots) reply.append(QString());
  return {reply, {0, 4, kAppletPageSlot}};
}

// Request: 0 the application, 1 the files, 2 their names and 3 their sizes
// (each followed by a backquote), 4 the account. Each uploaded file is served
// in the application's folder under its name.
ModelAnswer AppletFilesSave(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 3, 4};
  const qint64 application = s.value(0).toLongLong();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM applications WHERE id = ? AND account = ?"),
                  {application, s.value(4).toLongLong()}) == 0)
    return {Refused(QStringLiteral("Application not found.")), keys};
  QStringList names = s.value(2).split(u'`'), sizes = s.value(3).split(u'`');
  if (names.value(names.size() - 1).isEmpty()) names.removeLast();
  if (sizes.value(sizes.size() - 1).isEmpty()) sizes.removeLast();
  bool counted = false;
  const int count = s.value(1).toInt(&counted);
  if (!counted || count <= 0 || names.size() != count || sizes.size() != count)
    return {Refused(QStringLiteral("No file to register.")), keys};
  for (int i = 0; i < count; ++i) {
    bool sized = false;
    const qint64 size = sizes[i].toLongLong(&sized);
    const QString name = names[i].trimmed();
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == u".." || !sized ||
        size < 0)
      return {Refused(QStringLiteral("Invalid file: %1").arg(names[i])), keys};
  }
  const QString now = model.Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  for (int i = 0; i < count; ++i) {
    const QString name = names[i].trimmed();
    const int dot = name.lastIndexOf(u'.');
    model.Exec(
        QStringLiteral("INSERT INTO applet_files (application, file_name, extension, "
                       "size, registered) VALUES (?, ?, ?, ?, ?)"),
        {application, name, dot >= 0 ? name.mid(dot) : QString(""), sizes[i].toLongLong(), now});
    if (UploadStore* store = model.Uploads())
      store->Publish(name, AppletFilePath(application, name));
  }
  return {{QStringLiteral("OK"), QStringLiteral("Files registered.")}, keys};
}

// Request: 0 "get all". Reply: 0 the examples, 2 their names, 3 their code;
// 4 the published functions, 5 names, 6 scripts, 7 parameters, 8 returns,
// 9 descriptions, 10 authors.
ModelAnswer CodeSnippets(DemoModel& model, const QStringList&) {
  const ModelRows snippets =
      model.Rows(QStringLiteral("SELECT name, code FROM code_snippets ORDER BY id"));
  const ModelRows functions = model.Rows(QStringLiteral(
      "SELECT f.name, f.script, f.parameters, f.returns, f.description, a.name FROM "
      "published_functions f JOIN accounts a ON a.id = f.account ORDER BY f.script"));
  QStringList reply{QString::number(snippets.size()), QString()};
  reply += ListColumns(snippets, 2);
  reply << QString::number(functions.size());
  reply += ListColumns(functions, 6);
  return {reply, {}};
}

}  // namespace

void RegisterAppletCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("LOAD_APPLET_FILES_ZR"), {AppletFiles, {0, 4, kAppletPageSlot}});
  commands.insert(QStringLiteral("SAVE_APPLET_FILES_ZR"), {AppletFilesSave, {0, 1, 2, 3, 4}});
  commands.insert(QStringLiteral("ACCOUNT_GET_COMPILER_CODES_SNIPPED"), {CodeSnippets, {}});
}

}  // namespace zr::sim
