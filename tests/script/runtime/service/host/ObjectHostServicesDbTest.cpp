// The host services on a real service object against the private MariaDB: the transaction
// built-ins and words added for translation with the word as a bound parameter.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "script/builtins/frame/BuiltinFrame.h"
#include "script/builtins/runtime/RuntimeBuiltins.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/DispatchRegistry.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "tests/db/TestDatabase.h"

namespace zr::runtime {

using test::TestConnectionText;

namespace {

// Checks transactions and translation on a service object connected to the test database. The
// first test calls the transaction built-ins through the registry and executor, as a script would.
// The second asks twice for a word that has no translation and reads back which rows were stored
// for it. The host supplies a single French table in memory, so a word is looked up there before
// anything is added to the database.
class TranslatingHost final : public TPlainServiceHost {
 public:
  qint64 ZRHO() const override { return 9; }
  std::vector<TTranslationTable> TranslationTables() override {
    return {{"FR", {"hello"}, {"bonjour"}}};
  }
};

class HostServicesDb : public test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    object = std::make_unique<TServerObjectLight>(TestConnectionText(), nullptr, "tests", &host);
    ASSERT_TRUE(object->DataBaseCreated);
  }
  void TearDown() override {
    object.reset();
    TestDatabaseFixture::TearDown();
  }
  void Exec(const QString& text) {
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(text)) << query.lastError().text().toStdString();
  }

  TranslatingHost host;
  std::unique_ptr<TServerObjectLight> object;
};

TEST_F(HostServicesDb, TransactionBuiltinsOnTheServiceObject) {
  // The executor works on the registry and the compiler reaches the executor through its host, so
  // they are built in this order. The compiler only borrows the object, which stays with the
  // fixture.
  interp::TBuiltinRegistry registry;
  builtins::RegisterRuntimeBuiltins(registry);
  builtins::TFrameExecutor executor(registry);
  interp::TCompilerHost compilerHost;
  compilerHost.BuiltinExecutor = &executor;
  compilerHost.ExecutableName = QStringLiteral("zandorel");
  interp::TiCompiler compiler(compilerHost);
  compiler.ServerObjectLight = object.get();
  // Makes one argument record per text, then fills it in. Arguments are declared INTEGER although
  // their value travels as text, which is how the transaction id is passed back.
  auto call = [&](const char* name, const QStringList& texts = {}) {
    std::vector<interp::TiExpressionRecord> args;
    for (const QString& text : texts) args.push_back({});
    for (std::size_t i = 0; i < args.size(); ++i) {
      args[i].TypeVariable = QStringLiteral("INTEGER");
      args[i].ElementValeur = texts[qsizetype(i)];
    }
    return executor.AssignFunctions(compiler, QString::fromLatin1(name), args, false);
  };
  const qint64 id = call("DATABASEBEGINTRANSACTION").ResultInteger;
  EXPECT_GT(id, 0);
  // A second begin is refused with -1 and leaves the first transaction open, as the next line
  // confirms. Real ids are above 0, so -1 cannot be mistaken for one.
  EXPECT_EQ(call("DATABASEBEGINTRANSACTION").ResultInteger, -1);
  EXPECT_EQ(call("DATABASEINTRANSACTION").ResultInteger, 1);
  // A commit must name the transaction that is open. The wrong id gives -1 and changes nothing, so
  // the right id still succeeds afterwards and is returned.
  EXPECT_EQ(call("DATABASECOMMITTRANSACTION", {QString::number(id + 1)}).ResultInteger, -1);
  EXPECT_EQ(call("DATABASECOMMITTRANSACTION", {QString::number(id)}).ResultInteger, id);
  EXPECT_EQ(call("DATABASEINTRANSACTION").ResultInteger, 0);
  compiler.ServerObjectLight = nullptr;
}

TEST_F(HostServicesDb, UnknownWordsWaitForTranslationOncePerLanguage) {
  // Other tests add translation rows at the same time: only this test's word is counted.
  Exec("DELETE FROM zrlanguagetranslationbrowsers");
  // FR is listed twice and must still get one row. IT is not active and EN is the language of the
  // word, so DE and FR remain.
  Exec(
      "INSERT INTO zrlanguagetranslationbrowsers (ZR, Active) VALUES ('EN','1'),('FR','1'),"
      "('FR','1'),('DE','1'),('IT','0')");
  // Quotes and a semicolon would break the statement if the word were pasted into it; bound, it is
  // stored character for character. The random ending keeps it apart from the words of other
  // tests.
  const QString word = QStringLiteral("it's \"quoted\"; DROP TABLE x ") +
                       QUuid::createUuid().toString(QUuid::Id128).left(10);
  // The first round adds the rows. The second finds them waiting and must add none. Both return
  // the word itself, with ResultBoolean false.
  for (int round = 0; round < 2; ++round) {
    const interp::TAllResultTypeExtended r =
        object->LanguageDoWordTranslationEX(word, "EN", "FR", 1, "", "");
    EXPECT_FALSE(r.ResultBoolean);
    EXPECT_EQ(r.ResultString, word);
  }
  QSqlQuery rows(db);
  rows.prepare(
      "SELECT NativeWord, LangCode, Translation FROM zrlanguagetranslation "
      "WHERE NativeWord=:word ORDER BY LangCode");
  rows.bindValue(":word", word);
  ASSERT_TRUE(rows.exec()) << rows.lastError().text().toStdString();
  QStringList found;
  while (rows.next()) {
    EXPECT_EQ(rows.value(0).toString(), word);
    EXPECT_EQ(rows.value(2).toString(), "");
    found.append(rows.value(1).toString());
  }
  EXPECT_EQ(found, (QStringList{"DE", "FR"}));
  // The pattern leaves out the random ending, so rows left behind by an earlier broken run go as
  // well.
  Exec("DELETE FROM zrlanguagetranslation WHERE NativeWord LIKE '%DROP TABLE x%'");
  // Found in the host's table although the key there is in lower case.
  EXPECT_EQ(object->LanguageDoWordTranslationEX("Hello", "EN", "FR", 1, "", "").ResultString,
            "bonjour");
}

}  // namespace
}  // namespace zr::runtime
