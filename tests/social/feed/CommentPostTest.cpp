// The reply page's slots, the posting and status slots and their readers.
#include <gtest/gtest.h>

#include "core/images/ImageHeader.h"
#include "social/feed/CommentBlock.h"
#include "social/feed/CommentListRequests.h"
#include "social/feed/CommentPostRequests.h"
#include "social/feed/MediaLinkType.h"
#include "social/feed/VideoNames.h"

namespace zr::social::feed {
namespace {

// Slot index -> text; every other slot must be empty.
using TSlotMap = std::vector<std::pair<int, QString>>;

// The size is asserted first because the loop indexes up to it; a failed assert leaves this helper
// but not the calling test. Indexes in the expected map must be below the size.
void ExpectSlots(const QStringList& actual, int size, const TSlotMap& expected) {
  ASSERT_EQ(actual.size(), size);
  QStringList want(size);
  for (const auto& [k, text] : expected) want[k] = text;
  for (int k = 0; k < size; ++k) EXPECT_EQ(actual[k], want[k]) << "slot " << k;
}

TEST(CommentReplies, NextPageNamesTheShownRepliesAndTheComment) {
  TCommentReplyListArgs a;
  a.NBCommentsSub = 5;
  a.Shown = {7001, 7002, 7003, 7004, 7005};
  a.UserID = 2001;
  a.NEng = 6001;
  a.FocusCommentID = 7007;
  a.AccountID = 1001;
  // Slots 2 and 7 hold "-1" and "3", though this test sets no field to those values. The five
  // shown replies go into slot 6, each closed by a backquote.
  ExpectSlots(CommentReplyListSlots(a), 22,
              {{0, "1"},
               {1, "5"},
               {2, "-1"},
               {6, "7001`7002`7003`7004`7005`"},
               {7, "3"},
               {8, "2001"},
               {9, "6001"},
               {10, "7007"},
               {11, "1001"}});
  // With nothing shown, slot 6 is empty rather than a lone backquote. It follows the list alone,
  // since NBCommentsSub is still 5.
  a.Shown.clear();
  EXPECT_EQ(CommentReplyListSlots(a)[6], QString());
}

// Base arguments for a reply, made one by ParentNEng 6001, on an item of three images. The text
// mixes both kinds of line break so that the removal of each is checked.
TCommentPostArgs ReplyOnThreeImages() {
  TCommentPostArgs a;
  a.Comment = QStringLiteral("line one\r\nline\ntwo");
  a.ReferenceID = 8001;
  a.ImageType = 4;
  a.NBImages = 3;
  a.ItemAccountID = 1101;
  a.GroupID = 0;
  a.Visibility = 1;
  a.UsersIDs = QStringLiteral("2101");
  a.ParentNEng = 6001;
  a.UserIDRoot = 2001;
  a.AccountID = 1001;
  a.UserLogin = QStringLiteral("ada");
  a.UserID = 2001;
  return a;
}

TEST(CommentPost, ReplyOnAnItemOfSeveralImages) {
  // Both the CRLF and the single line feed vanish, giving "line onelinetwo". With several images
  // ReferenceID 8001 fills slots 3 and 12, while the product and image slots 1 and 2 stay "0".
  // Slots not listed, such as 7, 8 and 24 to 31, must be empty.
  ExpectSlots(CommentPostSlots(ReplyOnThreeImages()), 32,
              {{0, "line onelinetwo"},
               {1, "0"},
               {2, "0"},
               {3, "8001"},
               {4, "2001"},
               {5, "1001"},
               {6, "ada"},
               {9, "1101"},
               {11, "4"},
               {12, "8001"},
               {14, "0"},
               {15, "6001"},
               {16, "0"},
               {18, "1"},
               {19, "2101"},
               {20, "0"},
               {21, "2001"},
               {22, "0"},
               {23, "1"}});
}

TEST(CommentPost, OneImageOfAProductOrOfAnAlbum) {
  TCommentPostArgs a = ReplyOnThreeImages();
  a.NBImages = 1;
  a.ImageType = 3;
  a.ItemProdID = 55;
  a.ImageID = 66;
  a.ItemProdPubID = 77;
  a.AlbumID = 88;
  // A single image of type 3 is named by product 55, image 66 and ItemProdPubID 77 in slots 1 to
  // 3. Slot 12, which held ReferenceID for several images, is now empty.
  QStringList s = CommentPostSlots(a);
  EXPECT_EQ(s[1], "55");
  EXPECT_EQ(s[2], "66");
  EXPECT_EQ(s[3], "77");
  EXPECT_EQ(s[11], "3");
  EXPECT_EQ(s[12], "");
  // Type 1 puts the album 88 into slot 3 and sends "0" as the product, although ItemProdID is
  // still 55.
  a.ImageType = 1;
  s = CommentPostSlots(a);
  EXPECT_EQ(s[1], "0");
  EXPECT_EQ(s[3], "88");
  EXPECT_EQ(s[11], "1");
}

TEST(CommentPost, RepliesRead) {
  // Both readers need "OK" in slot 0. The posted number must also parse, whereas the status hands
  // back slot 1 as text, so "x" is a status but no number. Zero is a valid posted value: callers
  // must ask whether the optional is set, not whether the number is nonzero. An empty reply gives
  // neither.
  const struct {
    QStringList reply;
    std::optional<qint64> posted;
    std::optional<QString> status;
  } cases[] = {
      {{"OK", "9001"}, 9001, QStringLiteral("9001")},
      {{"OK", "0"}, 0, QStringLiteral("0")},
      {{"OK", "x"}, std::nullopt, QStringLiteral("x")},
      {{"NO", "9001"}, std::nullopt, std::nullopt},
      {{}, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const core::Reply reply(c.reply);
    EXPECT_EQ(ReadCommentPosted(reply), c.posted) << c.reply.join(',').toStdString();
    EXPECT_EQ(ReadCommentStatus(reply), c.status) << c.reply.join(',').toStdString();
  }
  ExpectSlots(CommentStatusSlots(9001), 7, {{0, "9001"}, {1, "0"}});
}

TEST(MediaLinks, ACommentsMediaLinksAsVideoOrWaveWithItsText) {
  // The comment's media kinds 1 and 2 become link types 3 and 4, and the link type then picks the
  // message: 2 becomes 4, which reads "Comment wave not posted."
  EXPECT_EQ(CommentMediaLinkType(1), 3);
  EXPECT_EQ(CommentMediaLinkType(2), 4);
  EXPECT_EQ(MediaNotPostedText(CommentMediaLinkType(2)),
            QStringLiteral("Comment wave not posted."));
  EXPECT_EQ(MediaNotPostedText(1), QStringLiteral("Messenger video not posted."));
  EXPECT_EQ(MediaNotPostedText(6), QStringLiteral("Publish wave not posted."));
  // Link types 1 and 6 have a text; 0 and 7, just outside them, give an empty one.
  EXPECT_TRUE(MediaNotPostedText(0).isEmpty());
  EXPECT_TRUE(MediaNotPostedText(7).isEmpty());
}

TEST(VideoNames, HostAddressAndCachePath) {
  const QString host = QStringLiteral("http://img.example");
  // Types 1 to 3 choose the folder and name prefix, with the file named from ItemID 7 and ImageID
  // 31. Type 4 uses the header's MediaFileName instead.
  const struct {
    int type;
    const char* url;
  } cases[] = {
      {1, "http://img.example/zandorel/Pictures/Accounts/Account_7_Thumb4_31.mp4"},
      {2, "http://img.example/zandorel/Pictures/Users/User_7_Thumb4_31.mp4"},
      {3, "http://img.example/zandorel/Pictures/Products/Product_7_Thumb4_31.mp4"},
      {4, "http://img.example/zandorel/Pictures/clip.mp4"},
  };
  for (const auto& c : cases) {
    core::TZRImageHeader header;
    header.ItemType = c.type;
    header.ItemID = 7;
    header.ImageID = 31;
    header.MediaFileName = QStringLiteral("clip.mp4");
    EXPECT_EQ(VideoUrl(host, header), QString::fromLatin1(c.url)) << c.type;
    // The cache name comes from the two identifiers for type 4 as well, where the address uses
    // "clip.mp4".
    EXPECT_EQ(VideoLocalPath(QStringLiteral("/cache"), header),
              QStringLiteral("/cache/7_Thumb4_31.mp4"));
  }
}

}  // namespace
}  // namespace zr::social::feed
