// Market, wallet, applications and votes: each slot that names what a request
// asks for (an account, a product, a sale, a bill, a vote, a search text, a
// page or a period) chooses the demo's answer.
#include <gtest/gtest.h>

#include "tests/tools/platform-sim/DemoNaming.h"

namespace zr::test {
namespace {

// Date identifiers as the client sends them: (year - 1) * 366 + day of the year.
constexpr auto k25Nov2026 = "741479";
constexpr auto k15Dec2026 = "741499";

// Answers that do not depend on a slot naming something, and why:
// - ZR_PRODUCT_PURCHASE, ACCOUNT_TRANSFER_SPONSORING_FINAL: the model takes
//   the product, account and amount they name (see DemoModelAnswersTest).
// - The money lists' currency (slot 1): every demo row is in XAF; the rows the
//   model adds are chosen by it.
// - ACCOUNT_PRODUCT_INFOS publication line (slot 1): a product's details are
//   the same in every publication that holds it.
const NamingCase kCommerce[] = {
    {"ACCOUNT_SEARCH", SlotsWith(5, {{1, "1"}}), 0, "Ali", "kofi", 2, "Ali Shop`",
     "Kofi Ekane`Kofi Mbarga`Kofi Mensah Trading`"},
    {"ACCOUNT_SEARCH", SlotsWith(5, {{0, "a"}}), 1, "1", "2", 2, "Accra Foods`", "Aisha Adjei`"},
    {"ZR_MARKET_PRODUCTS", SlotsWith(11, {{9, "2001"}, {10, "-1"}}), 0, "rice", "OIL", 16,
     "Rice 25 kg`Rice 25 kg`", "Palm oil 5 L`Groundnut oil 1 L`Palm oil 5 L`"},
    {"ZR_MARKET_PRODUCTS", SlotsWith(11, {{0, " "}, {10, "-1"}}), 1, "17/12/2026", "19/12/2026", 5,
     "Akwa market week`", "Bonaberi rice days`"},
    {"ZR_MARKET_PRODUCTS", SlotsWith(11, {{0, "a"}, {9, "2001"}}), 10, "-1", "2", 2,
     "4001`4002`4007`4003`", "4004`4005`4010`4009`"},
    {"SELLER_PRODUCTS", SlotsWith(5, {}), 2, "pa", "ri", 1, "Palm oil 5 L`", "Rice 25 kg`"},
    {"ACCOUNT_PRODUCT_INFOS", SlotsWith(4, {{1, "4003"}}), 0, "3003", "3001", 0, "Rice 25 kg",
     "Palm oil 5 L"},
    {"ACCOUNT_PUBLISHED_PRODUCTS_SIMPLE", SlotsWith(11, {{1, "8"}, {10, "-1"}}), 0, "5010", "1001",
     6, "Fresh Farm`", "Demo Shop`"},
    {"ACCOUNT_RECHARGES", SlotsWith(32, {{0, "1001"}, {2, "0"}, {3, "0"}}), 10, "-1", "2", 8,
     "77007`77006`77005`", "77004`77001`77002`"},
    {"ACCOUNT_RECHARGES", SlotsWith(32, {{0, "1001"}, {2, "0"}, {10, "-1"}}), 3, k25Nov2026,
     k15Dec2026, 8, "77001`77002`77003`", "77007`77006`77005`"},
    {"ACCOUNT_RECHARGES", SlotsWith(32, {{0, "1001"}, {10, "-1"}}), 7, "", "sponsoring", 8,
     "77007`", "77006`"},
    {"ACCOUNT_TRANSFERS_LIST", SlotsWith(22, {{0, "1001"}, {10, "-1"}}), 4, "Ali", "Kofi", 1,
     "Ali Shop`Ali Shop`", "Kofi Mbarga`Kofi Market`"},
    {"ACCOUNT_TRANSFERS_LIST", SlotsWith(22, {{0, "1001"}, {2, "-1"}, {10, "-1"}}), 3, k25Nov2026,
     k15Dec2026, 5, "20/11/2026", "14/12/2026"},
    {"ACCOUNT_PURCHASES_LIST", SlotsWith(15, {{0, "1001"}}), 12, "-1", "2", 13,
     "PC-1006`PC-1005`PC-1004`", "PC-1003`"},
    {"ACCOUNT_PURCHASES_LIST", SlotsWith(15, {{0, "1001"}, {12, "-1"}}), 4, "rice", "pepper", 13,
     "PC-1005`PC-1002`", "PC-1004`"},
    {"ACCOUNT_WITHDRAW", SlotsWith(22, {{0, "1001"}, {2, "0"}, {10, "-1"}}), 3, k25Nov2026,
     k15Dec2026, 2, "10000`2500.5`", "7500`20000`5000`"},
    {"ACCOUNT_BILLS_REFERENCE", SlotsWith(15, {{9, "1"}, {12, "-1"}}), 0, "INV-7", "ct-2026", 14,
     "5000000001`", "5000000030`21`20`"},
    {"ACCOUNT_BILLS_REFERENCE", SlotsWith(15, {{0, "INV"}, {9, "1"}}), 12, "-1", "2", 14,
     "5000000030`21`20`", "5000000020`5000000025`7`"},
    {"ACCOUNT_BILL_INFOS", SlotsWith(3, {}), 0, "5000000001", "7", 2, "Ali Shop", "Kofi Market"},
    {"ACCOUNT_BILLS_LIST", SlotsWith(15, {{0, "1001"}, {12, "-1"}}), 6, "INV-22", "INV-23", 14,
     "20`", "21`"},
    {"ACCOUNT_BILLS_PAYMENTS_LIST", SlotsWith(32, {{0, "1001"}, {3, k15Dec2026}, {12, "-1"}}), 2,
     "0", "741455", 14, "5000000025`5000000002`", "5000000025`"},
    {"ACCOUNT_BILLS_SETTLED_LIST", SlotsWith(32, {{0, "1001"}, {12, "-1"}}), 6, "kofi", "ali", 14,
     "7`", "21`"},
    {"ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", SlotsWith(22, {{0, "1001"}, {12, "-1"}}), 2, "survey",
     "votes", 1, "902`", "904`"},
    {"ACCOUNT_USSD_ACCESS_POINTS_LIST", SlotsWith(22, {{0, "1001"}, {1, "1"}, {4, "902"}}), 12,
     "-1", "2", 1, "5101`5102`5103`", "5104`"},
    {"ACCOUNT_USSD_ACCESS_POINTS_LIST",
     SlotsWith(22, {{0, "1001"}, {1, "1"}, {4, "902"}, {12, "-1"}}), 2, "quiz", "hours", 1, "5102`",
     "5104`"},
    {"ACCOUNT_USSD_ACCESS_POINTS_LOAD", SlotsWith(5, {{1, "1001"}, {2, "1"}}), 0, "5103", "5101", 1,
     "Old survey", "Customer care"},
    {"ACCOUNT_ZR_VOTES_STATISTICS_LOAD", SlotsWith(12, {{1, "1001"}, {3, "1"}}), 0, "5301", "5302",
     2, "Shoes`Bags`Watches`", "Fast`On time`Late`"},
    {"SALE_GET_DELIVERY_INFOS", SlotsWith(12, {}), 0, "880001", "880004", 1, "Palm oil 5 L",
     "Rice 25 kg"},
    {"ACCOUNT_SALES_LIST", SlotsWith(22, {{0, "1001"}, {2, "0"}, {3, "0"}, {14, "0"}}), 12, "-1",
     "2", 13, "880006`880007`880005`", "880004`880002`880001`"},
    {"ACCOUNT_SALES_LIST", SlotsWith(32, {{0, "1001"}, {12, "-1"}, {15, "100"}}), 4, "rice",
     "phone", 13, "880004`", "880005`"},
    {"GET_ACCOUNT_SALES_ALERTS_COUNT", SlotsWith(7, {{0, "1001"}}), 1, "0", "1", 0, "1", "0"},
};

TEST(DemoNamingSlots, CommerceAnswersBelongToWhatTheyName) {
  DemoPlatform demo;
  for (const NamingCase& c : kCommerce) ExpectNamed(demo, c);
}

// The lists are the signed-in account's own: another account's (a trader who
// sells nothing) are empty.
TEST(DemoNamingSlots, AnotherAccountsListsAreNotTheDemoAccounts) {
  DemoPlatform demo;
  const struct {
    const char* command;
    int count;
    int account;
  } lists[] = {
      {"ACCOUNT_RECHARGES", 32, 0},
      {"ACCOUNT_TRANSFERS_LIST", 22, 0},
      {"ACCOUNT_PURCHASES_LIST", 15, 0},
      {"ACCOUNT_WITHDRAW", 22, 0},
      {"ACCOUNT_BILLS_LIST", 15, 0},
      {"ACCOUNT_BILLS_PAYMENTS_LIST", 32, 0},
      {"ACCOUNT_BILLS_SETTLED_LIST", 32, 0},
      {"ACCOUNT_SALES_LIST", 22, 0},
      {"ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", 22, 0},
      {"GET_ACCOUNT_SALES_ALERTS_COUNT", 7, 0},
      {"ACCOUNT_PUBLISHED_PRODUCTS_SIMPLE", 11, 0},
  };
  for (const auto& list : lists) {
    QStringList own(list.count), other(list.count);
    own[list.account] = QStringLiteral("1001");
    other[list.account] = QStringLiteral("1121");
    EXPECT_NE(demo.Ask(list.command, own).reply.value(0), "0") << list.command;
    EXPECT_EQ(demo.Ask(list.command, other).reply.value(0), "0") << list.command;
  }
}

// Every page of a list together holds each row once; the page count says how
// many pages there are; a text nothing holds finds nothing.
TEST(DemoNamingSlots, ListPagesNeverRepeatARowAndAnUnmatchedSearchIsEmpty) {
  DemoPlatform demo;
  const struct {
    const char* command;
    QStringList slotList;
    int block;
    int pages;
    int id;
    int search;
    const char* text;  // held by most rows
  } lists[] = {
      {"ACCOUNT_RECHARGES", SlotsWith(32, {{0, "1001"}}), 10, 10, 8, 7, "a"},
      {"ACCOUNT_TRANSFERS_LIST", SlotsWith(22, {{0, "1001"}}), 10, 10, 5, 4, "a"},
      {"ACCOUNT_PURCHASES_LIST", SlotsWith(15, {{0, "1001"}}), 12, 19, 13, 4, "e"},
      {"ACCOUNT_BILLS_REFERENCE", SlotsWith(15, {{9, "1"}}), 12, 15, 14, 0, "inv"},
      {"ACCOUNT_SALES_LIST", SlotsWith(22, {{0, "1001"}}), 12, 14, 13, 4, "a"},
      {"ACCOUNT_SEARCH", SlotsWith(5, {}), 1, -1, 5, 0, "a"},
  };
  for (const auto& list : lists) {
    QStringList seen;
    QStringList ask = list.slotList;
    ask[list.search] = QString::fromLatin1(list.text);
    int pages = 0;
    for (int block = 1; block <= 10; ++block) {
      ask[list.block] = QString::number(block);
      const QStringList reply = demo.Ask(list.command, ask).reply;
      if (list.pages >= 0 && block == 1) pages = reply.value(list.pages).toInt();
      const QStringList ids = reply.value(list.id).split(u'`', Qt::SkipEmptyParts);
      for (const QString& id : ids)
        EXPECT_FALSE(seen.contains(id))
            << list.command << " block " << block << ": " << id.toStdString();
      seen << ids;
      if (ids.isEmpty()) {
        if (list.pages >= 0) {
          EXPECT_EQ(block - 1, pages) << list.command;
        }
        break;
      }
    }
    EXPECT_GT(seen.size(), 3) << list.command;
    ask[list.search] = QStringLiteral("zzz");
    ask[list.block] = QStringLiteral("-1");
    EXPECT_EQ(demo.Ask(list.command, ask).reply.value(0), "0") << list.command;
  }
}

}  // namespace
}  // namespace zr::test
