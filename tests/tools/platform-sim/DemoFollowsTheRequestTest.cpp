// Searches, pages, group feeds and counters follow what the client sends,
// after what the user did in the session as well.
#include <gtest/gtest.h>

#include <vector>

#include "tests/tools/platform-sim/DemoAsk.h"

namespace zr::test {
namespace {

// Runs a table of scenarios against the simulated platform: the steps a user took earlier are sent
// first, then one more request, and a single slot of its reply is compared with the text expected.
// Small builders fill request slots by position, so a table row spells out little beyond the
// search, page, group or activity it is about. What a step changed lives in the demo platform
// object, so the steps and the final request share one object and the next row starts with a new
// one. A separate test compares two replies, the pages followed and the pages suggested.
struct Ask {
  const char* command;
  QStringList slotList;
};

// One row of the table. An empty before list asks the question of a session in which nothing has
// been done yet.
struct FollowCase {
  const char* what;
  std::vector<Ask> before;  // what the user did first, each answered "OK" or a list
  Ask ask;
  int slot;            // the reply slot told
  // A list comes back in one slot with a backtick after each entry, so "8302`8301`" is two rows.
  // Comparing the whole text therefore checks the order and the number of rows too, not just that
  // an entry is present.
  const char* equals;  // its whole text
};

// The default page "-1" asks for the first page, so a search row need not name one; "2" asks for
// the second.
QStringList Products(const QString& search, const QString& page = "-1") {
  return SlotsWith(12, {{0, "1001"}, {5, search}, {6, "0"}, {10, page}});
}
// The album cases share album 71, which has 23 pictures: "-1" gives 1 to 12, "2" gives 13 to 23,
// and "3" lies past the end, where reply slot 0 is "0".
QStringList Album(const QString& page) {
  return SlotsWith(12, {{0, "71"}, {2, "1001"}, {10, page}});
}
// Asks for the page of activities that follows those in shown, a comma-separated list of ids. An
// empty shown asks for the first page, group "0" means no group, and selfOnly "1" keeps just the
// account's own activities.
QStringList Feed(const QString& account, const QString& shown, const QString& group = "0",
                 const QString& selfOnly = "") {
  // Slot 3 must agree with the ids in slot 4. The commas are counted and one is added unless the
  // text is empty: five ids give 4 + 1 = 5, "8014" gives 0 + 1 = 1, and "" gives 0 + 0 = 0. A
  // trailing comma would count one id too many.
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
  // Slot 5 carries the latest id, and slot 4, where Feed lists the ids shown, is not filled. The
  // account also moves: slot 1 is "1001" here but "0" in Feed, so the two builders cannot stand in
  // for each other.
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
// Search text matches the start of a word in the receiver's name. With "A" and XAF the rows are
// Ama Owusu, Ali Shop and Ada Fotso; Fatou Diop stays out although the name contains an a. An
// empty currency leaves slot 1 blank.
QStringList Transfers(const QString& search, const QString& currency = "") {
  return SlotsWith(22, {{0, "1001"}, {1, currency}, {4, search}, {5, "1"}, {10, "-1"}});
}
// The receiver 1101 is Ama Owusu: the list names the account, not what was typed.
const Ask kTransferToAmaOwusu{"ACCOUNT_TRANSFER_FINAL", SlotsWith(32, {{0, "1001"},
                                                                       {2, "demo"},
                                                                       {3, "Ama"},
                                                                       {4, "700"},
                                                                       {5, "XAF"},
                                                                       {7, "1101"},
                                                                       {8, "2001"},
                                                                       {24, "95273"},
                                                                       {27, "3"}})};
// An activity's counters as the item asks them at first, and after a fan
// toggle left its record at item 0 with the activity in slot 4.
QStringList Counters(const QString& item, const QString& activity = "8013") {
  // Item and activity are separate because they differ after a toggle: Counters("8013") puts the
  // id in slots 0 and 4, while Counters("0") leaves it in slot 4 alone and must still reach the
  // same counters. Slot 5 is "4" for an activity, where PictureCounters sends "1".
  return SlotsWith(
      18,
      {{0, item}, {2, "2001"}, {3, "5"}, {4, activity}, {5, "4"}, {8, "2"}, {9, "2"}, {13, "0"}});
}
// The same request joins and leaves, so its effect depends on how often it was sent: the fans of
// 8013 go from 8 to 9 after one, and back to 8 after two.
const Ask kFanOfActivity{"JOIN_FANS", SlotsWith(22, {{0, "0"},
                                                     {2, "2001"},
                                                     {3, "5005"},
                                                     {4, "0"},
                                                     {9, "8013"},
                                                     {10, "4"},
                                                     {11, "8013"},
                                                     {12, "0"},
                                                     {16, "1"}})};
// Goes with the activity counters: reply slot 4 reads "3" once this was sent. It is sent after a
// fan toggle there, to show that the toggle does not detach later shares from the activity.
const Ask kShareActivity{
    "DO_SOCIAL_SHARE_ITEM",
    SlotsWith(10, {{0, "8013"}, {3, "4"}, {4, "2"}, {6, "Look"}, {7, "1001"}, {8, "2001"}})};
// One activity asked alone, as the single view and the previews ask it.
QStringList Single(const QString& activity) {
  // Slot 6 names the activity, where Feed and NewerThan send "0". The answer must hold that one
  // row even when the session has a fresh post and has already asked for news.
  return SlotsWith(15, {{0, "1001"}, {1, "0"}, {2, "2000"}, {3, "0"}, {6, activity}, {9, "1001"}});
}
// Group "0" posts outside any group. A post to "81" joins the two activities that feed already
// has, 8302 and 8301, which is why the cases after it expect three group names and three
// visibilities.
Ask Post(const QString& group) {
  return {"ZR_ACTIVITIES_POST_PUBLISH",
          SlotsWith(20, {{0, "1001"}, {1, "2001"}, {2, "Fresh fish"}, {3, "4"}, {4, group}})};
}
// A picture's counters, as its tile asks them: the owner and the picture.
QStringList PictureCounters(const QString& picture) {
  // The picture id goes into slots 1 and 7 alike. Cases ask for a neighbouring picture as well,
  // since a counter kept per owner or per album would pass for the picture touched and fail for
  // the other.
  return SlotsWith(18, {{0, "1001"}, {1, picture}, {3, "5"}, {5, "1"}, {7, picture}, {13, "0"}});
}
// Shares picture 9101 of album 71 as account 2001. The share has to show in two places: the
// picture's share counter becomes "1", and its list of sharers holds "2001`".
const Ask kSharePicture{
    "DO_SOCIAL_SHARE_ITEM",
    SlotsWith(12,
              {{0, "1001"}, {1, "71"}, {2, "9101"}, {3, "1"}, {4, "1"}, {7, "1001"}, {8, "2001"}})};
// The fan toggle of a picture of an album, as its viewer sends it.
const Ask kFanPicture{"JOIN_FANS", SlotsWith(22, {{0, "0"},
                                                  {1, "9102"},
                                                  {2, "2001"},
                                                  {3, "1001"},
                                                  {8, "1001"},
                                                  {9, "71"},
                                                  {10, "1"},
                                                  {11, "0"},
                                                  {12, "0"},
                                                  {16, "1"}})};
// Kind "1" lists the fans and "2" the sharers. The list has to agree with the counter: after
// kFanPicture, picture 9102 lists four fans and its counter says "4", while 9103 keeps two in
// both.
QStringList PictureActors(const QString& album, const QString& picture, const QString& kind) {
  return SlotsWith(11, {{0, album}, {1, picture}, {2, "1"}, {5, kind}, {8, "0"}, {10, "-1"}});
}
// Page follows the same convention as the products and albums: "-1" for the first page, then "2".
QStringList Members(const QString& group, const QString& page) {
  return SlotsWith(12, {{0, group}, {1, "2000"}, {10, page}});
}
// Reply slot 2 holds the new alerts and slot 1 the total, "2" and "6" in the cases.
const Ask kCircleCount{
    "GET_SOCIAL_NOTIFICATIONS",
    SlotsWith(12, {{0, "2001"}, {1, "2001"}, {2, "1"}, {5, "1001"}, {6, "2"}, {7, "1"}, {8, "0"}})};
// Uses the same command as kCircleCount with other slots. Sending the list must not mark its
// alerts as seen, so the count asked afterwards still finds 2 new ones.
const Ask kCircleList{"GET_SOCIAL_NOTIFICATIONS",
                      SlotsWith(12, {{0, "2001"}, {1, "0"}, {3, "0"}, {4, "0"}})};

// The rows copy the requests declared above and call the builders while the program starts.
// Objects of one source file are initialized in the order they are written, so a shared request
// used here must stay above this table.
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
     "Phone credit 1000`Rice 25 kg`"},
    {"a search finding one product has one page",
     {},
     {"ACCOUNT_PRODUCTS_LIST", Products("Plant")},
     24,
     "1"},
    {"a transfer made is not found by another name",
     {kTransferToAmaOwusu},
     {"ACCOUNT_TRANSFERS_LIST", Transfers("Fatou")},
     1,
     "Fatou Diop`"},
    {"a transfer made is found by its receiver",
     {kTransferToAmaOwusu},
     {"ACCOUNT_TRANSFERS_LIST", Transfers("Owusu")},
     1,
     "Ama Owusu`"},
    {"transfers in a currency none was made in",
     {kTransferToAmaOwusu},
     {"ACCOUNT_TRANSFERS_LIST", Transfers("", "EUR")},
     0,
     "0"},
    {"transfers in the currency asked",
     {kTransferToAmaOwusu},
     {"ACCOUNT_TRANSFERS_LIST", Transfers("A", "XAF")},
     1,
     "Ama Owusu`Ali Shop`Ada Fotso`"},
    {"an album's first page",
     {},
     {"ACCOUNT_IMAGE_ALBUMS_DETAILS", Album("-1")},
     2,
     "1`2`3`4`5`6`7`8`9`10`11`12`"},
    {"an album's second page",
     {},
     {"ACCOUNT_IMAGE_ALBUMS_DETAILS", Album("2")},
     2,
     "13`14`15`16`17`18`19`20`21`22`23`"},
    {"nothing past an album's last page", {}, {"ACCOUNT_IMAGE_ALBUMS_DETAILS", Album("3")}, 0, "0"},
    {"an album's page count", {}, {"ACCOUNT_IMAGE_ALBUMS_DETAILS", Album("2")}, 1, "2"},
    {"the feed's next page after the activities shown",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("5005", "8409,8408,8407,8406,8405")},
     2,
     "8404`8403`8402`8013`8011`"},
    {"the feed after a single activity was shown",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "8014")},
     2,
     "8012`8011`8010`8008`8007`"},
    {"nothing more once every activity was shown",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST",
      Feed("1001", "7001,8002,8003,8004,8005,8006,8007,8008,8010,8011,8012")},
     0,
     "0"},
    {"a group's feed", {}, {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "", "81")}, 2, "8302`8301`"},
    {"another group's feed", {}, {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "", "82")}, 2, "8303`"},
    {"a group the demo has no posts for",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "", "999")},
     0,
     "0"},
    {"the page's own activities only",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("5005", "", "0", "1")},
     2,
     "8409`8408`8407`8406`8405`"},
    {"the signed-in account's own activities among others'",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "", "0", "1")},
     2,
     "8012`8010`7001`"},
    {"others' news stays out of the own activities",
     {{"ZR_SOCIAL_ACTIVITIES_LIST", NewerThan("8013", "")}},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "", "0", "1")},
     2,
     "8012`8010`7001`"},
    {"a post is news among the own activities",
     {Post("0")},
     {"ZR_SOCIAL_ACTIVITIES_LIST", NewerThan("8012", "1")},
     11,
     "Fresh fish`"},
    {"one activity asked is answered alone after a post and news",
     {Post("0"), {"ZR_SOCIAL_ACTIVITIES_LIST", NewerThan("8013", "")}},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Single("8002")},
     2,
     "8002`"},
    {"a post in no group has no group",
     {Post("0")},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "")},
     33,
     "`````"},
    {"a post in a group has that group's name",
     {Post("81")},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "", "81")},
     33,
     "Wholesale buyers`Wholesale buyers`Wholesale buyers`"},
    {"and that group's visibility",
     {Post("81")},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "", "81")},
     44,
     "1`1`1`"},
    {"a suggested group's feed",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST", Feed("1001", "", "87")},
     2,
     "85087`"},
    {"a suggested group's members",
     {},
     {"ACCOUNT_GROUP_MEMBERS_LIST", Members("84", "-1")},
     0,
     "8"},
    {"and their last page",
     {},
     {"ACCOUNT_GROUP_MEMBERS_LIST", Members("84", "2")},
     3,
     "2109`2110`2111`2201`"},
    {"a shared picture counts its share",
     {kSharePicture},
     {"GET_PROD_SOCIAL_QUICK_INFOS", PictureCounters("9101")},
     4,
     "1"},
    {"the owner's other pictures do not",
     {kSharePicture},
     {"GET_PROD_SOCIAL_QUICK_INFOS", PictureCounters("9102")},
     4,
     "0"},
    {"the picture's sharers list the sharer",
     {kSharePicture},
     {"ZR_SOCIAL_ACTORS_LIST", PictureActors("71", "9101", "2")},
     2,
     "2001`"},
    {"a fan of a picture counts for it",
     {kFanPicture},
     {"GET_PROD_SOCIAL_QUICK_INFOS", PictureCounters("9102")},
     0,
     "4"},
    {"the album's other pictures keep their fans",
     {kFanPicture},
     {"GET_PROD_SOCIAL_QUICK_INFOS", PictureCounters("9103")},
     0,
     "2"},
    {"the picture's fans list the fan",
     {kFanPicture},
     {"ZR_SOCIAL_ACTORS_LIST", PictureActors("71", "9102", "1")},
     2,
     "2001`2103`2102`6006`"},
    {"nor do their fans lists",
     {kFanPicture},
     {"ZR_SOCIAL_ACTORS_LIST", PictureActors("71", "9103", "1")},
     2,
     "2102`6006`"},
    {"the fans of a picture in a feed album",
     {},
     {"ZR_SOCIAL_ACTORS_LIST", PictureActors("701", "9103", "1")},
     2,
     "2102`6006`"},
    {"an album holds its account's own pictures and products",
     {},
     {"ACCOUNT_IMAGE_ALBUMS_DETAILS", Album("-1")},
     5,
     "1001`1001`1001`1001`1001`1001`1001`1001`1001`601`601`601`"},
    {"ads running on the day asked",
     {},
     {"ACCOUNT_ADS_LIST",
      SlotsWith(12, {{0, "1001"}, {1, "2001"}, {2, "741500"}, {3, "741500"}, {10, "-1"}})},
     1,
     "77`78`"},
    {"ads running in the weeks asked",
     {},
     {"ACCOUNT_ADS_LIST",
      SlotsWith(12, {{0, "1001"}, {1, "2001"}, {2, "741505"}, {3, "741520"}, {10, "-1"}})},
     1,
     "77`78`79`"},
    {"the matches of the day asked",
     {},
     {"ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES",
      SlotsWith(11, {{0, "32"}, {1, "1001"}, {2, "1"}, {3, "14/12/2026"}, {4, "14/12/2026"}})},
     5,
     "Finished`"},
    {"nothing newer than the newest shown",
     {},
     {"ZR_SOCIAL_ACTIVITIES_LIST", NewerThan("8013", "")},
     0,
     "0"},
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
    {"the new circle alerts are counted", {}, kCircleCount, 2, "2"},
    {"a circle list sent leaves them new", {kCircleList}, kCircleCount, 2, "2"},
    {"and counted among all", {kCircleList}, kCircleCount, 1, "6"},
};

// A row that fails does not stop the others, because the checks are EXPECT and not ASSERT; the
// row's text in each message tells which one it was.
TEST(DemoFollowsTheRequest, AnswersFollowTheSlotsTheClientFills) {
  for (const FollowCase& c : kCases) {
    // Built inside the loop so that posts, shares and toggles of one row cannot leak into the
    // next. A shared object would, for example, make the fan counts depend on the order of the
    // rows.
    DemoPlatform demo;
    for (const Ask& step : c.before) {
      const sim::FoundReply done = demo.Ask(step.command, step.slotList);
      // A step answered by the catch-all rule changed nothing the row relies on, and the final
      // check would then fail for a reason hard to see. Checking here points at the step itself.
      EXPECT_NE(done.rule, "catch-all") << c.what << ": " << step.command;
      // A refusal has "NO" in slot 0; slot 1 is printed with it to help tell why.
      EXPECT_NE(done.reply.value(0), "NO")
          << c.what << ": " << step.command << " " << done.reply.value(1).toStdString();
    }
    const sim::FoundReply found = demo.Ask(c.ask.command, c.ask.slotList);
    // QStringList::value gives an empty string for a slot past the end, so a short reply fails the
    // comparison instead of crashing, as no row expects an empty text. The rule that answered is
    // printed to show where a wrong reply came from.
    EXPECT_EQ(found.reply.value(c.slot).toStdString(), c.equals)
        << c.what << " (" << found.rule.toStdString() << ")";
  }
}

// Pages the viewer follows are not suggested to it.
TEST(DemoFollowsTheRequest, FollowedPagesAreNotSuggested) {
  DemoPlatform demo;
  // The ids end with a backtick, so a plain split would add an empty last entry. Both lists would
  // then contain "" and the check below would fail on it; SkipEmptyParts drops it.
  const QStringList followed =
      demo.Ask("ACCOUNT_SUBSCRIPTIONS_LIST", SlotsWith(11, {{0, "2001"}, {6, "1"}, {10, "-1"}}))
          .reply.value(5)
          .split(u'`', Qt::SkipEmptyParts);
  // Asked for the same viewer, 2001, and on the same platform object as the followed pages, so
  // that the two lists can be compared.
  const QStringList suggested = demo.Ask("GET_RELATIONS_PAGES_SUGGESTION",
                                         SlotsWith(7, {{0, "2001"}, {1, "1001"}, {3, "50"}}))
                                    .reply.value(1)
                                    .split(u'`', Qt::SkipEmptyParts);
  // Without these two checks the loop could pass while proving nothing: no followed pages means no
  // comparisons, and an empty suggestion list contains no page. ASSERT ends the test at once in
  // either case.
  ASSERT_FALSE(followed.isEmpty());
  ASSERT_FALSE(suggested.isEmpty());
  // Entries are compared whole, so an id that is merely part of a longer one does not count as
  // suggested.
  for (const QString& page : followed) EXPECT_FALSE(suggested.contains(page)) << page.toStdString();
}

}  // namespace
}  // namespace zr::test
