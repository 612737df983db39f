// Relation tags written into a comment, the picker's exclusions and what a
// posted comment carries.
#include <gtest/gtest.h>

#include "social/feed/CommentTags.h"

namespace zr::social::feed {
namespace {

// Order matters here: TagExclusions answers with positions in this list, not with user
// identifiers.
TRelations Relations() {
  TRelations relations(3);
  relations[0].AccountHolderName = QStringLiteral("Awa Ndiaye");
  relations[0].UserID = 2101;
  relations[1].AccountHolderName = QStringLiteral("Kofi Mensah Trading");
  relations[1].UserID = 2102;
  relations[2].AccountHolderName = QStringLiteral("Demo Shop");
  relations[2].UserID = 2001;
  return relations;
}

TEST(CommentTags, ANewTagFollowsACommaOnlyAfterARecognisedTag) {
  const TRelations relations = Relations();
  // Names match whatever their case, so "<awa ndiaye>" counts as a tag and keeps its typed form.
  // After it comes a comma and a blank, after other text a blank alone, and in an empty comment
  // nothing.
  const struct {
    const char* Input;
    const char* Name;
    const char* Expected;
  } cases[] = {
      {"", "Awa Ndiaye", "<Awa Ndiaye>"},
      {"hello", "Awa Ndiaye", "hello <Awa Ndiaye>"},
      {"hi <awa ndiaye>", "Kofi Mensah Trading", "hi <awa ndiaye>, <Kofi Mensah Trading>"},
      // A mark that names nobody is plain text.
      {"see <nobody>", "Awa Ndiaye", "see <nobody> <Awa Ndiaye>"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InsertRelationTag(QString::fromUtf8(c.Input), QString::fromUtf8(c.Name), relations),
              QString::fromUtf8(c.Expected))
        << c.Input;
}

TEST(CommentTags, TaggedRelationsAreLeftOutOfThePicker) {
  const TRelations relations = Relations();
  // The two tags sit at positions 0 and 2 of the relations, returned as text.
  EXPECT_EQ(TagExclusions(QStringLiteral("hi <awa ndiaye>, <Demo Shop>"), relations),
            (QStringList{QStringLiteral("0"), QStringLiteral("2")}));
  EXPECT_TRUE(TagExclusions(QStringLiteral("hello"), relations).isEmpty());
}

TEST(CommentTags, APostedCommentLosesItsMarksAndCarriesItsUsers) {
  // The angle marks go but the typed case stays. The users are looked up by name: the two tags
  // give 2101 and 2001, joined by a comma with none at the end.
  const TOwnComment own = OwnComment(QStringLiteral("hi <awa ndiaye>, <Demo Shop>"), Relations());
  EXPECT_EQ(own.Comment, QStringLiteral("hi awa ndiaye, Demo Shop"));
  EXPECT_EQ(own.TaggedUsers, QStringLiteral("2101,2001"));
  // A comma is written when both sides hold something, so an empty side leaves no stray separator.
  EXPECT_EQ(AppendTaggedUsers(QString(), QStringLiteral("2101")), QStringLiteral("2101"));
  EXPECT_EQ(AppendTaggedUsers(QStringLiteral("9"), QStringLiteral("2101")),
            QStringLiteral("9,2101"));
  EXPECT_EQ(AppendTaggedUsers(QStringLiteral("9"), QString()), QStringLiteral("9"));
}

}  // namespace
}  // namespace zr::social::feed
