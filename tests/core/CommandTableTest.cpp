// The command table is sorted and declares every command the request files
// send; a command sent without its row would be neither cached nor replayed
// and would go unnoticed.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <cstring>

#include "core/request/CommandTable.h"

namespace zr::core {
namespace {

// Top folders that hold no client code.
const QSet<QString>& NotClientCode() {
  static const QSet<QString> folders = {"bench", "build",    "cmake",   "deps",  "forms",
                                        "fuzz",  "platform", "scripts", "tests", "tools"};
  return folders;
}

// The string literals of C++ text, comments skipped.
QStringList StringLiterals(const QString& text) {
  QStringList literals;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      while (i < n && text[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
      i = end < 0 ? n : end + 1;
    } else if (c == '"' || c == '\'') {
      QString literal;
      for (++i; i < n && text[i] != c; ++i) {
        if (text[i] == '\\' && i + 1 < n) ++i;
        literal += text[i];
      }
      if (c == '"') literals << literal;
    }
  }
  return literals;
}

// A request file names the request object or the logged request.
bool IsRequestFile(const QString& relativePath, const QString& text) {
  if (relativePath.startsWith(QLatin1String("core/request/"))) return false;
  return text.contains(QLatin1String("#include \"core/request/"));
}

// Command name -> the first file that sends it.
QMap<QString, QString> SentCommands() {
  static const QRegularExpression commandName(QStringLiteral("^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$"));
  const QDir root(QStringLiteral(ZR_SOURCE_ROOT));
  QMap<QString, QString> sent;
  for (const QString& top : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (NotClientCode().contains(top) || top.startsWith(QLatin1String("build"))) continue;
    QDirIterator it(root.filePath(top), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QString text = QString::fromUtf8(file.readAll());
      const QString relative = root.relativeFilePath(path);
      if (!IsRequestFile(relative, text)) continue;
      for (const QString& literal : StringLiterals(text))
        if (commandName.match(literal).hasMatch() && !literal.startsWith(QLatin1String("PF_")))
          sent.insert(literal, relative);  // PF_ names are platform roles
    }
  }
  return sent;
}

TEST(CommandTable, RowsAreSortedOnceEach) {
  const auto rows = DeclaredCommands();
  ASSERT_FALSE(rows.empty());
  for (size_t i = 1; i < rows.size(); ++i)
    EXPECT_LT(std::strcmp(rows[i - 1].Name, rows[i].Name), 0)
        << rows[i].Name << " is out of order or declared twice";
  for (const TCommandRow& row : rows) EXPECT_EQ(FindCommand(row.Name), &row) << row.Name;
  EXPECT_EQ(FindCommand("ACCOUNT_BALANCEX"), nullptr);
  EXPECT_EQ(FindCommand("account_balance"), nullptr);
}

TEST(CommandTable, EveryCommandTheRequestFilesSendIsDeclared) {
  const QMap<QString, QString> sent = SentCommands();
  // The scan itself works: commands of the core, the apps and the votes.
  for (const char* known :
       {"USER_LOGIN", "ACCOUNT_USSD_ACCESS_POINTS_LIST", "ACCOUNT_VOTE_TICKETS_LIST"})
    EXPECT_TRUE(sent.contains(known)) << known;
  for (auto it = sent.cbegin(); it != sent.cend(); ++it)
    EXPECT_NE(FindCommand(it.key()), nullptr)
        << it.key().toStdString() << " (sent by " << it.value().toStdString()
        << ") has no row in core/request/CommandTable.cpp";
}

TEST(CommandTable, SecretsAreNeverKeptAndOnlyReadsReplayed) {
  struct Case {
    const char* command;
    bool kept;
    bool replayed;
  } cases[] = {
      {"ACCOUNT_BALANCE", true, true},
      {"ACCOUNT_USSD_ACCESS_POINTS_SAVE", true, false},
      {"USER_LOGIN", false, false},
      {"ZR_PRODUCT_PURCHASE", false, false},
      {"ACCOUNT_APP_ACTIVATION_DO", false, false},
      {"ACCOUNT_ZR_SERVICES_ACTIVATE_REQUEST", false, false},
      // Passwords without a secret word in their name.
      {"ACCOUNT_REGISTRATION", false, false},
      {"UPDATE_ACCOUNT_BASIC_INFOS", false, false},
      {"ACCOUNT_BASIC_INFOS", true, true},
      {"", false, false},
      {"SOMETHING_NEW_LIST", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CacheMayKeep(c.command), c.kept) << c.command;
    EXPECT_EQ(RestoreMayAnswer(c.command), c.replayed) << c.command;
  }
}

}  // namespace
}  // namespace zr::core
