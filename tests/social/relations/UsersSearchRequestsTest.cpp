// The search's cells, reader, result texts and action button rule.
#include <gtest/gtest.h>

#include "social/relations/UsersSearchRequests.h"

namespace zr::social::relations {
namespace {

// The seven filled fields take slots 0 to 6, and the remaining slots up to 22 are sent blank.
// Slots 3 and 4 both read "3", one from Block and one from kSearchGroups, so this test cannot tell
// those two apart.
TEST(UsersSearchRequests, SlotsCarryTextPageKindAndPlace) {
  TSearchAsk ask;
  ask.Text = "ann";
  ask.UserIDRoot = 4000000002LL;
  ask.AccountType = 1;
  ask.Block = 3;
  ask.Kind = kSearchGroups;
  ask.CountryName = "Senegal";
  ask.City = "Dakar";
  const QStringList s = SearchSlots(ask);
  ASSERT_EQ(s.size(), 22);
  EXPECT_EQ(s.mid(0, 7), QStringList({"ann", "4000000002", "1", "3", "3", "Senegal", "Dakar"}));
  for (int i = 7; i < s.size(); ++i) EXPECT_TRUE(s[i].isEmpty()) << i;
}

// Builds a 32-slot reply with one row, in which each column holds a single value and its closing
// backtick. The two totals sit in the last slots, 30 and 31, without a backtick, and are
// parameters so that a test can leave them blank.
QStringList OneResult(const QString& results, const QString& pages) {
  QStringList reply(32);
  reply[0] = "1";
  reply[2] = "3000000000`";
  reply[7] = "4000000001`";
  reply[8] = "5000000002`";
  reply[15] = "Fresh Farm`";
  reply[17] = "1`";
  reply[18] = "1`";
  reply[30] = results;
  reply[31] = pages;
  return reply;
}

// Only a new search's reply carries the counts; identifiers stay 64-bit.
TEST(UsersSearchRequests, ReaderKeepsWideIdsAndReadsCountsOnANewSearch) {
  const core::Reply reply(OneResult("42", "5"));
  const TSearchPage first = ReadSearchPage(reply, true);
  ASSERT_EQ(first.Rows.size(), 1u);
  EXPECT_EQ(first.Rows[0].ResultItemID1, 3000000000LL);
  EXPECT_EQ(first.Rows[0].ContactUserID, 4000000001LL);
  EXPECT_EQ(first.Rows[0].ContactAccountID, 5000000002LL);
  EXPECT_EQ(first.Rows[0].ContactAccountName, "Fresh Farm");
  EXPECT_EQ(first.NBResult, 42);
  EXPECT_EQ(first.NBBlocks, 5);
  // The same reply is read again with the flag off. The totals stay 0 although the cells hold 42
  // and 5, so a caller must keep the figures from the first page.
  const TSearchPage later = ReadSearchPage(reply, false);
  EXPECT_EQ(later.NBResult, 0);
  EXPECT_EQ(later.NBBlocks, 0);
}

// Nine rows are claimed and the columns hold one value, so at most one row may come back. A count
// that is not a number gives a page without rows, since this reader has no separate failure
// result.
TEST(UsersSearchRequests, ACountPastTheColumnsReadsOnlyWhatIsThere) {
  QStringList cells = OneResult("", "");
  cells[0] = "9";
  const TSearchPage page = ReadSearchPage(core::Reply(cells), true);
  EXPECT_LE(page.Rows.size(), 1u);
  cells[0] = "x";
  EXPECT_TRUE(ReadSearchPage(core::Reply(cells), true).Rows.empty());
}

// For account type 1 the relation alone decides: 0 gives Subscribe in both sessions and 2 gives
// Unsubscribe. For type 0 without a relation the session decides, Invite for 0 and View for 1;
// with relation 1 there is no text.
TEST(UsersSearchRequests, ActionButtonBySessionAndResult) {
  struct Case {
    int session, accountType, relation;
    const char* text;
  };
  const Case cases[] = {{0, 1, 0, "Subscribe"}, {1, 1, 0, "Subscribe"}, {0, 1, 2, "Unsubscribe"},
                        {0, 0, 0, "Invite"},    {1, 0, 0, "View"},      {0, 0, 1, ""},
                        {1, 0, 1, ""}};
  for (const Case& c : cases) {
    TSearchResult r;
    r.AccountType = c.accountType;
    r.RelationType = c.relation;
    EXPECT_EQ(ResultActionText(c.session, r), QString::fromLatin1(c.text))
        << c.session << "/" << c.accountType << "/" << c.relation;
  }
}

// One record is changed step by step, so each check inherits the earlier values. A group packs
// name, kind with owner, text and detail into a four-line title, and ResultItemID2 selects the
// kind: 2 reads "Secret".
TEST(UsersSearchRequests, TextsByResultType) {
  TSearchResult r;
  r.ContactAccountName = "Name";
  r.OwnerName = "Owner";
  r.ResultItemText1 = "Text";
  r.Detail = "a->b";
  r.ResultItemID2 = 2;
  r.ResultType = kResultGroup;
  EXPECT_EQ(ResultTexts(r).Title, "Name\n(Secret) Group By: Owner\nText\na->b");
  r.ResultItemID2 = 7;  // an unknown group type leaves the name empty
  EXPECT_EQ(ResultTexts(r).Title, "Name\n() Group By: Owner\nText\na->b");
  r.ResultType = kResultPublication;
  // A publication puts the text before the name and moves the owner and detail to Info.
  // ResultItemID2 is still 7 here and leaves no trace in the title.
  EXPECT_EQ(ResultTexts(r).Title, "Text Name");
  EXPECT_EQ(ResultTexts(r).Info, "Activity of: Owner\na->b");
  r.ResultType = kResultAccount;
  EXPECT_EQ(ResultTexts(r).Info, "a->b");
  EXPECT_EQ(SearchResultsText(42, 3, 5), "42 Results. (3 / 5 Pages.)");
}

}  // namespace
}  // namespace zr::social::relations
