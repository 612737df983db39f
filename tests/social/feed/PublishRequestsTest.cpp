// The post publishing and picture description slots and their readers.
#include <gtest/gtest.h>

#include "social/feed/DescriptionRequests.h"
#include "social/feed/PostPublishRequests.h"

namespace zr::social::feed {
namespace {

// Leaves ChosenGroupID at its default, so the group slot falls back to INGroupID and reads 82
// unless a test sets a chosen group.
TPostPublishArgs PostWithPreview() {
  TPostPublishArgs a;
  a.AccountID = 1001;
  a.UserID = 2001;
  a.PostPublishText = QStringLiteral("see http://127.0.0.1:8080/pages/link-demo.html x");
  a.INGroupID = 82;
  a.Visibility = 1;
  a.PostPublishTags = QStringLiteral("2101,2102");
  a.Link = QStringLiteral("http://127.0.0.1:8080/pages/link-demo.html");
  a.LinkImage = QStringLiteral("http://127.0.0.1:8080/zandorel/Pictures/a.JPG");
  a.LinkTitle = QStringLiteral("Demo Shop news");
  return a;
}

TEST(PostPublish, SlotsOfAPostWithItsLinkPreview) {
  const TPostPublishArgs a = PostWithPreview();
  const QStringList s = PostPublishSlots(a);
  // Slot order is the wire contract: the group is slot 4, the visibility slot 5, the tags slot 7
  // and the preview slots 9 to 11. Fifteen slots are spelled out and the padding below brings the
  // list to its fixed length of 20.
  QStringList want{"1001", "2001", a.PostPublishText, "4",         "82", "1", "0", "2101,2102",
                   "",     a.Link, a.LinkImage,       a.LinkTitle, "0",  "",  "1"};
  while (want.size() < 20) want.append(QString());
  EXPECT_EQ(s, want);
}

TEST(PostPublish, ChosenGroupWinsOverThePagesGroup) {
  struct Case {
    qint64 chosen, page;
    const char* slot;
  };
  // A chosen group of 0 means none was chosen: 0 with page 82 gives "82", 91 with 82 gives "91",
  // and two zeros send "0", not an empty slot.
  for (const Case c : {Case{0, 82, "82"}, Case{91, 82, "91"}, Case{0, 0, "0"}}) {
    TPostPublishArgs a = PostWithPreview();
    a.ChosenGroupID = c.chosen;
    a.INGroupID = c.page;
    EXPECT_EQ(PostPublishSlots(a)[4], c.slot) << c.chosen << "/" << c.page;
  }
}

TEST(PostPublish, TextsThatAreNotPublished) {
  EXPECT_FALSE(PublishableText(""));
  // One space is refused but two pass, so the check is not a trim; trimming would turn the next
  // expectation false.
  EXPECT_FALSE(PublishableText(" "));
  EXPECT_TRUE(PublishableText("  "));
  EXPECT_TRUE(PublishableText("x"));
}

TEST(PostPublish, ReplyReader) {
  EXPECT_EQ(ReadPostPublished(core::Reply({"OK", "8101"})), 8101);
  // Both conditions must hold: slot 0 is "OK" and slot 1 reads as a number. A valid identifier
  // behind "NO" is still dropped.
  EXPECT_EQ(ReadPostPublished(core::Reply({"NO", "8101"})), std::nullopt);
  EXPECT_EQ(ReadPostPublished(core::Reply({"OK", "x"})), std::nullopt);
  EXPECT_EQ(ReadPostPublished(core::Reply()), std::nullopt);
}

TEST(PhotoDescription, SlotsAndReader) {
  TZRImageDescription d;
  d.AlbumID = 71;
  d.ImageID = 9;
  d.Description = QStringLiteral("Old");
  EXPECT_EQ(DescriptionSlots(d, "New"), (QStringList{"71", "9", "New", "0", ""}));
  // An emptied description is sent as an empty slot, which lets the user clear the old text; "Old"
  // must not come back in its place.
  EXPECT_EQ(DescriptionSlots(d, "")[2], QString());
  EXPECT_TRUE(ReadDescriptionSaved(core::Reply({"OK"})));
  EXPECT_FALSE(ReadDescriptionSaved(core::Reply({"NO"})));
  EXPECT_FALSE(ReadDescriptionSaved(core::Reply()));
}

}  // namespace
}  // namespace zr::social::feed
