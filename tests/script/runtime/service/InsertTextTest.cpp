// Pure pieces of the service object: insert texts, preconditions, connection texts, small copies.
#include <gtest/gtest.h>

#include "script/interpreter/Errors.h"
#include "script/runtime/service/ConnectionText.h"
#include "script/runtime/service/InsertText.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::runtime {
namespace {

// An apostrophe is doubled, while a backslash and a double quote each get a backslash in front.
// The fourth and fifth cases differ only in the keep flag, which decides whether the back quote
// survives.
TEST(InsertText, LiteralFormEscapesAndDropsBackQuotesUnlessKept) {
  struct Case {
    const char* value;
    bool keep;
    const char* literal;
  } cases[] = {{"O'Brien", false, "'O''Brien'"},
               {"a\\b", false, "'a\\\\b'"},
               {"\"q\"", false, "'\\\"q\\\"'"},
               {"a`b", false, "'ab'"},
               {"a`b", true, "'a`b'"}};
  for (const Case& c : cases)
    EXPECT_EQ(LiteralValue(c.value, c.keep), QString::fromUtf8(c.literal)) << c.value;
  // A bound value loses its back quotes by the same flag.
  EXPECT_EQ(BoundValue("a`b", false), "ab");
  EXPECT_EQ(LiteralInsert("t", {"a", "b"}, {"1", "x"}, false),
            "INSERT INTO t \r\n (`a`,`b`) VALUES (\r\n'1'\r\n,'x'\r\n)");
  // The bound form puts a question mark for each column in place of a value. A back quote inside a
  // column name is doubled, so b`c becomes `b``c` and cannot end the quoted name early.
  EXPECT_EQ(BoundInsert("t", {"a", "b`c"}), "INSERT INTO t \r\n (`a`,`b``c`) VALUES (\r\n?,?\r\n)");
}

// Each case meets one condition more than the one before and leaves the later ones unmet, so the
// message shows which check comes first. Swapping two checks would change an answer.
TEST(InsertText, PreconditionsInTheirOrder) {
  const TInsertState ready{true, true, "t", 1, true};
  EXPECT_FALSE(PostPreconditionError(ready));
  struct Case {
    TInsertState state;
    const char* message;
  } cases[] = {{{false, false, "", 0, false}, "Table not active..."},
               {{true, false, "", 0, false}, "DataBase invalid..."},
               {{true, true, "", 0, false}, "invalid Table Name..."},
               {{true, true, "t", 0, false}, "No data to insert in table [No field loaded]..."},
               {{true, true, "t", 1, false}, "Table not appended for new insert..."}};
  // No error becomes an empty text here, which equals none of the messages, so a check that stays
  // silent fails its case.
  for (const Case& c : cases) EXPECT_EQ(PostPreconditionError(c.state).value_or(""), c.message);
}

// One dot may part the database from the table, so db.zrcrm passes and a.b.c does not. Blanks,
// semicolons, back quotes and hyphens are refused, as is the empty name.
TEST(InsertText, TableNamesArePlainIdentifiers) {
  for (const char* good : {"zrcrm", "db.zrcrm", "a_b$1"}) EXPECT_TRUE(IsPlainTableName(good));
  for (const char* bad : {"", "a b", "t;drop table x", "a.b.c", "`t`", "t--"})
    EXPECT_FALSE(IsPlainTableName(bad)) << bad;
}

// The formats decide how the input is read: 07/03/2024 fits dd/MM/yyyy, so it is 7 March and
// becomes 2024-3-7. An input that fits no format, the empty one included, gives 1000-01-01 and no
// error.
TEST(InsertText, DatesRewrittenWithoutPaddingOrAsTheFloor) {
  const QStringList formats{"dd/MM/yyyy", "d/M/yyyy", "yyyy-M-d"};
  EXPECT_EQ(NormalizedDate("07/03/2024", formats), "2024-3-7");
  EXPECT_EQ(NormalizedDate("2024-03-07", formats), "2024-3-7");
  EXPECT_EQ(NormalizedDate("not a date", formats), "1000-01-01");
  EXPECT_EQ(NormalizedDate("", formats), "1000-01-01");
}

TEST(ConnectionText, PairsAndDsnTranslate) {
  // Plays the machine's list of data sources: it knows ZRODBC and has no value for other names.
  const auto lookup = [](const QString& dsn) -> std::optional<QString> {
    if (dsn == "ZRODBC") return QString("Server=db.local;Port=3307;Database=zandorel;User=dsnuser");
    return std::nullopt;
  };
  const TConnectionTarget direct = TranslateConnectionText(
      "Server=h;Port=3306;Database=d;User ID=u;Password=p;Provider=MSDASQL.1", lookup);
  EXPECT_EQ(direct.Host, "h");
  EXPECT_EQ(direct.Port, 3306);
  EXPECT_EQ(direct.Database, "d");
  EXPECT_EQ(direct.User, "u");
  EXPECT_EQ(direct.Password, "p");
  // The text names no server, so host and port come from the DSN. Database and user are in both:
  // zrs from the text replaces zandorel and dsnuser.
  const TConnectionTarget dsn = TranslateConnectionText(
      "Provider=MSDASQL.1;User ID=zrs;Password=x;Data Source=ZRODBC;Initial Catalog=zrs", lookup);
  EXPECT_EQ(dsn.Host, "db.local");
  EXPECT_EQ(dsn.Port, 3307);
  EXPECT_EQ(dsn.Database, "zrs");  // the text wins over its DSN
  EXPECT_EQ(dsn.User, "zrs");
  // None of these leads to a server: nothing at all, a provider alone, and a DSN the lookup does
  // not know. Each must throw rather than return a half-filled target.
  for (const char* bad : {"", "Provider=MSDASQL.1", "Data Source=UNKNOWN"})
    EXPECT_THROW(TranslateConnectionText(bad, lookup), interp::EZRException) << bad;
}

TEST(ServiceObject, SmallOperationsWithoutDatabase) {
  TPlainServiceHost host;
  TServerObjectLight object({}, nullptr, {}, &host);
  // Both flags are set by construction alone, before any database is bound.
  EXPECT_TRUE(object.Active && object.Busy);
  EXPECT_FALSE(object.DBInitiated);
  EXPECT_FALSE(object.iTable);
  EXPECT_EQ(object.SkipCacheRefresh("abc"), "**1ZRCRSSTARTZR1**abc**1ZRCRSSTOPZR1**");
  // An empty text stays empty and gets no markers around it.
  EXPECT_EQ(object.SkipCacheRefresh(""), "");
  // With no database a transaction cannot begin: the call answers -1, and the failure is counted
  // on the host passed to the constructor.
  EXPECT_EQ(object.DataBaseBeginTransZR(), -1);
  EXPECT_EQ(host.ServiceCounters().NBQueriesTransactionsBeginFailed, 1);
  // Nothing is compared here; the call only has to return without throwing.
  object.WriteStationMessage("nothing to write to", "T", "G");

  QList<QStringList> grid{{"a"}, {"b"}, {"c"}};
  // Rows close up after a removal, so index 1 below means "c", no longer "b". Index 5 is past the
  // end and leaves the grid as it is.
  TServerObjectLight::DeleteRow(grid, 0);
  EXPECT_EQ(grid, (QList<QStringList>{{"b"}, {"c"}}));
  TServerObjectLight::DeleteRow(grid, 1);
  EXPECT_EQ(grid, (QList<QStringList>{{"b"}}));
  TServerObjectLight::DeleteRow(grid, 5);
  EXPECT_EQ(grid.size(), 1);
}

TEST(ServiceObject, SessionCopyTakesTheListedFieldsOnly) {
  TServerObjectLight object({}, nullptr, {});
  interp::TTerminalUserSession parent;
  parent.SessionID = "S1";
  parent.AccountID = 42;
  parent.OwnerPwd = "pw";
  parent.OtherOptions = "{}";
  parent.ServiceProviderCode = "SP";
  parent.ServerAdress = "host:1";
  parent.UserConnectionSession = "U";
  // Set beforehand to tell "not copied" from "copied as empty": the parent's host:1 must not
  // replace it.
  object.Session.ServerAdress = "mine";
  EXPECT_TRUE(object.TerminalUserSessionCopy(parent));
  EXPECT_EQ(object.Session.SessionID, "S1");
  EXPECT_EQ(object.Session.AccountID, 42);
  EXPECT_EQ(object.Session.OwnerPwd, "pw");
  EXPECT_EQ(object.Session.OtherOptions, "{}");
  EXPECT_EQ(object.Session.ServiceProviderCode, "");
  EXPECT_EQ(object.Session.ServerAdress, "mine");
  EXPECT_EQ(object.Session.UserConnectionSession, "");
}

TEST(ServiceObject, BindingAnInserterStripsBlanksAndPrefixesTheDatabase) {
  TServerObjectLight object({}, nullptr, {});
  TiTable table;
  EXPECT_FALSE(object.iTableAppend(nullptr, "t", ""));
  EXPECT_FALSE(object.iTableAppend(&table, "", ""));
  // A field left from earlier use; binding the table must clear it, which the empty field list
  // below shows.
  table.SetFieldValue("Old", 1);
  // The blank inside the name is removed and the database put in front: "my table" with "db"
  // becomes db.mytable.
  EXPECT_TRUE(object.iTableAppend(&table, "my table", "db"));
  EXPECT_EQ(table.FTableName, "db.mytable");
  EXPECT_TRUE(table.FActive && table.FAppended);
  EXPECT_TRUE(table.FFieldsList.isEmpty());
  table.SetFieldValue("Name", "a");
  // Field names are kept in lower case, so this writes to the same field again instead of adding a
  // second one, and a null value is stored as an empty text.
  table.SetFieldValue("NAME", QVariant());
  EXPECT_EQ(table.FFieldsList, QStringList{"name"});
  EXPECT_EQ(table.FFieldsValues, QStringList{""});
  // No database bound: the precondition speaks, or silence.
  EXPECT_FALSE(table.Post(false, true, false, 1).ResultState);
  // The same failed precondition, but with the second argument false it arrives as an exception
  // instead of a result.
  EXPECT_THROW(table.Post(false, false, false, 1), interp::EDatabaseError);
}

}  // namespace
}  // namespace zr::runtime

namespace zr::runtime {
namespace {

struct CountingPart {
  int resets = 0;
  int uses = 0;
  void Reset() { ++resets; }
};
// Has no Reset, so Parts must also hold a type without one, and Release must cope with it.
struct PlainPart {
  int value = 7;
};

TEST(ServiceObject, PartsAreMadeOnceAndResetOnHandBack) {
  TServerObjectLight object({}, nullptr, {});
  // Find only looks: it gives null until Part has made the object.
  EXPECT_EQ(object.Parts.Find<CountingPart>(), nullptr);
  ++object.Parts.Part<CountingPart>().uses;
  ++object.Parts.Part<CountingPart>().uses;
  EXPECT_EQ(object.Parts.Part<PlainPart>().value, 7);
  // Handing back resets a part but keeps it. Two uses show that both Part calls reached the same
  // object, and the count outlives the release because this Reset leaves it alone.
  object.Release(false);
  ASSERT_NE(object.Parts.Find<CountingPart>(), nullptr);
  EXPECT_EQ(object.Parts.Find<CountingPart>()->uses, 2);
  EXPECT_EQ(object.Parts.Find<CountingPart>()->resets, 1);
}

}  // namespace
}  // namespace zr::runtime
