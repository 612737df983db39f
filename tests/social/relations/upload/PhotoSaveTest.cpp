// The save of an upload run: the rows' lists, the sent, the reply and
// where its identifiers go.
#include <gtest/gtest.h>

#include "core/images/ImageHeader.h"
#include "core/login/SessionState.h"
#include "core/records/ReferenceLists.h"
#include "social/relations/upload/PhotoSaveRequests.h"
#include "social/relations/upload/UploadChecks.h"

namespace zr::social::relations::upload {
namespace {

// Checks how a finished upload run turns into the save command and how the reply is put back. Rows
// made here go through GatherRows, PhotoSaveArgs joins them with the picture header and the
// session, and SavePhotoSlots returns the positional list whose indexes the assertions read. In
// the other direction ReadPhotoSaved parses a reply, and ApplyPhotoSaved writes its identifiers
// into the header or the session, depending on the header's purpose. No window or simulator takes
// part.
TSavedRow Uploaded(const QString& description, const QString& file, std::vector<qint64> tags) {
  TSavedRow row;
  row.Visible = row.Uploaded = true;
  row.Description = SavedDescription(description);
  row.FileName = file;
  row.T1Width = 60, row.T1Height = 45, row.T2Width = 175, row.T2Height = 131;
  row.T4Width = 650, row.T4Height = 488;
  row.TagUserIDs = std::move(tags);
  return row;
}

core::TSessionIdentity Session() {
  core::TSessionIdentity s;
  s.AccountID = 1001;
  s.UserID = 2001;
  s.UserIDRoot = 2000;
  return s;
}

TEST(PhotoSave, PublicationOfTwoRowsKeepsItsSeparators) {
  // The hidden row has its own tag and file name, so a leak would show: the count would be 3
  // instead of 2, and 7 would appear in the tag list.
  TSavedRow hidden = Uploaded("gone", "/t/ZRPhoto_x9.jpg", {7});
  hidden.Visible = false;
  // A backtick ends each row's item in the sent lists and must not survive inside a description.
  // "a`b" becomes "ab" and "c\r\nd" becomes "cd", which join as "ab`cd`".
  const TGatheredRows rows = GatherRows({Uploaded("a`b", "/t/ZRPhoto_x1.jpg", {2101}), hidden,
                                         Uploaded("c\r\nd", "/t/ZRPhoto_x2.jpg", {})});
  core::TZRImageHeader header;
  header.ItemID = 1001;
  header.ItemType = 1;
  header.AccountID = 1001;
  header.USerID = 2001;
  header.SocialPublish = true;
  TPhotoSaveArgs args = PhotoSaveArgs(header, Session(), {}, rows);
  args.Reference = "g1_g2";
  args.PublishComment = "Our day\r\nout";
  args.Visibility = 1;
  args.ChosenGroupID = 77;
  const QStringList sent = SavePhotoSlots(args);
  ASSERT_EQ(sent.size(), 36);
  EXPECT_EQ(sent[0], "g1_g2");
  EXPECT_EQ(sent[1], "2");
  EXPECT_EQ(sent[5], "ab`cd`");
  EXPECT_EQ(sent[9], "g1_g2");
  EXPECT_EQ(sent[12], "");
  // The publication's comment goes out twice: this slot keeps the line break, slot 19 drops it.
  EXPECT_EQ(sent[15], "Our day\r\nout");
  // A row without tags still adds its empty item. Two rows therefore give two backticks, and an
  // item's position keeps telling which row it belongs to.
  EXPECT_EQ(sent[17], "2101``");
  EXPECT_EQ(sent[18], "77");
  EXPECT_EQ(sent[19], "Our dayout");
  EXPECT_EQ(sent[21], "1");
  EXPECT_EQ(sent[23], "ZRPhoto_x1.jpg`ZRPhoto_x2.jpg`");
  EXPECT_EQ(sent[26], "0");
  // This is the session's UserIDRoot, not its UserID 2001.
  EXPECT_EQ(sent[28], "2000");
  EXPECT_EQ(sent[30], "60,45,175,131,650,488`60,45,175,131,650,488`");
  EXPECT_EQ(sent[32], "1");
  EXPECT_EQ(sent[33], "0");
  EXPECT_EQ(rows.ManualTagUsersIDs, "");  // the last visible row has no tags
}

TEST(PhotoSave, OneRowFillsAnEmptyCommentAndPurposesSetTheirSlots) {
  const TGatheredRows rows = GatherRows({Uploaded("Sunset", "/t/p.jpg", {5, 6})});
  EXPECT_EQ(rows.ManualTagUsersIDs, "5,6");
  core::TZRImageHeader header;
  header.SetAsProfile = header.SetAsComment = true;
  header.CreateAlbum = true;
  header.USerID = 2001;
  header.UserIDActivity = 2999;
  TPhotoSaveArgs args = PhotoSaveArgs(header, Session(), {}, rows);
  args.PublishComment = "";
  args.AlbumName = "Trip";
  args.ChosenGroupID = 0;  // the descriptor's group stays
  const QStringList sent = SavePhotoSlots(args);
  EXPECT_EQ(sent[12], "2");  // the comment wins
  EXPECT_EQ(sent[13], "1");
  EXPECT_EQ(sent[14], "Trip");
  // With one row and an empty comment, the row's description stands in for it, followed by a
  // space, in both comment slots.
  EXPECT_EQ(sent[15], "Sunset ");
  EXPECT_EQ(sent[19], "Sunset ");
  EXPECT_EQ(sent[26], "2999");
  // A run without rows still sends a count, "0" and not an empty slot.
  EXPECT_EQ(SavePhotoSlots(PhotoSaveArgs(header, Session(), {}, GatherRows({})))[1], "0");
}

TEST(PhotoSave, ReplyReading) {
  // A refusal and an empty reply are readable but not Ok. A reply is unreadable when an identifier
  // is not a number, as "44x", while "OK" with no identifiers still passes.
  struct Case {
    QStringList reply;
    bool readable;
    bool ok;
  };
  const std::vector<Case> cases = {
      {{"OK", "4401", "4402", "4401,4402", "8801"}, true, true},
      {{"OK"}, true, true},
      {{"NO"}, true, false},
      {{}, true, false},
      {{"OK", "44x"}, false, false},
      {{"OK", "1", "2", "3", "link"}, false, false},
  };
  for (const Case& c : cases) {
    const auto saved = ReadPhotoSaved(core::Reply(c.reply));
    ASSERT_EQ(saved.has_value(), c.readable) << c.reply.join('|').toStdString();
    if (saved) {
      EXPECT_EQ(saved->Ok, c.ok) << c.reply.join('|').toStdString();
    }
  }
  const auto saved = *ReadPhotoSaved(core::Reply({"OK", "4401", "4402", "4401,4402", "8801"}));
  EXPECT_EQ(saved.ImageID, 4401);
  EXPECT_EQ(saved.ImageNEng, 4402);
  EXPECT_EQ(saved.ImagesIDs, "4401,4402");
  EXPECT_EQ(saved.PublicationID, 8801);
}

TEST(PhotoSave, IdentifiersGoWhereThePurposeSays) {
  // The fifth field, the publication's identifier, is left out here, and the reply still reads.
  const TPhotoSaved saved = *ReadPhotoSaved(core::Reply({"OK", "4401", "4402", "4401,4402"}));
  const TGatheredRows rows = GatherRows({Uploaded("Nice`one", "/t/p.jpg", {})});

  core::TZRImageHeader comment;
  comment.SetAsComment = true;
  core::TSessionIdentity session = Session();
  ApplyPhotoSaved(saved, rows, comment, session);
  EXPECT_EQ(comment.ImageID, 4401);
  EXPECT_EQ(comment.ImageNEng, 4402);
  EXPECT_EQ(comment.GalleryDescription, "Niceone");
  EXPECT_EQ(comment.ImagesIDs, "4401,4402");

  core::TZRImageHeader user;
  user.SetAsProfile = true;
  user.ItemType = 2;
  ApplyPhotoSaved(saved, rows, user, session);
  // A profile picture of item type 2 goes to the session, and the header's ImageID stays 0.
  EXPECT_EQ(session.UserProfileImageID, 4401);
  EXPECT_EQ(user.ImageID, 0);

  core::TZRImageHeader suggested;
  suggested.SetAsProfile = true;
  suggested.ItemType = 1;
  suggested.SuggestionUserID = 55;
  core::TSessionIdentity untouched = Session();
  ApplyPhotoSaved(saved, rows, suggested, untouched);
  // With a suggestion user set, the picture is handed back in the header and the session's account
  // picture is left alone.
  EXPECT_EQ(suggested.ImageID, 4401);
  EXPECT_EQ(untouched.AccountProfileImageID, 0);

  core::TZRImageHeader refused;
  // A refusal writes no picture list into the header, although rows were gathered.
  ApplyPhotoSaved(*ReadPhotoSaved(core::Reply({"NO"})), rows, refused, session);
  EXPECT_EQ(refused.ImagesIDs, "");
}

}  // namespace
}  // namespace zr::social::relations::upload
