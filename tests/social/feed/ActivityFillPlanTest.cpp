// The filling of an activity item on fixed records: the type rows, the
// sentences, the picture lists, the lines under the text and the counters.
#include <gtest/gtest.h>

#include "core/threads/SocialRecordsThread.h"
#include "social/feed/ActivityFillPlan.h"

namespace zr::social::feed {
namespace {

using C = TActivityControl;
using P = TActivityPicture;

// Checks the plan that decides all an activity item shows, before anything is drawn. Record makes
// an activity of someone other than the viewer, each test changes the few fields its rule depends
// on, and Fill runs it with the fixed Viewer and, where it matters, a page state. The plan carries
// its own copy of the record with the derived fields filled in, next to visibility flags, picture
// requests and texts. Shown, Hidden and Request look these up. A record with a missing list entry
// stops the fill early and leaves the later parts empty.
const QString kDashes(83, QLatin1Char('-'));

// The viewer is account 1001 and user 2001. Tests make an item the viewer's own by setting
// ItemAccountID to 1001. The fixed clock keeps results independent of the day of the run.
TActivityViewer Viewer() {
  TActivityViewer viewer;
  viewer.AccountID = 1001;
  viewer.UserID = 2001;
  viewer.UserProfileImageID = 3001;
  viewer.UserGender = 1;
  viewer.ActivitiesAlbumID = 55;
  viewer.Now = QDateTime(QDate(2024, 6, 1), QTime(12, 0));
  return viewer;
}

// The owner is account 1002, so sentences speak of Ada and not of "you". DisplayIndex 0 with Stop
// 3 makes this an item inside a batch, which keeps the history move out of tests that don't ask
// for it.
TActivityRecord Record(int type, int sub = 0) {
  TActivityRecord r;
  r.NEng = 7001;
  r.ActivityType = type;
  r.ActivityTypeSub = sub;
  r.ItemText = QStringLiteral("posted");
  r.AccountHolderNameRight = QStringLiteral("Ada");
  r.ItemAccountID = 1002;
  r.ItemUserID = 2002;
  r.UserIDRight = 2003;
  r.UserProfileImageIDRight = 91;
  r.UserGenderRight = 2;
  r.DateTime = QStringLiteral("15/03/2024 09:30:00");
  r.DisplayIndex = 0;
  r.Stop = 3;
  return r;
}

// An empty page state means an ordinary feed: no single activity, no group page and no preview.
TActivityFillPlan Fill(const TActivityRecord& r, const TActivityPageState& page = {}) {
  return ActivityFillPlan(r, Viewer(), page);
}

// A control the plan doesn't mention is neither Shown nor Hidden. A false answer here therefore
// doesn't prove that the plan hides it; use Hidden for that.
bool Shown(const TActivityFillPlan& plan, C control) {
  const auto it = plan.Visible.find(control);
  return it != plan.Visible.end() && it->second;
}

bool Hidden(const TActivityFillPlan& plan, C control) {
  const auto it = plan.Visible.find(control);
  return it != plan.Visible.end() && !it->second;
}

// Returns the first request for the control, or null when there is none. The pointer leads into
// plan.Pictures, so it is valid only as long as that plan lives and isn't assigned again; don't
// keep it across the next Fill.
const TPictureRequest* Request(const TActivityFillPlan& plan, P control) {
  for (const TPictureRequest& request : plan.Pictures)
    if (request.Image == control) return &request;
  return nullptr;
}

// Types 21, 22 and 23 share the rows of 1, 2 and 3, and 41 to 43 share row I; type 4 is divided
// further by its subtype. An unknown type or subtype has row 0 and a hidden layer but is no
// failure: its counters are still requested and it counts as built.
TEST(ActivityFillPlan, EachTypeFindsItsRowAndPictureKind) {
  const struct {
    int type, sub, pictures;
    char row;
    int imageType;
    bool shown;
  } cases[] = {
      {4, 0, 0, 'A', 4, true},  {4, 6, 0, 'A', 4, true},  {4, 7, 0, 'A', 4, true},
      {4, 1, 0, 'B', 4, true},  {4, 2, 0, 'C', 4, true},  {4, 3, 0, 'D', 4, true},
      {4, 4, 1, 'E', 4, true},  {4, 5, 0, 'F', 4, true},  {4, 8, 0, 'G', 4, true},
      {5, 0, 0, 'H', 4, true},  {41, 0, 1, 'I', 4, true}, {42, 0, 1, 'I', 4, true},
      {43, 0, 1, 'I', 4, true}, {1, 0, 1, 'J', 1, true},  {21, 0, 2, 'J', 1, true},
      {2, 0, 1, 'K', 2, true},  {22, 0, 1, 'K', 2, true}, {3, 0, 1, 'L', 3, true},
      {23, 0, 3, 'L', 3, true}, {4, 9, 0, 0, 4, false},   {6, 0, 0, 0, 4, false},
      {7, 0, 0, 0, 4, false},   {4, -1, 0, 0, 4, false},
  };
  for (const auto& c : cases) {
    TActivityRecord r = Record(c.type, c.sub);
    r.NBImages = c.pictures;
    // Three pictures and one user are enough for each case, so no row fails for want of a list
    // entry.
    r.ImagesIDs = QStringLiteral("11,12,13");
    r.UsersIDs = QStringLiteral("501");
    const TActivityFillPlan plan = Fill(r);
    SCOPED_TRACE(testing::Message() << c.type << "/" << c.sub);
    EXPECT_FALSE(plan.Failed);
    EXPECT_EQ(plan.Row, c.row);
    EXPECT_EQ(plan.Record.ImageType, c.imageType);
    EXPECT_EQ(plan.LayerVisible, c.shown);
    EXPECT_EQ(plan.Record.AssignedDIV, c.shown);
    // Counters and the date line are asked for every item that did not fail.
    ASSERT_TRUE(plan.Counters.has_value());
    EXPECT_TRUE(plan.Record.Builded);
  }
}

// A plain post is its text and a line end. A share adds whose post it was and a line of dashes,
// and a relation sentence of subtype 5 ends in the name or in "you.".
TEST(ActivityFillPlan, PostSentencesAndShares) {
  TActivityRecord post = Record(4, 0);
  TActivityFillPlan plan = Fill(post);
  EXPECT_EQ(plan.Record.ActivityText, QStringLiteral("posted\r\n"));
  EXPECT_TRUE(Hidden(plan, C::PanelDisplayImage));
  EXPECT_EQ(plan.Record.ImageType, 4);
  EXPECT_EQ(Request(plan, P::ImageActivityRight), nullptr);

  TActivityRecord share = post;
  share.Shared = 1;
  share.ItemAccountID = 1001;
  plan = Fill(share);
  // The shared post belongs to the viewer's own account, so the sentence says "yours" instead of a
  // name.
  EXPECT_EQ(plan.Record.ActivityText, QStringLiteral("posted yours\r\n") + kDashes);
  const TPictureRequest* right = Request(plan, P::ImageActivityRight);
  ASSERT_NE(right, nullptr);
  // 2003 and 91 are the right-hand user and profile picture set by Record; the unshared post above
  // asks for no such picture.
  EXPECT_EQ(*right, (TPictureRequest{2003, 2, P::ImageActivityRight, 1, 91, false, true, false,
                                     false, 0, 2}));
  EXPECT_TRUE(Shown(plan, C::ImageActivityRight));

  share.ItemAccountID = 1002;
  share.ItemText1 = QStringLiteral("look");
  share.ItemText2 = QStringLiteral("mine");
  plan = Fill(share);
  // The two texts go to different places: ItemText2 stands in the sentence after the name, and
  // ItemText1 follows below the dashes.
  EXPECT_EQ(plan.Record.ActivityText,
            QStringLiteral("posted Ada : mine\r\n") + kDashes + QStringLiteral("\r\nlook"));

  TActivityRecord relation = Record(4, 5);
  EXPECT_EQ(Fill(relation).Record.ActivityText, QStringLiteral("posted Ada"));
  relation.ItemAccountID = 1001;
  EXPECT_EQ(Fill(relation).Record.ActivityText, QStringLiteral("posted you."));
}

// A web link alone opens the preview panel without a picture request. Adding a code in
// ItemUssdLink brings the request, made for the item's account 1002.
TEST(ActivityFillPlan, LinkPreviewAsksTheLinkPictureOnlyForACode) {
  TActivityRecord r = Record(4, 0);
  r.ItemWebLink = QStringLiteral("https://example.org");
  TActivityFillPlan plan = Fill(r);
  ASSERT_TRUE(plan.UrlPublish.has_value());
  EXPECT_TRUE(Shown(plan, C::PanelDisplayImage));
  EXPECT_EQ(plan.TagFloat, 112);
  EXPECT_EQ(Request(plan, P::ImageUrlPublishPreview), nullptr);
  r.ItemUssdLink = QStringLiteral("*126#");
  plan = Fill(r);
  ASSERT_NE(Request(plan, P::ImageUrlPublishPreview), nullptr);
  EXPECT_EQ(Request(plan, P::ImageUrlPublishPreview)->ItemID, 1002);
}

TEST(ActivityFillPlan, ProposedPictureWaitsForTheOwnersAcceptance) {
  TActivityRecord r = Record(42);
  // The viewer owns the item and PhotoSuggestionAccepted is still unset, which together bring up
  // the accept button.
  r.ItemAccountID = 1001;
  r.NBImages = 1;
  r.ImagesIDs = QStringLiteral("77");
  TActivityFillPlan plan = Fill(r);
  EXPECT_EQ(plan.BGeneralPurposeText, QStringLiteral("Accept photo"));
  EXPECT_TRUE(Shown(plan, C::BGeneralPurpose));
  // Until it is accepted the picture can't be opened, and the item keeps the kind of an activity,
  // 4. The request still fetches picture 77 from user 2002, who is the item's user.
  EXPECT_EQ(plan.ImageDisplayClick, TImageDisplayClick::None);
  EXPECT_EQ(plan.Record.ImageType, 4);
  EXPECT_EQ(*Request(plan, P::ImageDisplay),
            (TPictureRequest{2002, 2, P::ImageDisplay, 4, 77, true, true, false, false, 0, -1}));

  // Acceptance turns the item into an ordinary user picture: kind 2 in the record and in the
  // counters, which now name picture 77 itself.
  r.PhotoSuggestionAccepted = 1;
  plan = Fill(r);
  EXPECT_TRUE(plan.BGeneralPurposeText.isEmpty());
  EXPECT_EQ(plan.Record.ImageType, 2);
  EXPECT_EQ(plan.Record.ImageTypeActivity, 2);
  EXPECT_EQ(plan.Counters->ImageType, 2);
  EXPECT_EQ(plan.Counters->ItemImageID, 77);
}

TEST(ActivityFillPlan, ProductPicturesComeReversedAndCapped) {
  TActivityRecord r = Record(3);
  r.NBImages = 6;
  r.ImagesIDs = QStringLiteral("11,12,13,14,15,16");
  TActivityFillPlan plan = Fill(r);
  ASSERT_FALSE(plan.Failed);
  // The list 11 to 16 is read from its end, so 16 comes first and the fifth slot gets 12. Picture
  // 11 has no slot of its own.
  EXPECT_EQ(plan.Record.ImageID, 16);
  EXPECT_EQ(plan.Record.ImageID1, 15);
  EXPECT_EQ(plan.Record.ImageID2, 14);
  EXPECT_EQ(plan.Record.ImageID3, 13);
  EXPECT_EQ(plan.Record.ImageID4, 12);
  // The remainder is 6 less 4, so it also counts the picture in the fifth slot.
  EXPECT_EQ(plan.PhotoRemainderText, QStringLiteral("+2"));
  EXPECT_EQ(plan.SubPanelRows, 3);
  EXPECT_TRUE(plan.ProductStyle);
  EXPECT_EQ(Request(plan, P::ImageDisplay3)->ImageID, 13);

  // More identifiers than pictures: only the first NBImages count.
  r.NBImages = 2;
  r.ProdsIDs = QStringLiteral("901,902,903");
  plan = Fill(r);
  // The lists are cut to two before they are turned round. 11 and 12 remain and 12 comes first;
  // turning first would have put 13 here. The products are treated alike, so picture and product
  // stay paired: 12 with 902, and 11 with 901.
  EXPECT_EQ(plan.Record.ImageID, 12);
  EXPECT_EQ(plan.Record.ImageID1, 11);
  EXPECT_EQ(plan.Record.ProdID, 902);
  EXPECT_EQ(plan.Record.ProdID1, 901);
  EXPECT_EQ(plan.Record.NBProds, 2);
  EXPECT_TRUE(plan.SubSupportHalfWidth);
  EXPECT_EQ(*Request(plan, P::ImageDisplay1),
            (TPictureRequest{901, 3, P::ImageDisplay1, 4, 11, false, true, false, false, 0, -1}));
}

// When a lone product has order pictures, these go to the strip and take the place of the main
// picture, for which no request is made. The remainder text is then the plain count "3" without a
// plus sign.
TEST(ActivityFillPlan, OneProductShowsItsPriceAndOrderStrip) {
  TActivityRecord r = Record(3);
  r.NBImages = 1;
  r.ImagesIDs = QStringLiteral("11");
  r.ProdsIDs = QStringLiteral("901");
  r.ProdCost = 20000;
  r.ProdCurrency = QStringLiteral("XAF");
  r.ProductOrderImages = QStringLiteral("31,32,33");
  const TActivityFillPlan plan = Fill(r);
  // The price gets thousands separators and one decimal under the viewer's default format, so
  // 20000 reads "20,000.0".
  EXPECT_EQ(plan.ProdCostText, QStringLiteral("20,000.0 XAF"));
  EXPECT_TRUE(Shown(plan, C::PanelActivityProdCost));
  ASSERT_TRUE(plan.PhotoStrip.has_value());
  EXPECT_EQ(plan.PhotoStrip->ImagesIDs, QStringLiteral("31,32,33"));
  EXPECT_EQ(plan.PhotoStrip->ImageHeaderIDs, QStringLiteral("901"));
  EXPECT_TRUE(plan.PhotoStrip->InvertedList);
  EXPECT_EQ(plan.PhotoRemainderText, QStringLiteral("3"));
  EXPECT_EQ(Request(plan, P::ImageDisplay), nullptr);
  // A single product picture counts as the product's own.
  EXPECT_TRUE(plan.Counters->ProdImageSpecific);
  EXPECT_EQ(plan.Counters->ItemID, 901);
}

// Each case lacks one thing its type needs: a picture, a user, enough pictures, enough products or
// a readable number. In the second case the list has an entry but the picture count is 0. One
// product for four pictures fails, although the test of reversed pictures shows that an entirely
// empty product list is accepted.
TEST(ActivityFillPlan, AMissingListEntryHidesTheItemAndStopsTheFill) {
  const struct {
    int type, sub, pictures;
    const char* images;
    const char* products;
    const char* users;
  } cases[] = {
      {1, 0, 1, "", "", ""},        {2, 0, 0, "5", "", ""},   {41, 0, 1, "", "", ""},
      {4, 4, 1, "5", "", ""},       {4, 4, 1, "", "", "501"}, {3, 0, 4, "1,2,3,4", "9", ""},
      {3, 0, 5, "1,2,3,4", "", ""}, {23, 0, 2, "1", "", ""},  {1, 0, 1, "x", "", ""},
  };
  for (const auto& c : cases) {
    TActivityRecord r = Record(c.type, c.sub);
    r.NBImages = c.pictures;
    r.ImagesIDs = QString::fromLatin1(c.images);
    r.ProdsIDs = QString::fromLatin1(c.products);
    r.UsersIDs = QString::fromLatin1(c.users);
    const TActivityFillPlan plan = Fill(r);
    SCOPED_TRACE(testing::Message() << c.type << "/" << c.sub << " " << c.images);
    EXPECT_TRUE(plan.Failed);
    EXPECT_FALSE(plan.LayerVisible);
    // A failed item must not ask for counters, because Builded stays false and nothing of it is
    // shown.
    EXPECT_FALSE(plan.Counters.has_value());
    EXPECT_TRUE(plan.DateLine.isEmpty());
    EXPECT_FALSE(plan.Record.Builded);
  }
}

// The limit applies to the whole sentence with its line end: 510 characters plus 2 make 512 and
// stay whole, one more makes 513 and is cut. Only TextShown is shortened; the record keeps the
// full text, from which ShowAllActivityText restores it.
TEST(ActivityFillPlan, SentenceIsCutPastFiveHundredTwelveCharacters) {
  TActivityRecord r = Record(4, 0);
  r.ItemText = QString(510, QLatin1Char('a'));  // + CRLF = 512
  TActivityFillPlan plan = Fill(r);
  EXPECT_FALSE(plan.TextCut);
  EXPECT_EQ(plan.TextShown, plan.Record.ActivityText);
  r.ItemText += QLatin1Char('b');
  plan = Fill(r);
  ASSERT_EQ(plan.Record.ActivityText.size(), 513);
  EXPECT_TRUE(plan.TextCut);
  EXPECT_EQ(plan.TextShown,
            plan.Record.ActivityText.left(512) + QStringLiteral("\r\n\r\n...Show all."));
  EXPECT_EQ(ShowAllActivityText(plan.Record), plan.Record.ActivityText);
}

TEST(ActivityFillPlan, GroupVisibilityAndDateLines) {
  TActivityRecord r = Record(4, 0);
  r.MediaDevice = 1;
  TActivityFillPlan plan = Fill(r);
  // The line joins date, medium and identifier with two spaces between them.
  EXPECT_EQ(plan.DateLine, QStringLiteral("15/03/2024 09:30:00  PC App  Social ID: 7001"));
  EXPECT_EQ(plan.GroupLine, QStringLiteral("Public"));
  EXPECT_TRUE(Hidden(plan, C::ImageGroupHeaderOpen));
  EXPECT_FALSE(plan.GroupLineClickable);

  r.GroupName = QStringLiteral("G");
  r.GroupVisibility = 1;
  r.Visibility = 1;
  r.Shared = 1;
  r.ReferenceID = 6001;
  r.MediaDevice = 99;  // outside the list: no medium text
  plan = Fill(r);
  EXPECT_EQ(plan.GroupLine, QStringLiteral("G (Closed group) : Only Relations"));
  EXPECT_TRUE(plan.GroupLineClickable);
  EXPECT_EQ(plan.VisibilityIcon, 1);
  // Without a medium text both pairs of spaces remain, hence four in a row. A shared item shows
  // the identifier of its reference, 6001, and not its own 7001.
  EXPECT_EQ(plan.DateLine, QStringLiteral("15/03/2024 09:30:00    Social ID: 6001"));
}

TEST(ActivityFillPlan, HistoryMovesOnlyForTheLastItemOfAFeedBatch) {
  TActivityRecord r = Record(4, 0);
  // The item counts as the last of its batch when DisplayIndex equals Stop.
  r.DisplayIndex = r.Stop = 4;
  TActivityFillPlan plan = Fill(r);
  ASSERT_TRUE(plan.HistoryMove.has_value());
  EXPECT_EQ(*plan.HistoryMove, std::make_pair(2024, 3));
  // A page that shows one activity isn't a feed, so the same last item moves nothing.
  TActivityPageState single;
  single.ActivityID = 7001;
  EXPECT_FALSE(Fill(r, single).HistoryMove.has_value());
  // An unreadable date skips the move and nothing else.
  r.DateTime = QStringLiteral("yesterday");
  plan = Fill(r);
  EXPECT_FALSE(plan.HistoryMove.has_value());
  EXPECT_TRUE(plan.LayerVisible);
  EXPECT_TRUE(plan.Counters.has_value());
}

TEST(ActivityFillPlan, PlatformDatesReadTheSameOnEveryLocale) {
  TActivityRecord r = Record(4, 0);
  r.DisplayIndex = r.Stop = 1;
  // Read with the day first this is 5 March; a reading in the United States order would give May.
  // The single digits also check that no leading zeros are needed.
  r.DateTime = QStringLiteral("5/3/2024 9:30:00");
  for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                QLocale(QLocale::French, QLocale::France)}) {
    TActivityViewer viewer = Viewer();
    // The viewer's format changes with each locale, while the platform's date must give the same
    // year and month.
    viewer.Format = settings::FormatSettings::FromLocale(locale);
    const TActivityFillPlan plan = ActivityFillPlan(r, viewer, {});
    SCOPED_TRACE(locale.name().toStdString());
    ASSERT_TRUE(plan.HistoryMove.has_value());
    EXPECT_EQ(*plan.HistoryMove, std::make_pair(2024, 3));
    EXPECT_TRUE(plan.DateLine.endsWith(QStringLiteral("Social ID: 7001")));
    // Two leading spaces would mean that the date had come out empty before the separator.
    EXPECT_FALSE(plan.DateLine.startsWith(QStringLiteral("  ")));
  }
}

TEST(ActivityFillPlan, TaggedPeopleAndJoinInvitation) {
  TActivityRecord r = Record(4, 3);
  r.UsersIDs = QStringLiteral("501,502");
  // Visibility 3 changes the header over the tagged people from "Published with" to "Only These".
  r.Visibility = 3;
  TActivityFillPlan plan = Fill(r);
  ASSERT_TRUE(plan.TaggedUsers.has_value());
  EXPECT_EQ(plan.TaggedUsers->Header, QStringLiteral("Only These"));
  ASSERT_TRUE(plan.UserSuggestions.has_value());
  EXPECT_EQ(plan.UserSuggestions->SuggestionsIDs, QStringLiteral("501,502"));

  r = Record(4, 0);
  // A list of "0" names nobody and so gives no tagged people.
  r.UsersIDs = QStringLiteral("0");
  EXPECT_FALSE(Fill(r).TaggedUsers.has_value());
  r.UsersIDs = QStringLiteral("501");
  EXPECT_EQ(Fill(r).TaggedUsers->Header, QStringLiteral("Published with"));

  // Seen outside the group, the invitation says "also" and brings a second button. On the page of
  // group 88 itself the wording is "now" and the second button isn't shown.
  r.GroupID = 88;
  plan = Fill(r);
  EXPECT_EQ(plan.BGeneralPurposeText, QStringLiteral("Join group also"));
  EXPECT_TRUE(Shown(plan, C::BGeneralPurpose2));
  EXPECT_EQ(plan.TagFloat, 57);
  TActivityPageState inGroup;
  inGroup.INGroupID = 88;
  plan = Fill(r, inGroup);
  EXPECT_EQ(plan.BGeneralPurposeText, QStringLiteral("Join group now"));
  EXPECT_FALSE(Shown(plan, C::BGeneralPurpose2));
}

TEST(ActivityFillPlan, PreviewOfOnePictureAndVoiceAttachment) {
  TActivityRecord r = Record(1);
  r.NBImages = 3;
  r.ImagesIDs = QStringLiteral("11,12,13");
  r.MediaTypeID = 444;
  TActivityPageState preview;
  // Picking picture 12 reduces the three pictures to one, so the item follows the single-picture
  // rules: no strip, and a height taken from the picture. A preview also leaves LatestSelfActivity
  // unset.
  preview.PreviewImageIDOnly = 12;
  preview.PreviewOnly = true;
  TActivityFillPlan plan = Fill(r, preview);
  EXPECT_EQ(plan.Record.NBImages, 1);
  EXPECT_EQ(plan.Record.ImageID, 12);
  EXPECT_FALSE(plan.PhotoStrip.has_value());
  EXPECT_TRUE(plan.SinglePictureHeightRule);
  EXPECT_FALSE(plan.LatestSelfActivity.has_value());
  ASSERT_TRUE(plan.MediaDownload.has_value());
  EXPECT_EQ(plan.MediaDownload->ImageID, 444);
  // The attachment 444 is fetched from the viewer's ActivitiesAlbumID, 55, and not from an album
  // of the item.
  EXPECT_EQ(plan.MediaDownload->AlbumID, 55);

  plan = Fill(r);
  ASSERT_TRUE(plan.PhotoStrip.has_value());
  // Kind 1 pictures are turned round as products are, so the strip begins with the last
  // identifier.
  EXPECT_EQ(plan.PhotoStrip->ImagesIDs, QStringLiteral("13,12,11"));
  EXPECT_EQ(plan.PhotoRemainderText, QStringLiteral("3"));
  EXPECT_EQ(plan.Record.ImageTypeActivity, 4);
  EXPECT_EQ(plan.LatestSelfActivity, 7001);
}

TEST(ActivityFillPlan, CountersRequestOfAThreePictureActivity) {
  TActivityRecord r = Record(1);
  r.NBImages = 3;
  r.ImagesIDs = QStringLiteral("11,12,13");
  r.ItemAccountID = 1001;
  r.AlbumID = 701;
  r.DisplayIndex = 2;
  const TActivityFillPlan plan = Fill(r);
  ASSERT_TRUE(plan.Counters.has_value());
  EXPECT_EQ(plan.Counters->AlertID, 1111);
  // ID is the DisplayIndex set above, which lets an answer be matched to its item.
  EXPECT_EQ(plan.Counters->ID, 2);
  // The whole list is compared, so position matters: the empty strings, the three at the end
  // included, hold their places and can't be dropped. 7001 is the activity, 2001 the viewer and
  // 701 the album.
  const QStringList expected = {QStringLiteral("7001"),
                                QStringLiteral("-1"),
                                QStringLiteral("2001"),
                                QStringLiteral("5"),
                                QStringLiteral("7001"),
                                QStringLiteral("4"),
                                QStringLiteral("1001"),
                                QStringLiteral("0"),
                                QStringLiteral("2"),
                                QStringLiteral("2"),
                                QString(),
                                QStringLiteral("701"),
                                QStringLiteral("0"),
                                QStringLiteral("0"),
                                QStringLiteral("2001"),
                                QString(),
                                QString(),
                                QString()};
  EXPECT_EQ(core::QuickInfosSlots(*plan.Counters, 2001), expected);
}

TEST(ActivityFillPlan, SinglePictureHeightFollowsThePanelWidth) {
  TActivityRecord r;
  r.T4Width = 800;
  r.T4Height = 600;
  // The height shrinks with the width: 600 * 400 / 800 is 300.
  EXPECT_DOUBLE_EQ(SinglePictureHeight(r, 400), 300);
  r.T4Height = 300;
  // Scaling alone would give 300 * 400 / 800, which is 150, but the result stays at 300.
  EXPECT_DOUBLE_EQ(SinglePictureHeight(r, 400), 300);
  // With no known width there is no ratio to apply, so the height 900 is used as it stands.
  r.T4Width = 0;
  r.T4Height = 900;
  EXPECT_DOUBLE_EQ(SinglePictureHeight(r, 400), 900);
}

}  // namespace
}  // namespace zr::social::feed
