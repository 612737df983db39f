// The session services against the simulator: what each sends, when it
// sends nothing, what it shows and returns.
#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <functional>

#include "core/login/Login.h"
#include "core/login/SessionCaches.h"
#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "core/services/PickerRequests.h"
#include "core/services/ProductServices.h"
#include "core/services/WebHelpers.h"
#include "platform/log/Log.h"
#include "platform/settings/RegionalSettings.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "tests/tools/SimTestSupport.h"
#include "tools/platform-sim/PagesRoute.h"

namespace zr::core::services {
namespace {

using windows::TScriptedDialogProvider;

// Calls the session services against a simulated platform and checks three things: the slots each
// request carries, the boxes the user sees and the value returned. A test sets the simulator's
// reply or fault for a command, calls the service, then reads back the requests received. The
// fixture signs in a demo identity and pins the regional formats, since both end up in the slots.
// A derived fixture adds a temporary data directory and a log sink, to follow where the financial
// code of a purchase goes. Everything runs on the shared Login, so the fixtures undo the identity,
// the sink and the connected flag when they finish.
class ServicesSimTest : public test::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    test::SetDemoIdentity();
    PinFormats();
  }
  // Fixes day-first dates and a decimal comma, so that results don't follow the regional settings
  // of the machine. Expected values such as "1500,5" and the reading of "05/03/2023" as 5 March
  // depend on it.
  static void PinFormats() {
    settings::FormatSettings fs = settings::FormatSettings::Invariant();
    fs.ShortDateFormat = "dd/MM/yyyy";
    fs.DecimalSeparator = ',';
    Login().FormatSettings.Set(fs);
  }
  void TearDown() override {
    Login().Identity.Set({});
    SimTest::TearDown();
  }

  std::shared_ptr<TScriptedDialogProvider> dialogs = std::make_shared<TScriptedDialogProvider>();
  windows::TScopedDialogProvider scope{dialogs};
};

// One kind of removal. The call is wrapped so that only the silent flag is left open, which lets
// one loop drive functions with different arguments.
struct RemovalCase {
  const char* name;
  std::function<bool(bool silent)> call;
  QString question;
  QString command;
  QStringList expected;
};

std::vector<RemovalCase> Removals() {
  return {
      {"one product",
       [](bool s) { return PubProductDelete(501, "Palm oil", s); },
       "Do you confirm the remove of [Palm oil] from the publication?",
       "ACCOUNT_DELETE_PUB_PRODUCT",
       {"501", "1001", "", "", ""}},
      {"products",
       [](bool s) {
         // The identifiers share one slot, each followed by a backtick, and their number goes in a
         // slot of its own. The question also shows that number, 3, and not the identifiers.
         return PubProductsDelete({"11", "12", "13"}, "Weekend", s);
       },
       "Do you confirm the remove of [3] products from the publication?",
       "ACCOUNT_DELETE_PUB_PRODUCT_MULTI",
       {"11`12`13`", "1001", "3", "Weekend", "Demo Shop"}},
      {"publication",
       [](bool s) { return PublicationDelete(44, "Weekend", s); },
       "Do you confirm the remove of publication [Weekend] from the zandorel?",
       "ACCOUNT_DELETE_PUB",
       {"44", "Weekend", "1001", "Demo Shop", ""}},
  };
}

// Each removal is first tried with no answer queued, which counts as "No" and must send nothing.
// It then runs through OK and NO replies, with and without the silent flag.
TEST_F(ServicesSimTest, RemovalsAskSendAndShow) {
  for (const RemovalCase& c : Removals()) {
    SCOPED_TRACE(c.name);
    // "No": nothing sent.
    dialogs->Clear();
    Sim().ClearRequests();
    EXPECT_FALSE(c.call(false));
    ASSERT_EQ(dialogs->CallsOf("SelectAction").size(), 1u);
    EXPECT_EQ(dialogs->CallsOf("SelectAction")[0].Texts, (QStringList{c.question, "Confirmation"}));
    EXPECT_TRUE(Sim().Requests().empty());

    for (const auto& [status, silent] : std::vector<std::pair<QString, bool>>{
             {"OK", false}, {"OK", true}, {"NO", false}, {"NO", true}}) {
      SCOPED_TRACE((status + (silent ? " silent" : "")).toStdString());
      dialogs->Clear();
      Sim().ClearRequests();
      Sim().SetReply(c.command, {status, "Platform says " + status});
      // A yes is queued for each round, the silent ones included, so the removal goes ahead
      // whether or not the question is put.
      dialogs->QueueSelectAction(true);
      // The result follows the platform's status and not the mere arrival of an answer: "NO" is a
      // valid reply that returns false.
      EXPECT_EQ(c.call(silent), status == "OK");
      const auto sent = RequestsOf(c.command);
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].slotList, c.expected);
      const auto shown = dialogs->CallsOf("ShowMessage");
      // Silent suppresses the platform's text for a refusal as well as for a success.
      if (silent) {
        EXPECT_TRUE(shown.empty());
      } else {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Texts, (QStringList{"Platform says " + status, "Server response"}));
      }
    }
  }
}

// Zero, a negative number and an empty list are turned away before the question is asked, as the
// empty dialog record shows.
TEST_F(ServicesSimTest, RemovalsWithoutIdentifierOrOfflineSendNothing) {
  EXPECT_FALSE(PubProductDelete(0, "x", false));
  EXPECT_FALSE(PublicationDelete(-3, "x", false));
  EXPECT_FALSE(PubProductsDelete({}, "x", false));
  EXPECT_TRUE(dialogs->Calls().empty());
  // Offline, a yes to the question would not help: the call still returns false and no request
  // leaves.
  Login().InternetConnection = false;
  dialogs->QueueSelectAction(true);
  EXPECT_FALSE(PubProductDelete(501, "x", false));
  EXPECT_TRUE(Sim().Requests().empty());
}

// A failed request is not the same as a "NO" reply. There is no platform text to pass on, so the
// service shows its own, and the silent flag does not hold it back.
TEST_F(ServicesSimTest, FailedRemovalShowsItsFailureTextEvenWhenSilent) {
  Sim().SetFault(sim::Fault::Http500);
  dialogs->QueueSelectAction(true);
  EXPECT_FALSE(PubProductsDelete({"11"}, "Weekend", true));
  const auto shown = dialogs->CallsOf("ShowMessage");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Texts,
            (QStringList{"Impossible to remove products from publication...", "Information"}));
}

// Nearly all fields get a value of their own, so two swapped slots would show up in the
// comparison. Tests that need a variant change a copy.
records::TZRPurchaseInfos Purchase() {
  records::TZRPurchaseInfos p;
  p.BuyerAccountID = 1001;
  p.OperatorID = 9;
  p.PubProdID = 5000000001;  // past 32 bits
  p.Quantity = 2;
  p.FinancialCode = "4321";
  p.MarketDay = "05/03/2023";
  p.ConsumerID1 = "c1";
  p.ConsumerID2 = "c2";
  p.DeliverCode = true;
  p.DelivererAccountID = 77;
  p.DeliveryFullNames = "Ada N.";
  p.DeliveryOperatorName = "Moto Express";
  p.DeliveryTelephone = "+237 6";
  p.DeliveryAddress = "Rue 1";
  p.DeliveryCountry = "Cameroon";
  p.DeliveryCity = "Douala";
  p.DeliveryInformation = "Gate B";
  p.DeliveryCost = 1500.5;
  p.Weigth = 3;
  p.WeigthCategory = 1;
  p.ElectronicDelivery = false;
  p.PhysicalDelivery = true;
  return p;
}

// Compares the complete slot list, so both the position and the form of each value are fixed.
TEST_F(ServicesSimTest, PurchaseSendsAll32Slots) {
  Sim().SetReply("ZR_PRODUCT_PURCHASE", {"OK", "Your purchase is registered."});
  const records::TAllResultType result = BuyProduct(Purchase());
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_EQ(QString(result.ResultString), "Your purchase is registered.");
  const auto sent = RequestsOf("ZR_PRODUCT_PURCHASE");
  ASSERT_EQ(sent.size(), 1u);
  // The order is the request's, not the record's. The date loses its leading zeros, the cost is
  // written with a comma, and flags become "1" or "0". "demo" and "2000" are not in the purchase
  // and come from the signed-in identity. The 24 values are then filled with empty slots up to 32.
  QStringList expected{"1001",   "5000000001", "2",     "5/3/2023", "c1",     "c2",
                       "demo",   "2000",       "9",     "4321",     "1",      "77",
                       "Ada N.", "+237 6",     "Rue 1", "Cameroon", "Douala", "Gate B",
                       "1500,5", "3",          "1",     "0",        "1",      "Moto Express"};
  while (expected.size() < 32) expected.append("");
  EXPECT_EQ(sent[0].slotList, expected);
  const auto shown = dialogs->CallsOf("ShowMessage");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Texts[1], "Server Repport");
}

// The financial code reaches the platform and nothing else: no log line, no
// cache file, no answer from the cache in restore mode.
class PurchaseSecretTest : public ServicesSimTest {
 protected:
  void SetUp() override {
    ServicesSimTest::SetUp();
    // The host is read before Initialise and put back after it, and identity and formats are set
    // once more, so that the purchases still reach the simulator as the demo user whatever
    // Initialise resets. The temporary data directory already exists by then, because members are
    // built before SetUp.
    const QString host = Login().ActiveHost();
    Login().Initialise();
    Login().SetActiveHost(host);
    test::SetDemoIdentity();
    PinFormats();
    log::SetSink([this](const log::LogEntry& e) { logLines << e.title + " " + e.text; });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it has to go before the fixture does.
    log::SetSink({});
    Login().UserConnected = false;
    ServicesSimTest::TearDown();
  }
  test::TempDataDir dataDir;
  QStringList logLines;
};

// Sends the same purchase three times: accepted, failing with a server error, and failing again in
// restore mode. Three recorded requests show that the last one was really sent. Then the caches
// are written, and the log and files are searched for the code.
TEST_F(PurchaseSecretTest, CodeIsNeverLoggedKeptOrReplayed) {
  records::TZRPurchaseInfos p = Purchase();
  p.FinancialCode = "FIN-CODE-9876";
  p.Silent = true;
  Sim().SetReply("ZR_PRODUCT_PURCHASE", {"OK", "Your purchase is registered."});
  ASSERT_TRUE(BuyProduct(p).ResultBoolean);
  Sim().SetFault(sim::Fault::Http500);
  EXPECT_FALSE(BuyProduct(p).ResultBoolean);
  Login().AutoRestoreMode = true;
  EXPECT_FALSE(BuyProduct(p).ResultBoolean);  // sent, not answered from the cache
  EXPECT_EQ(RequestsOf("ZR_PRODUCT_PURCHASE").size(), 3u);
  // Puts the session in a connected state with automatic login before the saves below; TearDown
  // takes the connected flag back.
  Login().UserConnected = true;
  Login().AutoLoginEnabled = 1;
  // The purchase is never kept; a read beside it makes sure the cache files are written.
  DeepCache& deep = Login().Caches().Deep();
  deep.StoreAnswer(deep.AddDeepBuffer("ACCOUNT_BALANCE", {"57"}), "OK**1ZREOLZR1**");
  EXPECT_TRUE(Login().TimerSaveStateTimer());
  Login().WritePertinentCache();
  // Without this check an empty log would let the loop below pass without having looked at
  // anything.
  EXPECT_FALSE(logLines.isEmpty());
  for (const QString& line : logLines)
    EXPECT_FALSE(line.contains("FIN-CODE-9876")) << line.toStdString();
  // Walks the data directory with its subfolders and searches the raw bytes of each file, so it
  // need not know the names or formats of the cache files.
  QDirIterator files(dataDir.path(), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("FIN-CODE-9876")) << file.fileName().toStdString();
  }
}

TEST_F(ServicesSimTest, PurchaseRefusedOrSilentOrNotADate) {
  Sim().SetReply("ZR_PRODUCT_PURCHASE", {"NO", "Insufficient balance."});
  records::TZRPurchaseInfos p = Purchase();
  p.Silent = true;
  // A refusal still hands the platform's text back in ResultString, so a silent caller can show it
  // itself.
  const records::TAllResultType refused = BuyProduct(p);
  EXPECT_FALSE(refused.ResultBoolean);
  EXPECT_EQ(QString(refused.ResultString), "Insufficient balance.");
  EXPECT_TRUE(dialogs->Calls().empty());

  // Clearing here lets the single check at the end cover both calls that follow: the unreadable
  // date and the lost connection each stop the purchase before it is sent.
  Sim().ClearRequests();
  p.MarketDay = "someday";
  EXPECT_FALSE(BuyProduct(p).ResultBoolean);
  Login().InternetConnection = false;
  p.MarketDay = "05/03/2023";
  EXPECT_FALSE(BuyProduct(p).ResultBoolean);
  EXPECT_TRUE(Sim().Requests().empty());
}

TEST_F(ServicesSimTest, BalancesAndProducts) {
  Sim().SetReply("ACCOUNT_BALANCE", {"2", "XAF`EUR`", "125000,5`85`", "", ""});
  QStringList currencies{"keep"}, balances{"keep"};
  // The reply holds parallel lists with a backtick after each entry. The result is the amount
  // beside the requested currency, here "125000,5" read as 125000.5, and the two lists are
  // replaced, so "keep" disappears.
  EXPECT_DOUBLE_EQ(GetAccountBalances(1001, "XAF", &currencies, &balances), 125000.5);
  EXPECT_EQ(currencies, (QStringList{"XAF", "EUR"}));
  EXPECT_EQ(balances, (QStringList{"125000,5", "85"}));
  EXPECT_EQ(RequestsOf("ACCOUNT_BALANCE")[0].slotList, (QStringList{"1001", "XAF", "", "", ""}));
  // A currency that the reply doesn't contain gives 0. Both output lists may be null, and the
  // second call sends a request of its own.
  EXPECT_DOUBLE_EQ(GetAccountBalances(1001, "USD", nullptr, nullptr), 0);
  EXPECT_EQ(RequestsOf("ACCOUNT_BALANCE").size(), 2u);

  Sim().SetReply("ACCOUNT_PRODUCTS", {"2", "Oil`Rice`", "601`602`", "6500`900`"});
  QStringList products, ids, costs;
  // The result is 3 for two products because an extra "*" row is put first in all three lists,
  // which keeps them aligned by index.
  EXPECT_EQ(GetProductsFromText(products, ids, &costs, "o", true, true), 3);
  EXPECT_EQ(products, (QStringList{"*", "Oil", "Rice"}));
  EXPECT_EQ(ids, (QStringList{"*", "601", "602"}));
  EXPECT_EQ(costs, (QStringList{"*", "6500", "900"}));
  EXPECT_EQ(RequestsOf("ACCOUNT_PRODUCTS")[0].slotList, (QStringList{"1001", "o", "", ""}));

  // The list is filled with the reply, and what it held before does not survive.
  QStringList data{"a request list"};
  Sim().SetReply("ACCOUNT_PRODUCT_INFOS", {"OK", "Oil"});
  EXPECT_TRUE(GetProductInfos(&data, 601, 5000000001, true));
  EXPECT_EQ(data, (QStringList{"OK", "Oil"}));
  EXPECT_EQ(RequestsOf("ACCOUNT_PRODUCT_INFOS")[0].slotList,
            (QStringList{"601", "5000000001", "", ""}));

  Login().InternetConnection = false;
  // Offline gives -1, which a caller can tell from a balance of 0, and the lists from the earlier
  // call are left as they were.
  EXPECT_EQ(GetAccountBalances(1001, "XAF", &currencies, &balances), -1);
  EXPECT_EQ(currencies, (QStringList{"XAF", "EUR"}));
  EXPECT_FALSE(GetProductInfos(&data, 601, 1, true));
}

TEST_F(ServicesSimTest, PickerRequestsSendTheirSlots) {
  Sim().SetReply("ACCOUNT_SEARCH", {"2", "", "Ada`Anna`", "CM`GA`", "Douala`Libreville`",
                                    "5000000001`1102`", "2101`2102`"});
  // One server object serves all the requests of this test, one after another.
  TServerObject server{SessionRequestContext()};
  const auto rows = AccountSearch(server, "an", 3);
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->Names, (QStringList{"Ada", "Anna"}));
  EXPECT_EQ(rows->AccountIDs, (QStringList{"5000000001", "1102"}));
  EXPECT_EQ(RequestsOf("ACCOUNT_SEARCH")[0].slotList, (QStringList{"an", "3", "", "", ""}));

  struct Kind {
    int type;
    QString command;
    QStringList expected;
  };
  // The same function sends a different command and a different number of slots for each kind:
  // kind 2 sends four, kind 4 eleven. Kind 4 also passes user numbers besides the account.
  const std::vector<Kind> kinds{
      {1, "ACCOUNT_IMAGE_ALBUMS_LIST", {"1001", "", "0", "1", "", "", "", "", "", "", ""}},
      {2, "ACCOUNT_PRODUCTS_PUBLISHES_LIST", {"1001", "", "", ""}},
      {3, "ACCOUNT_PRODUCTS_PUBLISHED", {"1001", "", "", ""}},
      {4, "ACCOUNT_GROUP_LIST", {"1001", "2001", "2000", "", "", "", "", "", "", "*", "-1"}}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.command.toStdString());
    // One reply fits all four kinds, with different letters in each column, so the letters that
    // come back tell which column was read.
    Sim().SetReply(kind.command, {"2", "a`b`", "c`d`", "e`f`", "g`h`", "", "", ""});
    const auto items = LoadItemList(server, kind.type, "");
    ASSERT_TRUE(items);
    const auto sent = RequestsOf(kind.command);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].slotList, kind.expected);
  }
  // The replies set in the loop still stand. Kind 1 takes its captions from the fifth slot, "g"
  // and "h", while kind 4 takes them from the third and its identifiers from the second.
  EXPECT_EQ(LoadItemList(server, 1, "")->Captions, (QStringList{"g", "h"}));
  EXPECT_EQ(LoadItemList(server, 4, "")->Captions, (QStringList{"c", "d"}));
  EXPECT_EQ(LoadItemList(server, 4, "")->IDs, (QStringList{"a", "b"}));
  // A kind without a command gives an empty result; ItemKindLoads lets a caller ask beforehand.
  EXPECT_FALSE(LoadItemList(server, 5, ""));
  EXPECT_TRUE(ItemKindLoads(4));
  EXPECT_FALSE(ItemKindLoads(5));
}

TEST_F(ServicesSimTest, WebPageIsFetchedWithItsAgentAndDecodedAsWindows1252) {
  sim::PageTable pages;
  // The byte E9 is "é" in Windows-1252 but no complete character in UTF-8, so the comparison below
  // fails if the page is decoded the wrong way.
  pages.insert("p.html", {QByteArray("<title>Caf\xE9</title>"), "text/html"});
  Sim().AddGetRoute(sim::kPagesRoutePrefix, sim::MakePagesRoute(pages));
  const QString base = "http://" + Sim().HostPort() + "/pages/";
  EXPECT_EQ(GetWebLinkSourceCode(base + "p.html"), QString::fromUtf8("<title>Café</title>"));
  EXPECT_EQ(GetWebLinkSourceCode(base + "missing.html"), "");
  const auto gets = RequestsOf("GET");
  ASSERT_FALSE(gets.empty());
  // Header names are compared without case, as HTTP treats them. The first request is the one for
  // the existing page; it must carry the agent text and no cookie.
  bool agent = false, cookie = false;
  for (const auto& [name, value] : gets[0].headers) {
    agent = agent ||
            (name.compare("User-Agent", Qt::CaseInsensitive) == 0 && value == "Check for update");
    cookie = cookie || name.compare("Cookie", Qt::CaseInsensitive) == 0;
  }
  EXPECT_TRUE(agent);
  EXPECT_FALSE(cookie);
}

// The small picture is encoded in memory and served as a page, so its size, 3 by 2, can be checked
// after the download.
TEST_F(ServicesSimTest, PictureFromALink) {
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  sim::PageTable pages;
  pages.insert("a.png", {png, "image/png"});
  // Has a picture's name but an HTML body, so the load must fail on the content.
  pages.insert("not-a-picture.png", {"<html></html>", "text/html"});
  Sim().AddGetRoute(sim::kPagesRoutePrefix, sim::MakePagesRoute(pages));
  const QString base = "http://" + Sim().HostPort() + "/pages/";
  QImage loaded;
  EXPECT_TRUE(LoadImageFromUrl(base + "a.png", &loaded));
  EXPECT_EQ(loaded.size(), QSize(3, 2));
  EXPECT_FALSE(LoadImageFromUrl(base + "not-a-picture.png", &loaded));
  EXPECT_FALSE(LoadImageFromUrl(base + "missing.png", &loaded));
  // A null target is refused even when the link is good. The size check after it shows that none
  // of the failed loads changed the picture loaded first.
  EXPECT_FALSE(LoadImageFromUrl(base + "a.png", nullptr));
  EXPECT_EQ(loaded.size(), QSize(3, 2));
}

}  // namespace
}  // namespace zr::core::services
