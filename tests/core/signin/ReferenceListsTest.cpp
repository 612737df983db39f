// The session's reference-list loads and the sign-in's list loader against
// the simulator: commands, slots, target lists and their edge cases.
#include <gtest/gtest.h>

#include "core/login/Login.h"
#include "core/session/MessagesQueue.h"
#include "core/signin/PostLogin.h"
#include "core/signin/PostLoginRequests.h"
#include "core/signin/ThreadedListsExecute.h"
#include "tests/core/signin/SignInSimFixture.h"

namespace zr::core::signin {
namespace {

using L = TRefList;

// Fixture for the tests below. The ids written in SetUp come back as expected slot values: account
// 1001, user 2001 and sector 3. Changing one of them means changing the slot lists that the tests
// compare.
class ReferenceListsTest : public test::SignInSimTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the identity values below are the last ones written before a
    // test body starts.
    SignInSimTest::SetUp();
    Login().Identity.Edit([](TSessionIdentity& id) {
      id.AccountID = 1001;
      id.UserIDRoot = 2001;
      id.AccountBusinessSector = 3;
    });
  }
  static QStringList List(TRefList list) { return Login().ReferenceLists.Get(list); }
  // Counts the requests the simulator holds so far. Tests take it before and after a call, and an
  // equal count proves that the call sent nothing.
  size_t Sent() { return Sim().Requests().size(); }
  // Reads the newest request whatever its command, so it belongs right after the load under test.
  // It needs at least one earlier request, because back() on an empty container is undefined.
  QStringList LastSlots() { return Sim().Requests().back().slotList; }
  QString LastCommand() { return Sim().Requests().back().command; }
};

// A reply gives row counts and columns, and a backtick ends each row instead of separating two, so
// "XAF`EUR`" is two rows, not three. For currencies the used column comes first and the full one
// second, with the counts 2 and 3 at either end. Both lists gain an empty row 0.
TEST_F(ReferenceListsTest, EachSessionLoadSendsItsSlotsAndFillsItsLists) {
  Sim().SetReply("ZR_CURRNCIES", {"2", "XAF`EUR`", "XAF`XOF`EUR`", "3"});
  EXPECT_TRUE(Login().LoadCurrencies());
  EXPECT_EQ(LastSlots(), (QStringList{"1001", ""}));
  EXPECT_EQ(List(L::CurrenciesAll), (QStringList{"", "XAF", "XOF", "EUR"}));
  EXPECT_EQ(List(L::CurrenciesUsed), (QStringList{"", "XAF", "EUR"}));

  // Two blocks follow each other: count 2 with four columns for all countries, then count 1 with
  // two columns for the used ones. The repeated XAF must survive, because the lists are matched by
  // index: row 2 is Gabon, GA, 241, XAF.
  Sim().SetReply("ZR_COUNTRIES", {"2", "Cameroon`Gabon`", "CM`GA`", "237`241`", "XAF`XAF`", "1",
                                  "Cameroon`", "CM`"});
  EXPECT_TRUE(Login().LoadCountries());
  EXPECT_TRUE(LastSlots().isEmpty());
  EXPECT_EQ(List(L::CountriesAll), (QStringList{"", "Cameroon", "Gabon"}));
  EXPECT_EQ(List(L::CountriesCodeAll), (QStringList{"", "CM", "GA"}));
  EXPECT_EQ(List(L::CountriesAllTelCodes), (QStringList{"", "237", "241"}));
  EXPECT_EQ(List(L::CountriesAllCurCodes), (QStringList{"", "XAF", "XAF"}));
  EXPECT_EQ(List(L::CountriesUsed), (QStringList{"", "Cameroon"}));
  EXPECT_EQ(List(L::CountriesCodeUsed), (QStringList{"", "CM"}));

  Sim().SetReply("ZR_ACCOUNT_USERS", {"1", "Owner`", "2001`"});
  EXPECT_TRUE(Login().LoadAccountUsers());
  EXPECT_EQ(LastSlots(), (QStringList{"1001", ""}));
  EXPECT_EQ(List(L::AccountUsersIDAll), (QStringList{"", "2001"}));

  // Three blocks, each a count with a name column and an id column: all sectors, used sectors,
  // categories. Only the category lists get an empty row 0. The sector lists start with their
  // first real row.
  Sim().SetReply("ZR_BUSINESSSECTORS",
                 {"2", "Retail`Food`", "1`3`", "1", "Food`", "3`", "1", "Votes`", "12`"});
  EXPECT_TRUE(Login().LoadBusinessSectors());
  EXPECT_EQ(List(L::BusinessSectorsAll), (QStringList{"Retail", "Food"}));
  EXPECT_EQ(List(L::BusinessSectorsIDUsed), (QStringList{"3"}));
  EXPECT_EQ(List(L::AppsCategoriesIDsName), (QStringList{"", "Votes"}));
  EXPECT_EQ(List(L::AppsCategoriesIDs), (QStringList{"", "12"}));

  Sim().SetReply("ZR_PRODUCTS_FAMILLIES", {"2", "Oil`Fish`", "32`33`", "1", "Oil`", "32`"});
  // The first argument puts the "*" row on top of the lists, and the search text "O" travels in
  // the third slot.
  EXPECT_TRUE(Login().LoadProductsFamillies(true, "O", true));
  EXPECT_EQ(LastSlots(), (QStringList{"3", "1001", "O"}));
  EXPECT_EQ(List(L::ProdFamilliesAll), (QStringList{"*", "Oil", "Fish"}));
  EXPECT_EQ(List(L::ProdFamilliesIDUsed), (QStringList{"*", "32"}));

  // Here the full column comes before the used one, the reverse of the currency reply. The leading
  // 2 counts Bulk and Pack, and the closing 1 counts the used Pack.
  Sim().SetReply("ZR_PRODUCTS_CATEGORIES", {"2", "Bulk`Pack`", "Pack`", "1"});
  EXPECT_TRUE(Login().LoadProductsCategories(false, "", false));
  EXPECT_EQ(LastSlots(), (QStringList{"", "1001", ""}));
  EXPECT_EQ(List(L::ProdCategoriesAll), (QStringList{"Bulk", "Pack"}));
  EXPECT_EQ(List(L::ProdCategoriesUsed), (QStringList{"Pack"}));

  Sim().SetReply("ACCOUNT_PRODUCTS_PUBLISHES_LIST", {"1", "501`", "Palm oil 5 L`", ""});
  EXPECT_TRUE(Login().LoadAccountPubs(true, false));
  EXPECT_EQ(LastSlots(), (QStringList{"1001", "", "", ""}));
  EXPECT_EQ(List(L::AccountPubsIDAll), (QStringList{"*", "501"}));
  EXPECT_EQ(List(L::AccountPubsAll), (QStringList{"*", "Palm oil 5 L"}));
}

// Replies stay registered per command, so the country reply set at the top also answers the load
// made after the connection returns. Its used block has count 0 and empty columns, which still
// makes a successful load.
TEST_F(ReferenceListsTest, LoadsEdgeCases) {
  Sim().SetReply("ZR_CURRNCIES", {"1", "XAF`", "XAF`", "1"});
  Sim().SetReply("ZR_COUNTRIES", {"1", "Cameroon`", "CM`", "237`", "XAF`", "0", "", ""});
  Sim().SetReply("ZR_PRODUCTS_FAMILLIES", {"2", "Oil`Fish`", "32`33`", "0", "", ""});

  // A second call after a successful load sends nothing; Countries says true.
  ASSERT_TRUE(Login().LoadCurrencies());
  ASSERT_TRUE(Login().LoadCountries());
  const size_t before = Sent();
  // False from this load can mean "already loaded" as well as "failed", so a caller cannot tell
  // the two apart by the result alone.
  EXPECT_FALSE(Login().LoadCurrencies());
  EXPECT_TRUE(Login().LoadCountries());
  EXPECT_EQ(Sent(), before);

  // Without "all", row 0 is the first family.
  ASSERT_TRUE(Login().LoadProductsFamillies(false, {}, true));
  EXPECT_EQ(List(L::ProdFamilliesAll).value(0), "Oil");

  // After sign-out the next call loads again; the telephone and currency
  // codes keep their rows until that load empties them.
  Login().SetNoUserConnected();
  EXPECT_TRUE(List(L::CountriesAll).isEmpty());
  EXPECT_EQ(List(L::CountriesAllTelCodes), (QStringList{"", "237"}));

  // Offline: currencies are checked first and left as they are; countries go
  // to the exchange, which refuses, and the six lists stay empty.
  Login().ReferenceLists.Set(L::CurrenciesAll, {});
  // The marker row tells "left alone" from "emptied": a load that cleared its lists before testing
  // the connection would lose it. CurrenciesAll is emptied just above so that false cannot mean
  // "already loaded".
  Login().ReferenceLists.Set(L::CurrenciesUsed, {"kept"});
  Login().InternetConnection = false;
  const size_t offline = Sent();
  EXPECT_FALSE(Login().LoadCurrencies());
  EXPECT_EQ(List(L::CurrenciesUsed), QStringList{"kept"});
  EXPECT_FALSE(Login().LoadCountries());
  // The telephone codes still held "237" a moment ago, so the refused attempt itself empties the
  // lists before it fails.
  for (TRefList list : {L::CountriesAll, L::CountriesCodeAll, L::CountriesAllTelCodes,
                        L::CountriesAllCurCodes, L::CountriesUsed, L::CountriesCodeUsed})
    EXPECT_TRUE(List(list).isEmpty());
  EXPECT_EQ(Sent(), offline);
  Login().InternetConnection = true;
  EXPECT_TRUE(Login().LoadCountries());
  EXPECT_EQ(List(L::CountriesAll), (QStringList{"", "Cameroon"}));

  // A reply without a column: false, the lists as far as they got.
  Login().ReferenceLists.Clear({L::CurrenciesAll, L::CurrenciesUsed});
  // The word "many" stands where the closing count belongs. The used column and its count are well
  // formed and come first, yet neither list keeps a row.
  Sim().SetReply("ZR_CURRNCIES", {"1", "XAF`", "XAF`", "many"});
  EXPECT_FALSE(Login().LoadCurrencies());
  EXPECT_TRUE(List(L::CurrenciesAll).isEmpty());
  EXPECT_TRUE(List(L::CurrenciesUsed).isEmpty());
}

// Runs the loader once per table row and checks the notice, the command, the slots and one filled
// list. No two rows share a command, so a load that sent nothing would leave the previous row's
// command in place and fail the check.
TEST_F(ReferenceListsTest, LoaderFunctionsSendTheirSlotsAndFillTheSession) {
  struct Case {
    int function;
    QString command;
    QStringList reply;
    // The complete slot list, compared in order and length, so slots sent empty must be listed
    // too.
    QStringList slotValues;
    TRefList list;
    // Expected rows include the top entry where a list has one: an empty row for countries and
    // currencies, "*" for families, categories and publications, "0" for CRM file ids. Sectors,
    // albums and APFolders have none.
    QStringList rows;
  } cases[] = {
      {3,
       "ZR_COUNTRIES",
       {"1", "Ghana`", "GH`", "", "", "1", "Ghana`", "GH`"},
       {},
       L::CountriesCodeUsed,
       {"", "GH"}},
      {4,
       "ZR_CURRNCIES",
       {"1", "XAF`", "XAF`NGN`", "2"},
       {"1001", ""},
       L::CurrenciesAll,
       {"", "XAF", "NGN"}},
      {5,
       "ZR_BUSINESSSECTORS",
       {"1", "Retail`", "1`", "0", "", ""},
       {},
       L::BusinessSectorsIDAll,
       {"1"}},
      {6,
       "ZR_PRODUCTS_FAMILLIES",
       {"1", "Oil`", "32`", "1", "Oil`", "32`"},
       {"3", "1001", ""},
       L::ProdFamilliesIDAll,
       {"*", "32"}},
      {7,
       "ZR_PRODUCTS_CATEGORIES",
       {"1", "Bulk`", "", "1", "Pack`"},
       {"", "1001", ""},
       L::ProdCategoriesUsed,
       {"*", "Pack"}},
      {8,
       "ACCOUNT_PRODUCTS_PUBLISHES_LIST",
       {"1", "501`", "Oil 5 L`"},
       {"1001", "", "", ""},
       L::AccountPubsAll,
       {"*", "Oil 5 L"}},
      {9,
       "ACCOUNT_IMAGE_ALBUMS_LIST_NOBLOCKS",
       {"1", "x`", "701`", "", "Products`"},
       {"1001", "1", "1", "0", "", "", "", "", "", "", ""},
       L::AccountAlbumsDescriptionALL,
       {"Products"}},
      {14,
       "ZR_ACCOUNT_CRM_ALL_FILES",
       {"1", "801`", "Wholesale`"},
       {"1001"},
       L::CRMFilesIDs,
       {"0", "801"}},
      {15,
       "ZR_ACCOUNT_APFOLDERS_ALL_FILES",
       {"1", "901`", "Shop payments`"},
       {"1001"},
       L::APFoldersNames,
       {"Shop payments"}},
  };
  // Each load keeps only the address of this object, so it is declared before the loop and
  // outlives every load.
  QObject window;
  for (const Case& c : cases) {
    Sim().SetReply(c.command, c.reply);
    TListsLoad load;
    load.FunctionID = c.function;
    load.PostForm = &window;
    // A successful load hands this value back as VarInt1, while VarInt2 is 0. A failed load puts
    // message codes in both.
    load.PostVar1 = -1;
    load.GPVar = 1;
    const TListsLoadNotice notice = TZRThreadedListsExecute::Execute(Login(), load);
    // The function number is streamed into each check because EXPECT does not stop the loop, and a
    // failure message would otherwise not say which row it came from.
    EXPECT_EQ(notice.VarInt1, -1) << c.function;
    EXPECT_EQ(notice.VarInt2, 0) << c.function;
    EXPECT_EQ(LastCommand(), c.command) << c.function;
    EXPECT_EQ(LastSlots(), c.slotValues) << c.function;
    EXPECT_EQ(List(c.list), c.rows) << c.function;
  }
  // These are the partner columns of two table rows: 701 belongs to Products, and the empty name
  // pairs with the top id "0".
  EXPECT_EQ(List(L::AccountAlbumsDescriptionIDAll), QStringList{"701"});
  EXPECT_EQ(List(L::CRMFilesNames), (QStringList{"", "Wholesale"}));
}

TEST_F(ReferenceListsTest, LoaderEdgeCases) {
  QObject window;
  // Runs one load with fresh caller lists and returns VarInt1, VarInt2 and both lists, in that
  // order. The first list starts with "old", so an empty result proves that the loader cleared it.
  const auto run = [&](int function, const QString& initials1 = {}, const QString& initials2 = {}) {
    TListsLoad load;
    load.FunctionID = function;
    load.PostForm = &window;
    load.PostVar1 = 5;
    load.PostVar2 = 0;
    load.Initials1 = initials1;
    load.Initials2 = initials2;
    load.ListValues1 = std::make_shared<TGuarded<QStringList>>();
    load.ListValues1->Set({"old"});
    load.ListValues2 = std::make_shared<TGuarded<QStringList>>();
    const TListsLoadNotice notice = TZRThreadedListsExecute::Execute(Login(), load);
    return std::make_tuple(notice.VarInt1, notice.VarInt2, load.ListValues1->Get(),
                           load.ListValues2->Get());
  };
  Sim().SetReply("COUNTRIES_ZR", {"2", "Cameroon`Chad`", "CM`TD`"});
  Sim().SetReply("COUNTRY_CITIES_ZR", {"1", "Douala`"});
  Sim().SetReply("ZR_ACCOUNT_CRM_ALL_FILES", {"0", "", ""});
  // Builds 30 entries: the count 0 followed by 29 empty columns.
  Sim().SetReply("GET_RELATIONS_CONTACTS_LIST", QStringList{"0"} + QStringList(29));

  // Searches with no text send nothing and clear the caller's list.
  size_t sent = Sent();
  EXPECT_EQ(run(1), std::make_tuple(5, kMsgNotCarriedOut, QStringList{}, QStringList{}));
  // Function 2 takes the country in the first text and the city search in the second. A country
  // alone therefore still counts as a search with no text.
  EXPECT_EQ(run(2, "Cameroon"),
            std::make_tuple(5, kMsgNotCarriedOut, QStringList{}, QStringList{}));
  EXPECT_EQ(Sent(), sent);
  EXPECT_EQ(run(1, "C"),
            std::make_tuple(5, 0, QStringList{"Cameroon", "Chad"}, QStringList{"CM", "TD"}));
  EXPECT_EQ(LastSlots(), (QStringList{"0", "C"}));
  EXPECT_EQ(std::get<2>(run(2, "CM", "Do")), QStringList{"Douala"});
  EXPECT_EQ(LastSlots(), (QStringList{"CM", "Do"}));

  // CRM files without rows get no top entries.
  EXPECT_EQ(std::get<1>(run(14)), 0);
  EXPECT_TRUE(List(L::CRMFilesIDs).isEmpty());

  // A relations list with count 0 leaves one empty relation.
  EXPECT_EQ(std::get<1>(run(11)), 0);
  // The vector holds one entry more than the count: 1 for no relations here, 3 for two relations
  // in the header test. Loop over NBRelations rather than the vector's size to skip the extra one.
  EXPECT_EQ(Login().ReferenceLists.Relations().ZRRelations.size(), 1u);
  EXPECT_EQ(LastSlots().mid(0, 3), (QStringList{"2001", "1", "0"}));
  EXPECT_EQ(LastSlots().size(), 15);

  // An unknown function loads nothing and still reports done.
  sent = Sent();
  EXPECT_EQ(std::get<1>(run(10)), 0);
  EXPECT_EQ(Sent(), sent);

  // A reply without its columns and no connection report the failed load.
  Sim().SetReply("ZR_ACCOUNT_APFOLDERS_ALL_FILES", {"2"});
  // The load runs twice here, once for each std::get, so two requests go out. The sent count is
  // read again before the offline check for that reason.
  EXPECT_EQ(std::make_pair(std::get<0>(run(15)), std::get<1>(run(15))),
            std::make_pair(kMsgOfflineLoad, kMsgOffline));
  Login().InternetConnection = false;
  sent = Sent();
  EXPECT_EQ(std::get<0>(run(4)), kMsgOfflineLoad);
  EXPECT_EQ(Sent(), sent);
  Login().InternetConnection = true;
}

TEST_F(ReferenceListsTest, RelationsBecomeUserHeaders) {
  // Every column starts as two empty rows to match the count of 2, and the lines below fill only
  // the columns under test. Their indexes are positions in the whole reply, with the count at 0.
  QStringList reply = QStringList{"2"} + QStringList(29, "``");
  reply[2] = "2101`2102`";
  reply[7] = "1101`x`";
  reply[13] = "5`6`";
  reply[14] = "7`8`";
  // Column 15 carries the names and keeps its number in the session, where FieldsContacts[15]
  // holds the same two rows.
  reply[15] = "Awa Ndiaye`Kofi Mensah`";
  // The endpoint columns have one row for two relations. The first relation still receives its
  // values.
  reply[21] = "sip:local`";
  reply[22] = "sip:public`";
  Sim().SetReply("GET_RELATIONS_CONTACTS_LIST", reply);
  TListsLoad load;
  load.FunctionID = 11;
  TZRThreadedListsExecute::Execute(Login(), load);
  // Relations are copied into a local that must outlive the references taken into it below.
  const TRelations relations = Login().ReferenceLists.Relations();
  EXPECT_EQ(relations.NBRelations, 2);
  // ASSERT stops the test here, because the lines below index the vector and would read past its
  // end if it were shorter.
  ASSERT_EQ(relations.ZRRelations.size(), 3u);
  const TZRUserHeader& awa = relations.ZRRelations[0];
  EXPECT_EQ(awa.AccountHolderName, "Awa Ndiaye");
  EXPECT_EQ(awa.AccountID, 1101);
  EXPECT_EQ(awa.UserID, 2101);
  EXPECT_EQ(awa.UserProfileImageID, 5);
  EXPECT_EQ(awa.AccountProfileImageID, 7);
  EXPECT_EQ(awa.SIPLocalEndPoint, "sip:local");
  EXPECT_EQ(awa.SIPPublicEndPoint, "sip:public");
  // A bad identifier ends that relation only.
  const TZRUserHeader& kofi = relations.ZRRelations[1];
  EXPECT_EQ(kofi.AccountHolderName, "Kofi Mensah");
  EXPECT_EQ(kofi.AccountID, 0);
  // Column 2 does hold 2102 for this relation. It stays 0 because reading stopped at the account
  // id "x", while the name had already been stored.
  EXPECT_EQ(kofi.UserID, 0);
  EXPECT_EQ(relations.FieldsContacts[15], (QStringList{"Awa Ndiaye", "Kofi Mensah"}));
}

TEST_F(ReferenceListsTest, PersonalAccountsStartFourLoadersBusinessAccountsNine) {
  // The whole vector is compared, so the order counts as well as the members. Business accounts
  // get the same four first and then five more.
  EXPECT_EQ(SignInListFunctions(0), (std::vector<int>{4, 9, 11, 12}));
  EXPECT_EQ(SignInListFunctions(1), (std::vector<int>{4, 9, 11, 12, 6, 7, 8, 14, 15}));
}

TEST_F(ReferenceListsTest, AccountPrivilegesFillTheAccountSwitches) {
  QStringList reply(40);
  reply[0] = "OK";
  // Neighbouring slots alternate, odd ones 1 and even ones 0 (11 gives 1, 12 gives 0), so reading
  // one slot too early or too late would flip the switches checked below.
  for (int slot = 11; slot <= 22; ++slot) reply[slot] = QString::number(slot % 2);
  for (int slot = 31; slot <= 39; ++slot) reply[slot] = "1";
  Sim().SetReply("ACCOUNT_PRIVILEGES_AND_ALERT", reply);
  LoadAccountPrivileges(Login());
  EXPECT_EQ(LastSlots(), (QStringList{"1001", ""}));
  const TSessionPrivileges privileges = Login().Privileges.Get();
  EXPECT_EQ(privileges.Account.CanTransfer, 1);
  EXPECT_EQ(privileges.Account.CanBuy, 0);
  EXPECT_EQ(privileges.Account.CanExchange, 0);
  // This reply fills the account's switches only, so the user's own stay unknown.
  EXPECT_EQ(privileges.User.CanTransfer, kUnknown);
  EXPECT_EQ(Login().Alerts.Get().Account.SMSRecharge, 1);

  // A slot that is no number stops there; what was read stays.
  Login().Privileges.Set({});
  Login().Alerts.Set({});
  reply[13] = "n/a";
  Sim().SetReply("ACCOUNT_PRIVILEGES_AND_ALERT", reply);
  LoadAccountPrivileges(Login());
  EXPECT_EQ(Login().Privileges.Get().Account.CanBuy, 0);
  EXPECT_EQ(Login().Privileges.Get().Account.CanPayBill, kUnknown);
  // The alerts are read after the privileges, so the stop at slot 13 leaves them unknown too,
  // although their own slots hold numbers.
  EXPECT_EQ(Login().Alerts.Get().Account.SMSSystem, kUnknown);
}

// A failed round trip reaches every caller family as a failure: nothing
// changes in the session and the loader posts its offline notice.
TEST_F(ReferenceListsTest, FailedRoundTripsReachEveryCaller) {
  QObject window;
  // The same currency reply loads successfully in an earlier test, so a failure here comes from
  // the fault and not from the data.
  Sim().SetReply("ZR_CURRNCIES", {"1", "XAF`", "XAF`", "1"});
  Sim().SetReply("ACCOUNT_PRIVILEGES_AND_ALERT", QStringList(40, "1"));
  Sim().SetReply("GET_CLIENT_REGIONAL_INFOS", {"OK", "CM"});
  for (sim::Fault fault :
       {sim::Fault::Http500, sim::Fault::CloseConnection, sim::Fault::WrongReplyKey}) {
    // The fault stays in force for the whole pass: all four calls below must fail under it, not
    // just the first.
    Sim().SetFault(fault);
    // Privileges and currencies are emptied on each pass, so the checks below would notice
    // anything a failed call wrote.
    Login().Privileges.Set({});
    Login().ReferenceLists.Set(L::CurrenciesAll, {});

    const RequestResult privileges = LoadAccountPrivileges(Login());
    EXPECT_FALSE(privileges) << int(fault);
    EXPECT_EQ(Login().Privileges.Get().Account.CanTransfer, kUnknown) << int(fault);

    EXPECT_FALSE(RequestClientRegionalInfos()) << int(fault);

    EXPECT_FALSE(Login().LoadCurrencies()) << int(fault);
    EXPECT_TRUE(List(L::CurrenciesAll).isEmpty()) << int(fault);

    TListsLoad load;
    load.FunctionID = 4;
    load.PostForm = &window;
    load.PostVar1 = 5;
    const TListsLoadNotice notice = TZRThreadedListsExecute::Execute(Login(), load);
    // The 5 given as PostVar1 does not come back after a failure. The message code takes its
    // place.
    EXPECT_EQ(notice.VarInt1, kMsgOfflineLoad) << int(fault);
    EXPECT_EQ(notice.VarInt2, kMsgOffline) << int(fault);
  }
}

TEST_F(ReferenceListsTest, RegionalInformation) {
  // Takes a new copy at each call, so every check sees the session as the latest apply left it.
  const auto connection = [] { return Login().Locations.Get().ZRClientConnectionLocationInfos; };
  ApplyClientRegionalInfos(Login(), Reply({"NO", "CM"}));
  EXPECT_FALSE(connection().InitZR);
  // A "-" in place of the country still counts as an answer: InitZR is set, but the entries after
  // it are not used.
  ApplyClientRegionalInfos(Login(), Reply({"OK", "-", "ignored"}));
  EXPECT_TRUE(connection().InitZR);
  EXPECT_TRUE(connection().CountryName.isEmpty());
  // The longitude is written with a decimal comma and must still be read as 9.7679. The city is at
  // index 4, the position at 5 and 6, the dialling code at 9 and the address at 11.
  Sim().SetReply("GET_CLIENT_REGIONAL_INFOS",
                 {"OK", "CM", "Cameroon", "Littoral", "Douala", "4.0511", "9,7679", "", "+01:00",
                  "237", "233", "127.0.0.1"});
  const RequestResult reply = RequestClientRegionalInfos();
  ASSERT_TRUE(reply);
  EXPECT_EQ(LastSlots(), QStringList(5));
  // The request only fetches the reply. Nothing reaches the session until it is applied here.
  ApplyClientRegionalInfos(Login(), *reply);
  const auto info = connection();
  EXPECT_EQ(info.CountryCode, "CM");
  EXPECT_EQ(info.CITY, "Douala");
  EXPECT_DOUBLE_EQ(info.LATITUDE, 4.0511);
  EXPECT_DOUBLE_EQ(info.LONGITUDE, 9.7679);
  EXPECT_EQ(info.IDDCODE, "237");
  EXPECT_EQ(info.IPNetAdress, "127.0.0.1");
  // A position that is no number leaves both coordinates and nothing else.
  ApplyClientRegionalInfos(Login(), Reply({"OK", "GA", "Gabon", "", "Libreville", "north", "9.4"}));
  EXPECT_EQ(connection().CITY, "Libreville");
  EXPECT_DOUBLE_EQ(connection().LATITUDE, 4.0511);
  // Sign-out forgets it, so the next sign-in asks again.
  Login().SetNoUserConnected();
  EXPECT_FALSE(connection().InitZR);
}

}  // namespace
}  // namespace zr::core::signin
