// The exchange, SMS-money and certification lists: where each filter
// travels and how a certification page reads.
#include <gtest/gtest.h>

#include "wallet/bills/ExchangeRequests.h"

namespace zr::wallet {
namespace {

// Checks the slot order of the exchange, SMS-money and certification requests and the reading of a
// certification page. The builders take an account and a filter and return the full list of slots,
// so whole lists are compared, empty slots included. The filters are filled by position, which
// makes the order of their members matter.
TEST(ExchangeLists, FiltersTravelInTheirSlots) {
  EXPECT_EQ(CurrenciesExchangesSlots(1001, {"XAF", "EUR", "15/03/2024", "16/03/2024", "ali"}),
            (QStringList{"1001", "XAF", "EUR", "15/03/2024", "16/03/2024", "ali", "", "", "", "",
                         "", "", "", "", ""}));
  // The order of the members is not that of the slots: "demo" comes second here but travels in
  // slot 6, after "x" in slot 4.
  TSmsMoneyFilter sms{"XAF", "demo", "x", 738759, 0, 2};
  EXPECT_EQ(SmsMoneySlots(1001, sms),
            (QStringList{"1001", "XAF", "738759", "0", "x", "", "demo", "", "", "", "2"}));
  // The leading 2 and 1 are separated on the way, into slots 1 and 5.
  TCertificationFilter certification{2, 1, "15/03/2024", "15/03/2024", "", -1};
  EXPECT_EQ(CertificationListSlots(1001, certification),
            (QStringList{"1001", "2", "15/03/2024", "15/03/2024", "", "1", "", "", "", "", "-1"}));
}

TEST(ExchangeLists, CertificationRowsCarryTheirIdentifierAndPages) {
  // Each column closes its values with a backtick. The seventh column gives the row keys, and the
  // last slot, "3", gives the number of pages and not of rows.
  QStringList reply{"2",
                    "Ali Shop`Kofi`",
                    "ali`kofi`",
                    "1/3/2024`2/3/2024`",
                    "demo`demo`",
                    "Demo Shop`Demo Shop`",
                    "5000000001`9`",
                    "",
                    "",
                    "",
                    "3"};
  const TListPage page = ReadListPage(CertificationListColumns(), core::Reply(reply),
                                      settings::FormatSettings::FromLocale(QLocale::c()));
  // Stops before the rows are indexed if the page does not hold two.
  ASSERT_EQ(page.Rows.size(), 2u);
  EXPECT_EQ(page.Rows[0].Key, "5000000001");
  EXPECT_EQ(page.Rows[1].Cells[0], "Kofi");
  EXPECT_EQ(page.Pages, 3);
  EXPECT_EQ(DeleteCertificationQuestion("Ali Shop"),
            "Do you confirm the delete of [Ali Shop] certification?");
}

}  // namespace
}  // namespace zr::wallet
