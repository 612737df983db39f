// The forms on the test database: the owner's background images and the database's fresh short
// ids that separate a named form's properties on graphic terminals.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "tests/db/TestDatabase.h"
#include "tests/script/builtins/forms/FormsFixture.h"

namespace zr::builtins::test {
namespace {

// Runs the graphic forms against a real database. SetUp connects the service, opens a graphic
// session and stores three images, of which just image 7 suits the session's owner. The owner id
// differs from test to test, so the assertions do not depend on rows of others.
class FormsDbTest : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // checked before db is used.
    if (IsSkipped() || HasFatalFailure()) return;
    f.service.UseDataBase(db);
    f.Graphical();
    // An owner of this test only: parallel tests share the tables.
    owner = qint64(QUuid::createUuid().data1 & 0x7fffffff);
    // This must follow Graphical(), which sets the owner to 20.
    f.service.session.OwnerAccountID = owner;
    QSqlQuery q(db);
    ASSERT_TRUE(q.prepare(QStringLiteral(
        "INSERT INTO zrimages (AccountID, ImageID, ImageType) VALUES (?, 7, '1'), (?, 8, '2'), "
        "(?, 9, '1')")));
    // The values bind in order: images 7 and 8 go to this owner, image 9 to the next account
    // number.
    for (const qint64 account : {owner, owner, owner + 1}) q.addBindValue(account);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  void TearDown() override {
    // The service lets go of the database before the base fixture tears down. googletest also
    // comes here after a skipped or failed SetUp.
    f.service.DropDataBase();
    TestDatabaseFixture::TearDown();
  }
  QString Owner() const { return QString::number(owner); }
  FormsFixture f;
  qint64 owner = 0;
};

TEST_F(FormsDbTest, OnlyTheOwnersImageOfTheBackgroundTypeIsShown) {
  TAllResultTypeExtended r = f.Ask("INPUT", {S("H"), S("a"), I("30"), S(""), S("7")});
  EXPECT_EQ(r.ResultString, "ok");
  EXPECT_EQ(FormsFixture::Items(f.terminal.screens.value(0)).value(0),
            (ScreenItem{"26", Owner() + ":7", ""}));
  // Image 8 has the wrong type, 9 belongs to another account and 12 was not inserted. The three
  // cases give the same message and send no screen.
  for (const char* image : {"8", "9", "12"}) {
    r = f.Ask("INPUT", {S("H"), S("a"), I("30"), S(""), S(image)});
    EXPECT_EQ(r.ResultString, QStringLiteral("0, Background Image (") + image + ") not found");
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_TRUE(f.terminal.screens.isEmpty()) << image;
  }
}

TEST_F(FormsDbTest, GraphicNamedFormSeparatesPropertiesWithAFreshDatabaseId) {
  f.Call("INPUTFIELDADD", {S("pay"), S("Amount"), S("1"), S("0"), S("100"), S("6"), S("left"),
                           S(""), S(""), S(""), S("")});
  const QString note = f.Call("INPUTFIELDADD", {S("pay"), S("Note"), S("1"), S("0"), S(""), S("9"),
                                                S("left"), S(""), S(""), S(""), S("")})
                           .ResultString;
  const std::vector<Arg> args{S("PAY"), S("Hdr"), S("Send"), S(""), S("0"), I("30"), S("{}")};
  const TAllResultTypeExtended r = f.Ask("INPUT2", args, {"100*x"});
  EXPECT_EQ(r.ResultString, "100*x");
  const QList<ScreenItem> items = FormsFixture::Items(f.terminal.screens.value(0));
  ASSERT_GE(items.size(), 5);
  const QString separator = items[1].raw;
  // Eight hex digits sit between the fixed ends of the separator. The value differs per call, so
  // the pattern is checked here and the text is reused below.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\*\\+\\*:-[0-9a-f]{8}-:\\*\\+\\*$"))
                  .match(separator)
                  .hasMatch())
      << separator.toStdString();
  EXPECT_EQ(items.mid(0, 5), (QList<ScreenItem>{{"54", "Send", ""},
                                                {"49", separator, ""},
                                                {"39", "0", ""},
                                                {"38", "*", ""},
                                                {"76", "{}", "Body_" + note}}));
  // The field's kind: "1", then its properties, all behind the same separator.
  EXPECT_EQ(items.value(5), (ScreenItem{"", "Hdr", ""}));
  EXPECT_EQ(items.value(6).raw, "Amount");
  const QStringList properties = items.value(6).kind.split(separator);
  // The 16 parts are the kind "1", nine values from the call, three empty flags, the input id, the
  // body id and the options.
  ASSERT_EQ(properties.size(), 16);
  EXPECT_EQ(properties.mid(0, 13),
            (QStringList{"1", "1", "0", "100", "6", "left", "", "", "", "", "", "", ""}));
  EXPECT_EQ(properties[14], "Body_" + properties[13]);
  f.Ask("INPUT2", args);
  // Showing the same form again produces a new separator.
  EXPECT_NE(FormsFixture::Items(f.terminal.screens.value(0)).value(1).raw, separator);
}

}  // namespace
}  // namespace zr::builtins::test
