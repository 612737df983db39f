// The world the platform knows, over the demo model: each list is the one asked.
#include "tests/tools/platform-sim/model/ModelChecks.h"

namespace zr::test::model::reference {
namespace {

TEST(ReferenceModel, EveryIdIsRead) {
  const EmptyReply none{0, QStringLiteral("0")};
  CheckIdsRead({
      {QStringLiteral("COUNTRY_CITIES"),
       {QStringLiteral("{id}"), QString()},
       QStringLiteral("CM"),
       QStringLiteral("GH"),
       none},
      {QStringLiteral("COUNTRY_CITIES"),
       {QStringLiteral("CM"), QStringLiteral("{id}")},
       QStringLiteral("Dou"),
       QStringLiteral("Ya"),
       none},
      {QStringLiteral("COUNTRY_CITIES_ZR"),
       {QStringLiteral("{id}"), QStringLiteral("D")},
       QStringLiteral("Cameroon"),
       QStringLiteral("Senegal"),
       none},
      {QStringLiteral("COUNTRY_REGIONS"),
       {QStringLiteral("{id}"), QString()},
       QStringLiteral("CM"),
       QStringLiteral("GA"),
       none},
      {QStringLiteral("COUNTRIES_ZR"),
       {QStringLiteral("1"), QStringLiteral("{id}")},
       QStringLiteral("Ca"),
       QStringLiteral("Gh"),
       none},
      // A Ghanaian account trades in its country's currency first; an unknown one in none.
      {QStringLiteral("ZR_CURRNCIES"),
       {QStringLiteral("{id}"), QString()},
       QStringLiteral("1001"),
       QStringLiteral("5010"),
       none},
  });
}

TEST(ReferenceModel, ListsCountTheirRowsAndTheCitySearchReadsItsStart) {
  DemoPlatform demo;
  const QStringList cities =
      demo.Ask(QStringLiteral("COUNTRY_CITIES"), {QStringLiteral("CM"), QStringLiteral("dou")})
          .reply;
  EXPECT_EQ(cities, (QStringList{QStringLiteral("2"), QStringLiteral("Douala`Doume`")}));
  const QStringList countries = demo.Ask(QStringLiteral("ZR_COUNTRIES"), {}).reply;
  EXPECT_EQ(countries.value(0).toInt(), Cells(countries.value(1)).size());
  EXPECT_EQ(Cells(countries.value(1)).size(), Cells(countries.value(4)).size());
  EXPECT_EQ(countries.value(5).toInt(), Cells(countries.value(6)).size());
  const QStringList sectors = demo.Ask(QStringLiteral("ZR_BUSINESSSECTORS"), {}).reply;
  for (int count : {0, 3, 6})
    EXPECT_EQ(sectors.value(count).toInt(), Cells(sectors.value(count + 1)).size()) << count;
  const QStringList currencies =
      demo.Ask(QStringLiteral("ZR_CURRNCIES"), {QStringLiteral("1001"), QString()}).reply;
  EXPECT_EQ(Cells(currencies.value(1)).value(0), QStringLiteral("XAF"));
  EXPECT_EQ(currencies.value(0).toInt(), Cells(currencies.value(1)).size());
  EXPECT_EQ(currencies.value(3).toInt(), Cells(currencies.value(2)).size());
}

}  // namespace
}  // namespace zr::test::model::reference
