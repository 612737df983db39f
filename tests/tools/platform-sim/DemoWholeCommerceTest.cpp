// Every product, publication, sale, bill, account, access point and picture
// that a market, wallet, application or vote reply of the demo names answers
// its own detail request, with its own data.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "tests/tools/platform-sim/DemoAsk.h"

namespace zr::test {
namespace {

// The tests go from lists to details: they read ids and shown values from the columns of a list
// reply, ask for the detail of each row and expect the same data there. Detail reports a failure
// when a request falls to the catch-all or gets an empty answer, while Reply returns whatever
// comes. Column drops empty cells and serves to look at one column alone; Cells keeps them, so
// that one row number fits several columns. Several tests first require rows, because a loop over
// an empty list would pass without checking anything.
QStringList Column(const QStringList& reply, int slot) {
  return reply.value(slot).split(u'`', Qt::SkipEmptyParts);
}

// Keeps empty cells, so that columns stay in step.
QStringList Cells(const QStringList& reply, int slot) {
  QStringList cells = reply.value(slot).split(u'`');
  // Each cell ends with a backtick, so the split leaves one empty part at the end: "a``c`" gives
  // a, an empty cell, c and that extra part. An empty or absent slot still splits into one part,
  // so there is always one to remove and the result is an empty list.
  cells.removeLast();
  return cells;
}

class DemoWholeCommerce : public ::testing::Test {
 protected:
  // The answer to a request that must name something the demo has.
  QStringList Detail(const QString& command, const QStringList& slotList) {
    // The checks here are not fatal, as the function has to return a value. After a failure the
    // test goes on, and `value` yields an empty string for a slot that is not there.
    const sim::FoundReply found = demo_.Ask(command, slotList);
    EXPECT_NE(found.rule, "catch-all")
        << command.toStdString() << " " << slotList.join(u'|').toStdString();
    EXPECT_FALSE(found.reply.isEmpty()) << command.toStdString();
    return found.reply;
  }
  // Takes the name another reply showed for the product and expects it in slot 0 of the product's
  // own details.
  void ExpectProduct(const QString& prod, const QString& name) {
    EXPECT_EQ(Detail("ACCOUNT_PRODUCT_INFOS", SlotsWith(4, {{0, prod}})).value(0), name)
        << "product " << prod.toStdString();
  }
  // Lists and panels show a product's picture as thumbnail 2, market rows as 1.
  static void ExpectPicture(const QString& prod, const QString& picture,
                            std::initializer_list<int> thumbs = {2}) {
    // An empty cell or "0" means that the product has no picture, so there is no file to look for.
    if (picture.isEmpty() || picture == u"0") return;
    for (int thumb : thumbs) {
      // Product 12 with picture 34 and thumbnail 2 gives Products/Product_12_Thumb2_34.JPG.
      const QString file =
          QStringLiteral("Products/Product_%1_Thumb%2_%3.JPG").arg(prod).arg(thumb).arg(picture);
      EXPECT_TRUE(QFileInfo::exists(DemoPlatform::PictureFile(file))) << file.toStdString();
    }
  }
  // Makes no check of its own, so it also suits requests that are expected to be refused, such as
  // the one for sale 42.
  QStringList Reply(const QString& command, const QStringList& slotList) {
    return demo_.Ask(command, slotList).reply;
  }

  DemoPlatform demo_;
};

TEST_F(DemoWholeCommerce, MarketRowsOpenTheirProductPublicationAndPicture) {
  // Two searches, with different text in slot 0 and a different block in slot 10, so that rows
  // beyond the first block are opened as well.
  const QStringList market = Reply("ZR_MARKET_PRODUCTS", SlotsWith(11, {{0, " "}, {10, "-1"}}));
  const QStringList all = Reply("ZR_MARKET_PRODUCTS", SlotsWith(11, {{0, "a"}, {10, "2"}}));
  ASSERT_GT(market.value(0).toInt(), 0);
  for (const QStringList& page : {market, all}) {
    const QStringList prods = Cells(page, 4), names = Cells(page, 16), pubs = Cells(page, 3),
                      pubNames = Cells(page, 5), pictures = Cells(page, 28);
    // One row number indexes all the columns, so they must be equally long; a dropped empty cell
    // would pair a product with its neighbour's name.
    for (qsizetype row = 0; row < prods.size(); ++row) {
      ExpectProduct(prods[row], names[row]);
      ExpectPicture(prods[row], pictures[row], {1, 2});
      const QStringList pub = Detail("PUB_DETAILS_FULL", SlotsWith(3, {{0, pubs[row]}}));
      EXPECT_EQ(pub.value(37), pubs[row]);
      EXPECT_EQ(pub.value(6), pubNames[row]);
      // The link is followed both ways: the row names the publication, and the publication must
      // list the row's product.
      EXPECT_TRUE(Column(pub, 21).contains(prods[row])) << pubs[row].toStdString();
    }
  }
}

// A market row's "Open" searches its publication's name: the search finds it.
TEST_F(DemoWholeCommerce, SearchingAPublicationsNameFindsIt) {
  for (const char* name :
       {"Saturday market", "Wednesday market", "Akwa market week", "Bonaberi rice days"}) {
    const QStringList found = Reply("ZR_MARKET_PRODUCTS", SlotsWith(11, {{0, name}, {10, "-1"}}));
    // Compares whole cells, so a publication whose name merely contains the searched text does not
    // count.
    EXPECT_TRUE(Cells(found, 5).contains(name)) << name;
  }
}

TEST_F(DemoWholeCommerce, PageProductsAndSalesOpenTheirProducts) {
  for (const char* account : {"1001", "1042", "5010"}) {
    const QStringList page = Reply("ACCOUNT_PUBLISHED_PRODUCTS_SIMPLE",
                                   SlotsWith(11, {{0, account}, {1, "8"}, {10, "-1"}}));
    const QStringList prods = Cells(page, 4), names = Cells(page, 16), pictures = Cells(page, 7);
    // Required for each account, so a page without products fails instead of being passed over.
    ASSERT_FALSE(prods.isEmpty()) << account;
    for (qsizetype row = 0; row < prods.size(); ++row) {
      ExpectProduct(prods[row], names[row]);
      ExpectPicture(prods[row], pictures[row]);
    }
  }
  const QStringList sales =
      Reply("ACCOUNT_SALES_LIST", SlotsWith(32, {{0, "1001"}, {12, "-1"}, {15, "100"}}));
  const QStringList alerts = Reply("GET_ACCOUNT_SALES_ALERTS_COUNT", SlotsWith(7, {{0, "1001"}}));
  // The two replies keep the same facts in different columns, so each is paired with its own:
  // product in 14 and name in 1 for the sales, 2 and 11 for the alerts.
  for (const auto& [reply, prod, name] : {std::tuple{sales, 14, 1}, std::tuple{alerts, 2, 11}}) {
    const QStringList prods = Cells(reply, prod), names = Cells(reply, name);
    ASSERT_FALSE(prods.isEmpty());
    for (qsizetype row = 0; row < prods.size(); ++row) ExpectProduct(prods[row], names[row]);
  }
}

TEST_F(DemoWholeCommerce, SalesOpenTheirDeliveryDetails) {
  // Reads two blocks of the list, as rows from either must open.
  for (const char* block : {"-1", "2"}) {
    const QStringList sales =
        Reply("ACCOUNT_SALES_LIST", SlotsWith(22, {{0, "1001"}, {12, block}}));
    const QStringList ids = Cells(sales, 13), names = Cells(sales, 1), buyers = Cells(sales, 6);
    ASSERT_FALSE(ids.isEmpty());
    for (qsizetype row = 0; row < ids.size(); ++row) {
      const QStringList sale = Detail("SALE_GET_DELIVERY_INFOS", SlotsWith(12, {{0, ids[row]}}));
      EXPECT_EQ(sale.value(0), "OK") << ids[row].toStdString();
      EXPECT_EQ(sale.value(1), names[row]);
      EXPECT_EQ(sale.value(6), buyers[row]);
      // The sale names its product by id in slot 13. The name in the list must be that product's,
      // which ties the list, the sale and the product together.
      ExpectProduct(sale.value(13), names[row]);
      ExpectPicture(sale.value(13), sale.value(27));
    }
  }
  // An id that names no sale must be answered with a refusal and not with another sale's data.
  EXPECT_EQ(Reply("SALE_GET_DELIVERY_INFOS", SlotsWith(12, {{0, "42"}})).value(0), "NO");
}

TEST_F(DemoWholeCommerce, BillsOfEveryListOpenTheirOwnDetails) {
  // Six requests whose replies share one layout: the bill's id in column 14, the customer in 1 and
  // the number in 3. That is what lets a single loop check them all; the search by reference
  // appears three times for its different blocks.
  const struct {
    const char* command;
    QStringList slotList;
  } lists[] = {
      {"ACCOUNT_BILLS_REFERENCE", SlotsWith(15, {{0, "-"}, {9, "1"}, {12, "-1"}})},
      {"ACCOUNT_BILLS_REFERENCE", SlotsWith(15, {{0, "-"}, {9, "1"}, {12, "2"}})},
      {"ACCOUNT_BILLS_REFERENCE", SlotsWith(15, {{0, "-"}, {9, "1"}, {12, "3"}})},
      {"ACCOUNT_BILLS_LIST", SlotsWith(15, {{0, "1001"}, {12, "-1"}})},
      {"ACCOUNT_BILLS_PAYMENTS_LIST", SlotsWith(32, {{0, "1001"}, {12, "-1"}})},
      {"ACCOUNT_BILLS_SETTLED_LIST", SlotsWith(32, {{0, "1001"}, {12, "-1"}})},
  };
  for (const auto& list : lists) {
    const QStringList reply = Reply(list.command, list.slotList);
    const QStringList ids = Cells(reply, 14), customers = Cells(reply, 1),
                      numbers = Cells(reply, 3);
    ASSERT_FALSE(ids.isEmpty()) << list.command;
    for (qsizetype row = 0; row < ids.size(); ++row) {
      const QStringList bill = Detail("ACCOUNT_BILL_INFOS", SlotsWith(3, {{0, ids[row]}}));
      EXPECT_EQ(bill.value(0), "OK") << ids[row].toStdString();
      // The bill must return the id asked for, so an answer that gives the same bill for every id
      // fails at the second one.
      EXPECT_EQ(bill.value(1), ids[row]);
      EXPECT_EQ(bill.value(2), customers[row]) << ids[row].toStdString();
      EXPECT_EQ(bill.value(4), numbers[row]) << ids[row].toStdString();
    }
  }
}

// An account the wallet's search offers is one money can be sent to.
TEST_F(DemoWholeCommerce, SearchedAccountsTakeATransfer) {
  QStringList all;
  // Blocks 1 to 3 are gathered into one list. More than six accounts are then required, so that
  // the transfers cover a real range of results.
  for (int block = 1; block <= 3; ++block)
    all << Cells(Reply("ACCOUNT_SEARCH", SlotsWith(5, {{0, "a"}, {1, QString::number(block)}})), 5);
  ASSERT_GT(all.size(), 6);
  for (const QString& account : all) {
    // Sends 1 XAF from account 1001 to each account found. The transfers are really carried out on
    // the same platform, one after the other.
    const QStringList sent = Reply("ACCOUNT_TRANSFER_FINAL", SlotsWith(32, {{0, "1001"},
                                                                            {4, "1"},
                                                                            {5, "XAF"},
                                                                            {7, account},
                                                                            {8, "2001"},
                                                                            {24, "95273"},
                                                                            {27, "3"}}));
    // On a refusal, slot 1 of the reply is printed along with the account.
    EXPECT_EQ(sent.value(0), "OK") << account.toStdString() << ": " << sent.value(1).toStdString();
  }
}

TEST_F(DemoWholeCommerce, ApplicationsAndVotesOpenTheirAccessPoints) {
  const QStringList folders =
      Reply("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", SlotsWith(22, {{0, "1001"}, {12, "-1"}}));
  for (const QString& app : Cells(folders, 1))
    for (const char* type : {"1", "3"}) {
      // Type "1" and type "3" are asked for every application. A list without rows is accepted
      // here, but an answer from the catch-all is not.
      const QStringList list =
          Detail("ACCOUNT_USSD_ACCESS_POINTS_LIST",
                 SlotsWith(22, {{0, "1001"}, {1, type}, {4, app}, {12, "-1"}}));
      const QStringList ids = Cells(list, 1), names = Cells(list, 2);
      for (qsizetype row = 0; row < ids.size(); ++row) {
        const QStringList point = Detail("ACCOUNT_USSD_ACCESS_POINTS_LOAD",
                                         SlotsWith(5, {{0, ids[row]}, {1, "1001"}, {2, type}}));
        EXPECT_EQ(point.value(0), "OK");
        EXPECT_EQ(point.value(1), names[row]) << ids[row].toStdString();
        // Only type "3" are votes, so the statistics are not requested for the others.
        if (QString(type) != u"3") continue;
        // The two replies write the items differently: the statistics as a column with backticks,
        // the access point as a comma-separated text in slot 7. Once split, they must match in
        // content and order.
        const QStringList stats =
            Detail("ACCOUNT_ZR_VOTES_STATISTICS_LOAD", SlotsWith(12, {{0, ids[row]}, {1, "1001"}}));
        // The statistics count the vote's own items.
        EXPECT_EQ(Column(stats, 2), point.value(7).split(u',')) << ids[row].toStdString();
      }
    }
}

}  // namespace
}  // namespace zr::test
