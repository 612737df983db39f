// The tagged-users row: its pictures last first, repeats, the badge, the
// sizes of a given picture width and the users list its caption opens.
#include <QFrame>
#include <QMouseEvent>
#include <QTest>

#include "tests/social/feed/windows/ActivityFeedFixture.h"

namespace zr::social::feed {
namespace {

// Builds tagged-users rows and checks their pictures, badge, sizes and caption click. Row() passes
// a callback that writes each picture request down as text instead of loading anything, and Tags()
// reads back which identifier each picture stands for. The tests compare these two views with the
// identifier list given, and the last one looks at the calls recorded by the neighbours.
class TagsRowTest : public ActivityFeedTest {
 protected:
  std::unique_ptr<TDataRepeaterImagesTags> Row(int type, qint64 header, const QString& ids,
                                               int maxTags = 5, int size = 1, int width = -1) {
    // Cleared for each row, so asked holds the requests of the latest row only.
    asked.clear();
    auto row = std::make_unique<TDataRepeaterImagesTags>(
        &parent, type, header, ids, maxTags, page::TDivAlign::Top, size, QString(), width,
        [this](QLabel*, const core::home::TPictureAsk& ask) {
          asked << QStringLiteral("%1/%2/%3/%4/%5")
                       .arg(ask.ItemID)
                       .arg(ask.ItemType)
                       .arg(ask.ThumbNumber)
                       .arg(ask.ImageID)
                       .arg(ask.DisplayLoading);
        });
    row->BuildTagsImages();
    return row;
  }
  static QStringList Tags(TDataRepeaterImagesTags& row) {
    QStringList tags;
    // An unused place gives "-". Trailing ones are trimmed, but a gap between two pictures would
    // stay in the list and fail the comparison.
    for (int i = 0; i < kMostTags; ++i)
      tags << (row.TagImage(i) ? row.TagImage(i)->property("tag").toString() : QStringLiteral("-"));
    while (!tags.isEmpty() && tags.back() == "-") tags.removeLast();
    return tags;
  }

  QWidget parent;
  QStringList asked;
};

TEST_F(TagsRowTest, PicturesLastFirstRepeatsOnceAndTheBadge) {
  struct Case {
    QString ids;
    QStringList tags;
    bool badge;
    QString badgeText;
  };
  // With the default limit of 5, seven identifiers show 7 down to 3 and the badge counts the other
  // two as "+2". Reading runs from the end and stops at a bad identifier, so "4,x,6" gives only 6.
  // 3000000000 does not fit in a signed 32-bit integer and must come through whole.
  const std::vector<Case> cases = {
      {"5,9,12", {"12", "9", "5"}, false, "List"},
      {"1,2,3,4,5,6,7", {"7", "6", "5", "4", "3"}, true, "+2"},
      {"7,7", {"7"}, false, "List"},
      {"3000000000", {"3000000000"}, false, "List"},
      {"4,x,6", {"6"}, false, "List"},
  };
  for (const Case& c : cases) {
    auto row = Row(2, 0, c.ids);
    EXPECT_EQ(Tags(*row), c.tags) << c.ids.toStdString();
    // Uses isHidden() because the parent is never shown, which makes isVisible() false for every
    // child. A hidden badge still holds the text "List".
    EXPECT_EQ(!row->BadgePanel()->isHidden(), c.badge) << c.ids.toStdString();
    EXPECT_EQ(row->Badge()->text(), c.badgeText) << c.ids.toStdString();
    EXPECT_FALSE(row->Row()->isHidden());
  }
  // Left by the last case, whose only picture is 6. The fields are item, type, thumb number, image
  // (-1 here) and loading flag.
  EXPECT_EQ(asked, QStringList{"6/2/1/-1/0"});
  Row(2, 0, "3000000000");
  EXPECT_EQ(asked, QStringList{"3000000000/2/1/-1/0"});
  for (const QString& none : {QString(), QStringLiteral("0")})
    EXPECT_TRUE(Row(2, 0, none)->Row()->isHidden());
}

TEST_F(TagsRowTest, AccountAndProductPicturesAndAGivenWidth) {
  Row(1, 77, "501,502");
  // In a type 1 row the header number is the item and the listed identifiers are the images,
  // whereas in a type 2 row each identifier is itself the item.
  EXPECT_EQ(asked, (QStringList{"77/1/1/502/0", "77/1/1/501/0"}));
  Row(3, 4001, "9301", 6, 2);
  EXPECT_EQ(asked, QStringList{"4001/3/1/9301/1"});

  // The width of a row without pictures is the baseline. Three pictures of 22 then add exactly 66,
  // with no gaps between them.
  const int before = Row(2, 0, "")->Row()->width();
  auto row = Row(2, 0, "5,9,12", 5, 1, 22);
  const QMargins padding = row->Row()->contentsMargins();
  EXPECT_EQ(row->Row()->width(), before + 66);
  EXPECT_EQ(row->Row()->height(), 22 + padding.top() + padding.bottom());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(row->TagImage(i)->width(), 22);
}

// A caption longer than its place widens it, and what follows moves along;
// a short one keeps the place.
TEST_F(TagsRowTest, ALongCaptionShowsWholeBeforeThePictures) {
  // Seven identifiers, so that the badge is present and its shift can be checked too.
  auto row = Row(2, 0, "1,2,3,4,5,6,7");
  const int width = row->Caption()->width();
  const int first = row->TagImage(0)->x();
  const int badge = row->BadgePanel()->x();
  row->SetHeader("With");
  EXPECT_EQ(row->Caption()->width(), width);
  row->SetHeader("Other members of the group");
  // The pictures and the badge must both move by exactly this amount, which keeps the spacing
  // between them.
  const int grow = row->Caption()->width() - width;
  EXPECT_GE(row->Caption()->width(), row->Caption()->sizeHint().width());
  EXPECT_GT(grow, 0);
  EXPECT_EQ(row->TagImage(0)->x(), first + grow);
  EXPECT_EQ(row->BadgePanel()->x(), badge + grow);
  // QRect::right() is the last column inside the caption, so a greater x means that the first
  // picture does not overlap it.
  EXPECT_GT(row->TagImage(0)->x(), row->Caption()->geometry().right());
}

TEST_F(TagsRowTest, TheUsersCaptionOpensTheirList) {
  auto row = Row(2, 0, "5,9,12");
  QTest::mouseClick(row->Caption(), Qt::LeftButton);
  // The list receives the identifiers in the order given, although the pictures run last first.
  EXPECT_TRUE(recorder->Calls.contains(
      "TZRSubscriptions LoadMembers AccountID=1001 UserID=2001 OpenType=0 users=5,9,12"))
      << recorder->Calls.join('\n').toStdString();
  // Row() does not clear the recorder, so the first click's call must go before checking that a
  // type 1 caption opens nothing.
  recorder->Calls.clear();
  auto pictures = Row(1, 77, "501");
  QTest::mouseClick(pictures->Caption(), Qt::LeftButton);
  EXPECT_TRUE(recorder->Calls.isEmpty());
}

}  // namespace
}  // namespace zr::social::feed
