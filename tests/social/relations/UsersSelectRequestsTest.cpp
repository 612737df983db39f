// The users multi-select's slots, reader and filter.
#include <gtest/gtest.h>

#include "social/relations/UsersSelectRequests.h"

namespace zr::social::relations {
namespace {

// The relation type is translated rather than copied: kSelectRelations goes out as "2",
// kSelectPages as "3", and 0 as a blank. The two ids follow in slots 1 and 2 of a 12-slot list.
TEST(UsersSelectRequests, SlotZeroByRelationType) {
  const std::pair<int, const char*> cases[] = {
      {kSelectRelations, "2"}, {kSelectPages, "3"}, {0, ""}};
  for (const auto& [type, kind] : cases) {
    const QStringList s = UsersSelectSlots(type, 5005, 4000000001LL);
    ASSERT_EQ(s.size(), 12);
    EXPECT_EQ(s.mid(0, 3), QStringList({kind, "5005", "4000000001"})) << type;
  }
}

// An unreadable gender costs just that field, which becomes 0 while the row keeps its ids and
// title. An unreadable count is different: it gives no list at all.
TEST(UsersSelectRequests, ReaderKeepsWideIdsAndSkipsABadGender) {
  QStringList cells(27);
  cells[0] = "2";
  cells[2] = "3000000000`2102`";
  cells[5] = "Awa`Kofi`";
  cells[6] = "Dakar`Accra`";
  cells[7] = "Senegal`Ghana`";
  cells[8] = "5000000002`1102`";
  cells[12] = "x`1`";
  const auto rows = ReadSelectableUsers(core::Reply(cells));
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0].UserID, 3000000000LL);
  EXPECT_EQ((*rows)[0].AccountID, 5000000002LL);
  EXPECT_EQ((*rows)[0].Title, "Dakar -> Senegal");
  EXPECT_EQ((*rows)[0].Gender, 0);
  EXPECT_EQ((*rows)[1].Gender, 1);
  cells[0] = "none";
  EXPECT_FALSE(ReadSelectableUsers(core::Reply(cells)));
}

// Case is ignored on both sides, so "aW" finds "Awa". An empty filter matches, which leaves the
// name visible before anything is typed.
TEST(UsersSelectRequests, FilterIgnoresCase) {
  EXPECT_TRUE(MatchesFilter("Awa Ndiaye", "aW"));
  EXPECT_TRUE(MatchesFilter("Awa Ndiaye", ""));
  EXPECT_FALSE(MatchesFilter("Kofi", "aw"));
}

}  // namespace
}  // namespace zr::social::relations
