// Searches, pages, group feeds and counters follow what the client sends,
// after what the user did in the session as well.
#include <gtest/gtest.h>

#include <vector>

#include "tests/tools/platform-sim/DemoAsk.h"

namespace zr::test {
namespace {

struct Ask {
  const char* command;
  QStringList slotList;
};

struct FollowCase {
  const char* what;
  std::vector<Ask> before;  // what the user did first, each answered "OK" or a list
  Ask ask;
  int slot;            // the reply slot told
  const char* equals;  // its whole text
};

QStringList Products(const QString& search, const QString& page = "-1") {
  return SlotsWith(12, {{0, "1001"}, {5, search}, {6, "0"}, {10, page}});
}
QStringList Album(const QString& page) {
  return SlotsWith(12, {{0, "71"}, {2, "1001"}, {10, page}});
}
QStringList Feed(const QString& account, const QString& shown, const QString& group = "0",
                 const QString& selfOnly = "") {
  return SlotsWith(15, {{0, account},
                        {1, "0"},
                        {2, "2000"},
                        {3, QString::number(shown.count(u',') + !shown.isEmpty())},
                        {4, shown},
                        {6, "0"},
                        {7, selfOnly},
                        {8, group},
                        {9, "1001"}});
}
// The check for activities newer than the latest shown.
QStringList NewerThan(const QString& latest, const QString& selfOnly) {
  return SlotsWith(15, {{0, "1001"},
                        {1, "2000"},
                        {2, "2000"},
                        {3, "0"},
                        {5, latest},
                        {6, "0"},
                        {7, selfOnly},
                        {8, "0"},
                        {9, "1001"}});
}
QStringList Transfers(const QString& search, const QString& currency = "") {
  return SlotsWith(22, {{0, "1001"}, {1, currency}, {4, search}, {5, "1"}, {10, "-1"}});
}
const Ask kTransferToAdaShop{"ACCOUNT_TRANSFER_FINAL", SlotsWith(32, {{0, "1001"},
                                                                      {2, "demo"},
                                                                      {3, "Ada Shop"},
                                                                      {4, "700"},
                                                                      {5, "XAF"},
                                                                      {7, "1101"},
                                                                      {24, "95273"},
                                                                      {27, "3"}})};
// An activity's counters as the item asks them at first, and after a fan
// toggle left its record at item 0 with the activity in slot 4.
QStringList Counters(const QString& item, const QString& activity = "8013") {
  return SlotsWith(18,
                   {{0, item}, {3, "5"}, {4, activity}, {5, "4"}, {8, "2"}, {9, "2"}, {13, "0"}});
}
const Ask kFanOfActivity{"JOIN_FANS", SlotsWith(22, {{0, "0"},
                                                     {2, "2001"},
                                                     {3, "5005"},
                                                     {4, "0"},
                                                     {9, "8013"},
                                                     {10, "4"},
                                                     {11, "8013"},
                                                     {12, "0"},
                                                     {16, "1"}})};
const Ask kShareActivity{
    "DO_SOCIAL_SHARE_ITEM",
    SlotsWith(10, {{0, "8013"}, {3, "4"}, {4, "2"}, {6, "Look"}, {7, "1001"}, {8, "2001"}})};
const Ask kCircleCount{
    "GET_SOCIAL_NOTIFICATIONS",
    SlotsWith(12, {{0, "2001"}, {1, "2001"}, {2, "1"}, {5, "1001"}, {6, "2"}, {7, "1"}, {8, "0"}})};
const Ask kCircleList{"GET_SOCIAL_NOTIFICATIONS",
                      SlotsWith(12, {{0, "2001"}, {1, "0"}, {3, "0"}, {4, "0"}})};

const FollowCase kCases[] = {
    {"products searched by a word of the name",
     {},
     {"ACCOUNT_PRODUCTS_LIST", Products("drinks")},
     1,
     "Soft drinks crate 24`"},
    {"products searched by the start of a word",
     {},
     {"ACCOUNT_PRODUCTS_LIST", Products("Plant")},
     1,
     "Plantains (bunch)`"},
    {"the catalogue's second page",
     {},
     {"ACCOUNT_PRODUCTS_LIST", Products("", "2")},
     1,
     "Phone credit 1000`"},
    {"a search finding one product has one page",
     {},
     {"ACCOUNT_PRODUCTS_LIST", Products("Plant")},
     24,
     "1"},
    {"a transfer made is not found by another name",
     {kTransferToAdaShop},
     {"ACCOUNT_TRANSFERS_LIST", Transfers("Fatou")},
     1,
     "Fatou Diop`"},
    {"a transfer made is found by its receiver",
     {kTransferToAdaShop},
     {"ACCOUNT_TRANSFERS_LIST", Transfers("Ada")},
     1,
     "Ada Shop`Ada Fotso`"},
    {"transfers in a currency none was made in",
     {kTransferToAdaShop},
     {"ACCOUNT_TRANSFERS_LIST", Transfers("", "EUR")},
     0,
     "0"},
    {"transfers in the currency asked",
     {kTransferToAdaShop},
     {"ACCOUNT_TRANSFERS_LIST", Transfers("Ada", "XAF")},
     1,
     "Ada Shop`Ada Fotso`"},
    {"an album's first page",
     {},
     {"ACCOUNT_IMAGE_ALBUMS_DETAILS", Album("-1")},
     2,
     "7101`7102`7103`7104`7105`7106`7107`7108`7109`7110`7111`7112`"},
    {"an album's second page",
     {},
     {"ACCOUNT_IMAGE_ALBUMS_DETAILS", Album("2")},
     2,
     "7113`7114`7115`7116`7117`7118`7119`7120`7121`7122`7123`7124`"},
    {"an album's last page",
     {},
     {"ACCOUNT_IMAGE_ALBUMS_DETAILS", Album("3")},
     2,
     "7125`7126`7127`7128`7129`7130`"},
    {"an album's page count", {}, {"ACCOUNT_IMAGE_ALBUMS_DETAILS", Album("2")}, 1, "3"},
    {"the feed's next page after the activities shown",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("5005", "8001,8002,8003,8004,8005")},
     2,
     "8006`8007`8008`8009`8010`"},
    {"the feed after a single activity was shown",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "8014")},
     2,
     "8013`8012`8010`8007`8001`"},
    {"nothing more once every activity was shown",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "8013,8012,8010,8007,8001")},
     0,
     "0"},
    {"a group's feed", {}, {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "", "81")}, 2, "8302`8301`"},
    {"another group's feed", {}, {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "", "82")}, 2, "8303`"},
    {"a group with no activities",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "", "86")},
     0,
     "0"},
    {"the page's own activities only",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("5005", "", "0", "1")},
     2,
     "8001`8002`8003`8004`8005`"},
    {"none of the page's own among others' activities",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "", "0", "1")},
     0,
     "0"},
    {"a newer activity of another",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST", NewerThan("8013", "")},
     2,
     "8014`"},
    {"no newer activity of the page's own",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST", NewerThan("8013", "1")},
     0,
     "0"},
    {"fans of an activity as first asked",
     {},
     {"GET_PROD_SOCIAL_QUICK_INFOS", Counters("8013")},
     0,
     "8"},
    {"a fan join counts for the activity",
     {kFanOfActivity},
     {"GET_PROD_SOCIAL_QUICK_INFOS", Counters("0")},
     0,
     "9"},
    {"the viewer is a fan of the activity",
     {kFanOfActivity},
     {"GET_PROD_SOCIAL_QUICK_INFOS", Counters("8013")},
     1,
     "1"},
    {"a second toggle leaves the activity",
     {kFanOfActivity, kFanOfActivity},
     {"GET_PROD_SOCIAL_QUICK_INFOS", Counters("0")},
     0,
     "8"},
    {"a share counts for the activity after a fan toggle",
     {kFanOfActivity, kShareActivity},
     {"GET_PROD_SOCIAL_QUICK_INFOS", Counters("0")},
     4,
     "3"},
    {"the comments counted stay the activity's",
     {kFanOfActivity},
     {"GET_PROD_SOCIAL_QUICK_INFOS", Counters("0")},
     2,
     "5"},
    {"a new circle alert is counted", {}, kCircleCount, 2, "1"},
    {"a delivered circle alert is no longer new", {kCircleList}, kCircleCount, 2, "0"},
    {"nor counted among all", {kCircleList}, kCircleCount, 1, "4"},
};

TEST(DemoFollowsTheRequest, AnswersFollowTheSlotsTheClientFills) {
  for (const FollowCase& c : kCases) {
    DemoPlatform demo;
    for (const Ask& step : c.before) {
      const sim::FoundReply done = demo.Ask(step.command, step.slotList);
      EXPECT_NE(done.rule, "catch-all") << c.what << ": " << step.command;
      EXPECT_NE(done.reply.value(0), "NO")
          << c.what << ": " << step.command << " " << done.reply.value(1).toStdString();
    }
    const sim::FoundReply found = demo.Ask(c.ask.command, c.ask.slotList);
    EXPECT_EQ(found.reply.value(c.slot).toStdString(), c.equals)
        << c.what << " (" << found.rule.toStdString() << ")";
  }
}

}  // namespace
}  // namespace zr::test
