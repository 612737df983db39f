// Preparing a script's text before tokenising, and the cache of prepared texts on disk.
#include "script/interpreter/ScriptPreparation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace zr::interp {
namespace {

// Turns raw script text into its prepared form and keeps one result file per key.
// PrepareScriptText chains the text passes, each relying on the one before. The cache coordinates
// runs through the file itself: PreparedCacheLookup returns stored text or claims the key with a
// marker and sets SaveAfter, and PreparedCacheSave later replaces that marker. HubHostCacheRoot
// takes a root folder from JSON settings text.
constexpr QFileDevice::Permissions kPrivateFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Every line ended by CR LF; empty and single-blank lines go except the last one. Lines end at
// CR LF, CR or LF; a final break opens no new line.
QString JoinKeptLines(const QString& text) {
  const qsizetype n = text.size();
  QString prepared;
  prepared.reserve(n + n / 4 + 2);
  for (qsizetype start = 0; start < n;) {
    qsizetype end = start;
    while (end < n && text.at(end) != u'\r' && text.at(end) != u'\n') ++end;
    qsizetype next = end;
    if (next < n)
      next += (text.at(next) == u'\r' && next + 1 < n && text.at(next + 1) == u'\n') ? 2 : 1;
    const QStringView line = QStringView(text).mid(start, end - start);
    // Reaching the end of the text marks the last line, so "a\n\n" gives "a", CR LF, then one
    // empty line with CR LF.
    if (next >= n || !(line.isEmpty() || line == u" ")) {
      prepared += line;
      prepared += QStringLiteral("\r\n");
    }
    start = next;
  }
  return prepared;
}

}  // namespace

bool MakePrivateFolder(const QString& path) {
  if (!QDir().mkpath(path)) return false;
  return QFile::setPermissions(path, kPrivateFolder);
}

QString CollapseBlanks(const QString& text) {
  const qsizetype n = text.size();
  QString out;
  out.reserve(n);
  bool quoted = false;
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    if (c == u'\'') quoted = !quoted;
    // Deleting one blank of a pair and scanning again from the start would meet the same
    // pairs in the same quote state; the pair that ends the text is spared.
    const bool pair = c == u' ' && i + 1 < n && text.at(i + 1) == u' ';
    // "a   b" becomes "a b", but "a   " keeps two blanks because its last pair starts at n - 2.
    if (pair && !quoted && !out.isEmpty() && i != n - 2) continue;
    out += c;
  }
  return out;
}

QString PrepareScriptText(const QString& text,
                          const std::function<QString(const QString&)>& commentFilter) {
  QString work = text;
  work.remove(u'\t');
  if (commentFilter) work = commentFilter(work);
  // Blanks must collapse first: a line of several blanks shrinks to one, the form JoinKeptLines
  // drops.
  return JoinKeptLines(CollapseBlanks(work));
}

TPreparedCacheEntry PreparedCacheLookup(const QString& root, const QString& key, QString* error) {
  TPreparedCacheEntry entry;
  const QString folder = QDir(root).filePath(QStringLiteral("Compiler/Optimised"));
  entry.FilePath = QDir(folder).filePath(key + QStringLiteral(".txt"));
  QFile file(entry.FilePath);
  if (file.exists()) {
    if (!file.open(QIODevice::ReadOnly)) {
      if (error) *error = file.errorString();
      return entry;
    }
    const QString content = QString::fromUtf8(file.readAll());
    // With the marker found, Prepared stays empty and SaveAfter false, so the caller prepares the
    // text without saving it.
    if (content != kScriptOptimizing) entry.Prepared = content;
    return entry;
  }
  if (!MakePrivateFolder(QDir(root).filePath(QStringLiteral("Compiler"))) ||
      !MakePrivateFolder(folder)) {
    if (error) *error = QStringLiteral("Cannot create ") + folder;
    return entry;
  }
  // NewOnly fails if another run created the file after the exists check, so only one run gets
  // SaveAfter.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    if (error) *error = file.errorString();
    return entry;
  }
  file.setPermissions(kPrivateFile);
  file.write(kScriptOptimizing.toUtf8());
  entry.SaveAfter = true;
  return entry;
}

bool PreparedCacheSave(const QString& filePath, const QString& prepared, QString* error) {
  // QSaveFile writes a temporary file and renames it on commit, so a reader meets the marker or
  // the full text, never half of it.
  QSaveFile file(filePath);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  file.setPermissions(kPrivateFile);
  file.write(prepared.toUtf8());
  if (file.commit()) return true;
  if (error) *error = file.errorString();
  return false;
}

QString HubHostCacheRoot(const QString& envFileText) {
  QString text = envFileText;
  // A raw path such as "C:\Apps" is not valid JSON, since \A is no escape; the placeholder words
  // carry the slashes through the parser.
  text.replace(u'\\', QStringLiteral("AntiSlashItem"));
  text.replace(u'/', QStringLiteral("SlashItem"));
  const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
  if (!doc.isObject()) return {};
  const QJsonValue value = doc.object().value(QStringLiteral("AppletsRootFolder_ValueString2"));
  if (!value.isString()) return {};
  QString root = value.toString();
  // AntiSlashItem must be restored first because it contains SlashItem; the other order would
  // leave "Anti/".
  root.replace(QStringLiteral("AntiSlashItem"), QStringLiteral("\\"));
  root.replace(QStringLiteral("SlashItem"), QStringLiteral("/"));
  return root;
}

}  // namespace zr::interp
