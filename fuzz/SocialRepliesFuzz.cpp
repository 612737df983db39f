// The social page's reply readers on any slots: the page infos (strict and
// lenient), the relationship and every loader never fail, and no column is
// read past its row count; the activity filling takes any record texts and
// any feed reply; the linked accounts' list and notifications read any slots.
#include "core/home/SocialPageInfos.h"
#include "fuzz/FuzzSupport.h"
#include "social/feed/ActivityColumns.h"
#include "social/feed/ActivityFillPlan.h"
#include "social/feed/CommentListRequests.h"
#include "social/feed/CommentRows.h"
#include "social/feed/EmotionTokens.h"
#include "social/feed/actors/ActorRow.h"
#include "social/feed/actors/RelationShip.h"
#include "social/feed/dialogs/ShareRequests.h"
#include "social/feed/dialogs/SponsorRequests.h"
#include "social/feed/viewer/GalleryPaging.h"
#include "social/feed/viewer/ViewerDetails.h"
#include "social/feed/viewer/ViewerRequests.h"
#include "social/page/SocialPageRequests.h"
#include "social/page/ZRSession.h"
#include "social/page/links/AccountLinks.h"
#include "social/page/panels/GroupPanel.h"
#include "social/page/panels/PanelTiles.h"
#include "social/page/panels/StoredRow.h"
#include "social/page/suggestions/SuggestionLists.h"

using namespace zr;
using namespace zr::social::page;

namespace {

QString Slot(const QStringList& slotList, int i) {
  return i < slotList.size() ? slotList.at(i) : QString();
}

// A comment page's columns hold its rows; any row reads or ends the display.
void CommentPage(const core::Reply& reply) {
  const social::feed::TCommentPage page = social::feed::ReadCommentPage(reply);
  ZR_FUZZ_CHECK(page.Rows >= 0);
  for (int k = 2; k < social::feed::kCommentFields; ++k)
    ZR_FUZZ_CHECK(page.Fields[std::size_t(k)].size() == page.Rows);
  for (int row = 0; row < page.Rows; ++row) {
    const auto comment = social::feed::ReadCommentRow(page, row);
    if (!comment) break;
    ZR_FUZZ_CHECK(social::feed::SplitEmotionTokens(comment->Comment).Text.size() <=
                  comment->Comment.size());
  }
}

// The filling never reads past a list: a missing entry fails the plan, and a
// plan that did not fail asked for its counters.
void FillActivity(const QStringList& slotList) {
  social::feed::TActivityRecord r;
  r.ActivityType = Slot(slotList, 0).toInt();
  r.ActivityTypeSub = Slot(slotList, 1).toInt();
  r.NBImages = Slot(slotList, 2).toInt();
  r.ImagesIDs = Slot(slotList, 3);
  r.ProdsIDs = Slot(slotList, 4);
  r.UsersIDs = Slot(slotList, 5);
  r.ItemText = Slot(slotList, 6);
  r.ItemText1 = Slot(slotList, 7);
  r.ItemText2 = Slot(slotList, 8);
  r.DateTime = Slot(slotList, 9);
  r.ProductOrderImages = Slot(slotList, 10);
  r.Shared = Slot(slotList, 11).toInt();
  r.Visibility = quint16(Slot(slotList, 12).toUInt());
  r.GroupVisibility = quint16(Slot(slotList, 13).toUInt());
  r.MediaDevice = Slot(slotList, 14).toInt();
  r.GroupName = Slot(slotList, 15);
  r.ProdCost = Slot(slotList, 16).toDouble();
  social::feed::TActivityViewer viewer;
  viewer.Now = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
  const auto plan = social::feed::ActivityFillPlan(r, viewer, {});
  ZR_FUZZ_CHECK(plan.Failed != plan.Counters.has_value());
  ZR_FUZZ_CHECK(plan.TextShown.size() <= social::feed::kActivityTextCut + 13 || !plan.TextCut);
}

// The panels' readers over what the loaders stored: never more tiles or
// member pictures than a panel holds.
void ReadPanels(const TZRSession& s) {
  using namespace social::page::panels;
  const std::pair<TTilePanel, std::span<const QStringList>> panels[] = {
      {TTilePanel::Relations, s.FieldsContacts},
      {TTilePanel::Subscriptions, s.FieldsSubscriptions},
      {TTilePanel::Subscribers, s.FieldsSubscribers},
      {TTilePanel::Products, s.FieldsProducts},
      {TTilePanel::Photos, s.FieldsPhotos},
      {TTilePanel::Videos, s.FieldsVideos}};
  for (const auto& [panel, fields] : panels)
    ZR_FUZZ_CHECK(ReadPanelTiles(panel, fields, 1000).size() <= std::size_t(kTilesPerPanel));
  ZR_FUZZ_CHECK(ReadGroupRows(s.FieldsGroups, s.GroupsCount).size() ==
                std::size_t(HeldLines(s.FieldsGroups, s.GroupsCount)));
  if (const auto header = ReadGroupHeader(s.FieldsGroupMembers, s.GroupsCountMembers))
    ZR_FUZZ_CHECK(header->Members.size() <= std::size_t(kGroupMemberPictures));
}

// Every row the feed reply holds reads into a record and plans without
// failing; the columns never hold more rows than claimed.
void ReadActivities(const core::Reply& reply) {
  const auto read = apps::neighbours::ReadActivityReply(reply);
  if (!read) return;
  ZR_FUZZ_CHECK(read->Rows >= 0);
  for (int slot = 2; slot < social::feed::kActivityColumnCount; ++slot)
    ZR_FUZZ_CHECK(read->Columns[std::size_t(slot)].size() == read->Rows);
  social::feed::TActivityViewer viewer;
  viewer.Now = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
  for (int row = 0; row < std::min(read->Rows, 8); ++row) {
    social::feed::TActivityRecord record;
    if (!social::feed::ReadActivityRow(read->Columns, row, record).Filled) continue;
    const auto plan = social::feed::ActivityFillPlan(record, viewer, {});
    ZR_FUZZ_CHECK(plan.Failed != plan.Counters.has_value());
  }
}

// The viewer's readers: every product column and gallery column holds the
// count read, every product's texts and Buy read without failing, and a tile
// reads whatever its columns hold.
void ViewerReplies(const core::Reply& reply) {
  using namespace social::feed::viewer;
  const TPubDetails d = ReadPubDetails(reply, {1, reply.Int64(21).value_or(0), {}});
  ZR_FUZZ_CHECK(d.PubDetails.size() == kDetailSlots);
  for (const QStringList& column : d.PubProdsIDs) ZR_FUZZ_CHECK(column.size() == d.NBProdCount);
  ZR_FUZZ_CHECK(d.PubProdIndex < d.NBProdCount);
  const settings::FormatSettings fs = settings::FormatSettings::Invariant();
  for (int i = 0; i < std::min(d.NBProdCount, 8); ++i) {
    ProdCostText(d, i, fs);
    ProductDescriptionBlock(d, i, 1);
    if (const auto target = BuyTarget(&d, i, 1)) ZR_FUZZ_CHECK(target->PubID == d.ItemPubID);
  }
  ValidityLine(d);
  MarketDays(d);
  const TGalleryPage page = ReadGalleryPage(reply);
  for (int k = 2; k < kGalleryColumns; ++k)
    ZR_FUZZ_CHECK(page.FieldsIcons[std::size_t(k)].size() == page.NBIcons);
  for (int row = 0; row < std::min(page.NBIcons, 12); ++row) ReadGalleryTile(page, row, 1);
  TGalleryPaging paging;
  paging.Loaded(page.NBIcons, page.NBBlocksIcons);
  const int selected = paging.DisplayedSelection(1);
  ZR_FUZZ_CHECK(selected < page.NBIcons);
}

// Suggestion rows never outnumber the reply's own count, whatever it holds.
void Suggestions(const core::Reply& reply) {
  using namespace suggestions;
  const auto people = ReadPeopleSuggestions(reply);
  ZR_FUZZ_CHECK(int(people.Rows.size()) <= people.Count);
  for (const TSuggestionKind kind : {TSuggestionKind::Groups, TSuggestionKind::Pages}) {
    const auto circles = ReadCircleSuggestions(reply, kind);
    ZR_FUZZ_CHECK(int(circles.Rows.size()) <= circles.Count);
  }
}

// The links' rows never outnumber the reply's count, and the notification
// lists follow the rows one for one.
void Links(const core::Reply& reply) {
  using namespace links;
  const std::vector<TLinkRow> rows = ReadLinksList(reply);
  ZR_FUZZ_CHECK(int(rows.size()) <= std::max(0, reply.Int(0).value_or(0)));
  ZR_FUZZ_CHECK(ReadLinksNotifs(reply, rows).size() == rows.size());
  ZR_FUZZ_CHECK(LinksNotifsSlots(rows, 1).size() == 12);
}

// Every actors row reads or stops the display; the relationship never
// gives more common pictures than the strip holds.
void ActorsReplies(const core::Reply& reply) {
  using namespace social::actors;
  if (const auto page = ReadActorsPage(reply)) {
    for (int k = 2; k < kActorsFields; ++k)
      ZR_FUZZ_CHECK(page->Fields[std::size_t(k)].size() == page->Rows);
    for (int row = 0; row < std::min(page->Rows, 8); ++row)
      if (!ReadActorRow(*page, row, unsigned(TActorsType::Sponsors))) break;
  }
  if (const auto relation = ReadRelationShip(reply)) {
    ZR_FUZZ_CHECK(relation->Common.size() <= std::size_t(social::actors::kCommonPictures));
    RelationStrip(*relation, 0);
  }
  const auto photo = social::dialogs::ReadShareItemInfos(reply, social::dialogs::TShareType::Photo);
  ZR_FUZZ_CHECK(photo.Header.startsWith(QStringLiteral("Album : ")));
  const auto answer = social::dialogs::ReadSponsorAnswer(reply);
  ZR_FUZZ_CHECK(!(answer.Ok() && answer.NoDefaultCode()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList slotList = QString::fromUtf8(fuzz::Bytes(data, size)).split(QChar(u'\0'));
  const core::Reply reply(slotList);
  core::home::TZRSocialPageInfos strict;
  const auto page =
      core::home::ReadPageInfosStrict(reply, settings::FormatSettings::Invariant(), strict);
  ZR_FUZZ_CHECK(page.has_value() == strict.Loaded);
  if (page) ZR_FUZZ_CHECK(strict.ZRUserHeader.UserID == page->UserID);
  TZRSession session;
  for (int loader = 0; loader <= int(TLoader::Ads); ++loader) {
    const TLoaderRow& row = LoaderRow(TLoader(loader));
    TLoadResult result = ReadLoaderReply(row, reply);
    for (const QStringList& column : result.Columns) ZR_FUZZ_CHECK(column.size() == result.Rows);
    // A column holds at most as many rows as the reply has fields.
    ZR_FUZZ_CHECK(result.Rows <= int(size) + 1);
    const TPageMessage report = ReportOf(row, result, true);
    ZR_FUZZ_CHECK(report.VarInt1 == row.Code || report.VarInt1 == kCodeFailure);
    ApplyLoadResult(session, row, std::move(result));
  }
  ReadPanels(session);
  FillActivity(slotList);
  CommentPage(reply);
  ReadActivities(reply);
  ViewerReplies(reply);
  Suggestions(reply);
  Links(reply);
  ActorsReplies(reply);
  return 0;
}
