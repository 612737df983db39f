// Connection definitions: one name per set of lines that holds no secret, sharing between
// connections, release by the last holder, and the parameters a connection accepts.
#include <gtest/gtest.h>

#include <QSqlDatabase>

#include "script/services/ConnectionDefinitions.h"
#include "script/services/FdoErrors.h"

namespace zr::builtins::test {
namespace {

// Exercises the registry of connection definitions in process: GetDataBaseConnectionStr registers
// a list of lines and answers a name in ResultString, and that name is the key for finding,
// holding and opening the definition. The registry outlives a single call and is shared, so the
// tests use different lines and do not hold or release one another's definitions. A hold counts as
// long as its pointer lives. Opening is tried only with definitions it must refuse, so no server
// is needed.
TEST(ConnectionDefinitions, EqualLinesShareOneNameThatHoldsNoSecret) {
  const QStringList lines{"DriverID = MySQL", "Server = db1", "Password=s3cret"};
  const interp::TAllResultTypeExtended first = GetDataBaseConnectionStr(lines);
  ASSERT_TRUE(first.ResultBoolean);
  EXPECT_FALSE(first.ResultBoolean1);
  EXPECT_EQ(first.TypeResult, "STRING");
  EXPECT_FALSE(first.ResultString.contains(QStringLiteral("s3cret")));
  // Blanks do not count; letters and order do.
  EXPECT_EQ(
      GetDataBaseConnectionStr({"DriverID=MySQL", "Server=db1", "Password = s3cret"}).ResultString,
      first.ResultString);
  // Only the password differs here, so the name must depend on it without showing it; otherwise
  // two scripts with different passwords would share one definition.
  EXPECT_NE(
      GetDataBaseConnectionStr({"DriverID=MySQL", "Server=db1", "Password=other"}).ResultString,
      first.ResultString);

  const std::optional<TConnectionDefinition> definition =
      FindConnectionDefinition(first.ResultString);
  ASSERT_TRUE(definition.has_value());
  // The driver line is taken out of the list and split at the equals sign with its blanks removed:
  // "DriverID = MySQL" gives "MySQL".
  EXPECT_EQ(definition->DriverID, "MySQL");
  // The other lines are kept as written.
  EXPECT_EQ(definition->Params, QStringList({"Server = db1", "Password=s3cret"}));
}

TEST(ConnectionDefinitions, AnEmptyListIsRefused) {
  const interp::TAllResultTypeExtended r = GetDataBaseConnectionStr({});
  EXPECT_FALSE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "Parameters List empty.");
}

TEST(ConnectionDefinitions, TheLastHolderRemovesTheDefinition) {
  const QString name = GetDataBaseConnectionStr({"DriverID=MySQL", "Server=held"}).ResultString;
  std::shared_ptr<const void> one = HoldConnectionDefinition(name);
  std::shared_ptr<const void> two = HoldConnectionDefinition(name);
  ASSERT_TRUE(one && two);
  one.reset();
  // Another run still uses it: it stays.
  EXPECT_TRUE(FindConnectionDefinition(name).has_value());
  two.reset();
  EXPECT_FALSE(FindConnectionDefinition(name).has_value());
  // Once removed, a definition cannot be revived by its name: a hold on an unknown name is null,
  // and the lines must be registered again.
  EXPECT_EQ(HoldConnectionDefinition(name), nullptr);
}

TEST(ConnectionDefinitions, OnlyTheMySqlDriverAndItsParametersOpen) {
  const struct {
    QStringList lines;
    const char* message;
  } cases[] = {
      {{"DriverID=SQLite", "Database=x"}, "Unsupported DriverID [SQLite]"},
      {{"DriverID=MySQL", "Pooled=True"}, "Unsupported connection parameter [pooled]"},
      {{"DriverID=MySQL", "Port=abc"}, "Unsupported connection parameter [port]"},
      {{"DriverID=MySQL", "CharacterSet=utf8; DROP"},
       "Unsupported connection parameter [characterset]"},
  };
  // Registering accepts these lines; the refusal comes on opening, as an EFdoError. The message
  // gives the parameter's name in lower case and leaves out its value.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.message);
    const QString name = GetDataBaseConnectionStr(k.lines).ResultString;
    try {
      OpenDefinitionConnection(*FindConnectionDefinition(name), QStringLiteral("probe"));
      ADD_FAILURE() << "opened";
    } catch (const EFdoError& e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(k.message));
    }
    // A refused opening must leave no Qt connection behind, also because the next case uses the
    // name "probe" again.
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("probe")));
  }
}

}  // namespace
}  // namespace zr::builtins::test
