// The accounts' commands over the demo model.
#include "tests/tools/platform-sim/model/ModelChecks.h"

namespace zr::test::model::accounts {
namespace {

TEST(AccountsModel, EveryIdIsRead) {
  // This command looks up a name and not a number, so {id} stands for the text searched, on page
  // 1.
  CheckIdsRead({
      {QStringLiteral("ACCOUNT_SEARCH"),
       {QStringLiteral("{id}"), QStringLiteral("1")},
       QStringLiteral("Mama"),
       QStringLiteral("Fresh"),
       {0, QStringLiteral("0")}},
  });
}

TEST(AccountsModel, SearchFindsEveryPageOfItsNameByPart) {
  DemoPlatform demo;
  const QStringList mama =
      demo.Ask(QStringLiteral("ACCOUNT_SEARCH"), {QStringLiteral("mama"), QStringLiteral("1")})
          .reply;
  // The lower-case "mama" must find the capitalised name.
  EXPECT_TRUE(Cells(mama.value(2)).contains(QStringLiteral("Mama Ngo Foods")));
  const qint64 all =
      demo.Model().Count(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE name LIKE '%a%'"));
  int rows = 0;
  // Pages are read until one is empty; the limit of 100 ends the loop even if the page number were
  // ignored.
  for (int page = 1; page < 100; ++page) {
    const QStringList reply =
        demo.Ask(QStringLiteral("ACCOUNT_SEARCH"), {QStringLiteral("a"), QString::number(page)})
            .reply;
    if (reply.value(0).toInt() == 0) break;
    EXPECT_LE(reply.value(0).toInt(), 6);
    rows += reply.value(0).toInt();
  }
  // Rows dropped or repeated between pages would put the sum off.
  EXPECT_EQ(rows, all);
}

}  // namespace
}  // namespace zr::test::model::accounts
