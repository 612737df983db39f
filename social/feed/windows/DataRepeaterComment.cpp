// The comment block: its parts stacked top to bottom, its height from the
// parts shown, its requests ending in the social page's dispatcher.
#include "social/feed/windows/DataRepeaterComment.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "core/images/windows/PictureRelease.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/OnClick.h"
#include "social/feed/CommentPostRequests.h"
#include "social/feed/CommentRows.h"
#include "social/feed/EmotionTokens.h"
#include "social/feed/windows/CommentBlockParts.h"
#include "social/feed/windows/CommentReplyEditor.h"
#include "social/feed/windows/CommentThread.h"
#include "social/feed/windows/DataRepeaterMediaDonwload.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/feed/windows/EmotionRow.h"
#include "social/feed/windows/ItemAnswers.h"
#include "social/page/PageCodes.h"
#include "social/page/neighbours/MessengerServices.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "ui_CommentBlock.h"

namespace zr::social::feed {
namespace {

// Vertical space in pixels under each stacked part. The layer's height adds it once more, so the
// last part has twice this below it.
constexpr int kGap = 2;
// Both codes go out as the first number of a successful report. On failure the same number travels
// as text under kCodeFailure, which tells the receiver which request failed.
constexpr int kCodeCommentPosted = 1311;
constexpr int kCodeCommentStatus = 1611;

}  // namespace

TDataRepeaterComment::TDataRepeaterComment(const TCommentBlockPlace& place,
                                           std::shared_ptr<page::IEmotionBoard> board)
    : board_(std::move(board)),
      thread_(place.Thread),
      parentForm_(place.ParentForm),
      item_(place.LayerActivityParent),
      ui_(std::make_unique<Ui::CommentBlock>()) {
  // Set for a reply, null for a comment directly under the item. Posting, the pending attachment
  // and the resize chain all branch on it.
  values_.LayerCommentParent = place.LayerCommentParent;
  auto* parent = qobject_cast<QWidget*>(place.LayerParent);
  layer_ = new QFrame(parent);
  ui_->setupUi(layer_);
  // setupUi may name the frame after its form; cleared so that sibling blocks do not share one
  // name.
  layer_->setObjectName(QString());
  // Two pixels narrower than the parent and moved to x = 1 below, which leaves one pixel free on
  // each side: a parent of 400 gives a layer from 1 to 399.
  layer_->resize(parent ? parent->width() - 2 : layer_->width(), layer_->height());
  // CommentTextResize skips hidden parts, so these take no room until something shows them.
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui_->AniIndicatorPosting, ui_->ImageCommentResend, ui_->FlowLayoutEmotion,
           ui_->PanelImageCommentUploaded, ui_->PanelZRSponsorComment, ui_->PanelShowMoreComment,
           ui_->AniIndicatorLoadComment})
    w->hide();
  // Replies go one level deep: AddCommentDIV passes PermitReply as false, so a reply's block has
  // no reply controls.
  ui_->TextDoInstantCommentsReply->setVisible(place.PermitReply);
  ui_->TextCommentReplyCount->setVisible(place.PermitReply);
  // First or last among the thread's blocks: the thread orders them by position.
  layer_->move(1, place.TopButtom ? -1 : (parent ? parent->height() + 1 : 0));
  ui_->ImageActivityCommentReply->setVisible(place.PermitReply);
  // The counters report to the page's dispatcher: 1111, fast 1511.
  core::TSocialRecords& records = *values_.SocialRecords;
  records.AlertForm = place.ParentForm;
  records.AlertID = 1111;
  records.AlertIDRapid = 1511;
  records.ImageType = 4;
  records.ItemImageID = -1;
  BindClicks();
}

// Takes the parts down from the inside out. The reply blocks delete their own layers, which are
// children of this one, and the controls in ui_ may be touched only after layer_ is known to be
// alive.
TDataRepeaterComment::~TDataRepeaterComment() {
  // The rows hang in the layer's panels: freed before it.
  replyEditor_.reset();
  DataRepeaterMediaUpload.reset();
  ImagesTaggsUsers.reset();
  mediaDownload_.reset();
  DataRepeaterCommentSub.clear();
  // A container freed first took the layer and its controls with it.
  if (!layer_) return;
  // A picture still downloading keeps its label: the image service frees it
  // once the download ends, so its click must no longer reach this block.
  QLabel* picture = ui_->ImageCommentUploaded;
  core::windows::OnClick(picture, {});
  core::windows::ReleasePicture(picture);
  delete layer_.data();
}

// Puts the stored text in place of the shortened one and lays the block out again. A second click
// finds the same text and does nothing.
void TDataRepeaterComment::ShowAllCommentText() {
  QLabel* text = ui_->TextCommentUser;
  if (text->text() == values_.Comment) return;
  text->setText(values_.Comment);
  Refit(*this);
}

// Only the layer is tracked and turns null once destroyed. The other parts are plain pointers into
// it, usable only while the layer lives.
QObject* TDataRepeaterComment::Part(TCommentPart part) {
  using P = TCommentPart;
  Ui::CommentBlock& u = *ui_;
  switch (part) {
    case P::Layer:
      return layer_.data();
    case P::TextCommentUserLogin:
      return u.TextCommentUserLogin;
    case P::ImageCommentUser:
      return u.ImageCommentUser;
    case P::TextDateTime:
      return u.TextDateTime;
    case P::TextCommentUser:
      return u.TextCommentUser;
    case P::PanelImageCommentUploaded:
      return u.PanelImageCommentUploaded;
    case P::ImageCommentUploaded:
      return u.ImageCommentUploaded;
    case P::PanelZRSponsorComment:
      return u.PanelZRSponsorComment;
    case P::TextZRSponsorAmountComment:
      return u.TextZRSponsorAmountComment;
    case P::FlowLayoutEmotion:
      return u.FlowLayoutEmotion;
    case P::AniIndicatorPosting:
      return u.AniIndicatorPosting;
    case P::ImageCommentResend:
      return u.ImageCommentResend;
    case P::TextCommentReplyCount:
      return u.TextCommentReplyCount;
    case P::TextFansReplyCount:
      return u.TextFansReplyCount;
    case P::TextFanReplyText:
      return u.TextFanReplyText;
    case P::ImageActivityFanReply:
      return u.ImageActivityFanReply;
    case P::AniIndicatorLoadComment:
      return u.AniIndicatorLoadComment;
    case P::PanelShowMoreComment:
      return u.PanelShowMoreComment;
  }
  return nullptr;
}

// Splits the stored comment into display text and emotion pictures. Comment itself keeps its
// codes, which posting and ShowAllCommentText rely on. Call it after Comment is set and before
// CommentDisplay is read.
void TDataRepeaterComment::EmotionsLoad() {
  TEmotionTokens split = SplitEmotionTokens(values_.Comment);
  values_.CommentDisplay = std::move(split.Text);
  FillEmotionRow(ui_->FlowLayoutEmotion, split.Tokens, board_.get());
}

// Lays the block out from top to bottom: y is the top of the next part, each visible part is moved
// there and pushes y down, and the final y gives the layer's height. The change then climbs to the
// parent comment or the thread.
void TDataRepeaterComment::CommentTextResize() {
  if (!layer_) return;
  Ui::CommentBlock& u = *ui_;
  const QString shown = u.TextCommentUser->text();
  // Unchanged text means no new layout. A caller that merely showed or hid a part must empty
  // CommentOld first, or nothing moves. A block without text is laid out on each call.
  if (!values_.CommentOld.isEmpty() && values_.CommentOld == shown) return;
  values_.CommentOld = shown;
  values_.HeightOld = layer_->height();
  QLabel* text = u.TextCommentUser;
  // heightForWidth gives -1 for a label that does not wrap, so 18 is the floor: a result of 45
  // stays 45, while -1 becomes 18.
  text->resize(text->width(), std::max(18, text->heightForWidth(text->width())));
  int y = text->y() + text->height() + kGap;
  QWidget* tags =
      ImagesTaggsUsers ? qobject_cast<QWidget*>(ImagesTaggsUsers->PanelZRTags()) : nullptr;
  // The order of this list is the order on screen. The tags entry is null while no tagged users
  // are shown.
  for (QWidget* w : std::initializer_list<QWidget*>{
           u.PanelZRSponsorComment, u.FlowLayoutEmotion, u.PanelImageCommentUploaded, tags,
           u.PanelCommentReplyHeader, u.PanelShowMoreComment}) {
    // isHidden tells whether the part itself was hidden, so the layout also works while the item
    // around it is not yet on screen.
    if (!w || w->isHidden()) continue;
    w->move(w->x(), y);
    // The attachment's room is its medium's, whatever its panel measures.
    y += w == u.PanelImageCommentUploaded ? CommentMediaGrowth(values_.MediaType)
                                          : w->height() + kGap;
  }
  // The replies follow, each page's rows placed first as they arrive, the
  // replies written here last; then the reply editor.
  for (const bool bottom : {false, true})
    for (auto it = DataRepeaterCommentSub.rbegin(); it != DataRepeaterCommentSub.rend(); ++it) {
      auto* replyLayer = PartOf(**it, TCommentPart::Layer);
      if (!replyLayer || replyLayer->isHidden()) continue;
      // Two passes, each from the newest block to the oldest. With replies 0 and 1 from pages and
      // 2 and 3 written here, the first pass places 1, 0 and the second 3, 2.
      if (replyLayer->property("Bottom").toBool() != bottom) continue;
      replyLayer->move(replyLayer->x(), y);
      y += replyLayer->height() + kGap;
    }
  if (QWidget* footer = replyEditor_ ? replyEditor_->PanelSocialFooter() : nullptr;
      footer && !footer->isHidden()) {
    footer->move(footer->x(), y);
    y += footer->height() + kGap;
  }
  layer_->resize(layer_->width(), y + kGap);
  // A reply passes its new height to its parent comment, whose own layout then reaches the thread.
  // Its DisplayIndex counts within the parent's replies, so handing it to the thread would address
  // some other comment.
  if (values_.LayerCommentParent) {
    Refit(*values_.LayerCommentParent);
  } else if (thread_) {
    thread_->ResizeCommentDIV(values_.DisplayIndex);
  }
}

// Null once the item is destroyed or when the parent is of another class, so callers check the
// result.
TDataRepeaterSocialActitity* TDataRepeaterComment::Item() const {
  return qobject_cast<TDataRepeaterSocialActitity*>(item_.data());
}

void TDataRepeaterComment::Report(int VarInt1, int VarInt2, const QString& VarStr1,
                                  const QString& VarStr2) {
  Answer(parentForm_.data(), {VarInt1, VarInt2, VarStr1, VarStr2, this});
}

void TDataRepeaterComment::PostComment() {
  ui_->ImageCommentResend->hide();
  SendComment();
}

// Collects everything the request needs into one copy, so the background part reads neither the
// block nor the item's record. Without an item, the fields taken from its record keep their
// defaults.
TCommentPostArgs TDataRepeaterComment::PostArgs() const {
  TCommentPostArgs a;
  a.Comment = values_.Comment;
  if (const TDataRepeaterSocialActitity* item = Item()) {
    const TActivityRecord& r = item->Record;
    a.ItemProdID = r.ItemProdID;
    a.ImageID = r.ImageID;
    a.AlbumID = r.AlbumID;
    a.ReferenceID = r.ReferenceID;
    a.ItemProdPubID = r.ItemProdPubID;
    a.ItemAccountID = r.ItemAccountID;
    a.ImageType = r.ImageType;
    a.NBImages = r.NBImages;
    a.GroupID = r.GroupID;
    a.Visibility = r.Visibility;
    a.UsersIDs = r.UsersIDs;
  }
  // The parent's identifier is read at sending time, and CommentPosted sets it, so a reply needs a
  // parent that is already stored.
  if (values_.LayerCommentParent) a.ParentNEng = values_.LayerCommentParent->Values().NEng;
  a.CommentImageNEng = values_.CommentImageNEng;
  a.TagsUsersIds = values_.TagsUsersIds;
  a.SponsorID = values_.SponsorID;
  a.MediaType = values_.MediaType;
  // The session's identity at the moment of sending, not at the time the block was made.
  const core::TSessionIdentity id = core::Login().Identity.Get();
  a.UserIDRoot = id.UserIDRoot;
  a.AccountID = id.AccountID;
  a.UserLogin = id.UserLogin;
  a.UserID = id.UserID;
  return a;
}

void TDataRepeaterComment::SendComment() {
  // Must precede PostArgs, which copies Comment. The posting form replaces the stored text, so a
  // later ShowAllCommentText shows that form.
  values_.Comment = CommentForPosting(values_.Comment);
  core::StartRequestTask(
      this,
      [args = PostArgs()](core::TServerObject& server) { return InsertComment(server, args); },
      [](TDataRepeaterComment& self, std::optional<qint64> NEng) { self.CommentPosted(NEng); });
}

// Ends a post on either path with a report to the page. An empty NEng means failure: the block
// keeps its old identifier and the pending attachment stays, ready for another try.
void TDataRepeaterComment::CommentPosted(std::optional<qint64> NEng) {
  const QString index = QString::number(values_.DisplayIndex);
  if (!NEng) {
    Report(page::kCodeFailure, page::kResultFailure, QString::number(kCodeCommentPosted), index);
    return;
  }
  // Stored before the report goes out, since status requests and replies to this comment read it
  // from here.
  values_.NEng = *NEng;
  // The sender's pending attachment went with the comment.
  if (ICommentBlock* parent = values_.LayerCommentParent) {
    TCommentBlockValues& p = parent->Values();
    p.CommentImageNEng = 0;
    p.CommentImageID = 0;
    p.TagsUsersIds.clear();
  } else if (TDataRepeaterSocialActitity* item = Item()) {
    // The sponsor is cleared along with the attachment, so the next comment on the item does not
    // carry them again.
    item->Record.CommentImageNEng = 0;
    item->Record.CommentImageID = 0;
    item->Record.TagsUsersIds.clear();
    item->Record.SponsorID = 0;
  }
  // For a reply, DisplayIndexActivity holds the parent comment's index, because AddCommentDIV sets
  // it so.
  Report(kCodeCommentPosted, values_.DisplayIndexActivity, index, QString::number(*NEng));
}

void TDataRepeaterComment::GetCommentStatusThreaded() {
  QTimer* timer = values_.SponsorTimer.get();
  if (values_.WaitingCommentStatus || !timer) return;
  // The tag adds up the waiting time in milliseconds, counting only the ticks that send a request:
  // at an interval of 5000, the third one brings it to 15000.
  timer->setProperty("tag", timer->property("tag").toInt() + timer->interval());
  // Keeps a single status request in flight. CommentStatusDone leaves the flag set, so no further
  // request starts here until it is cleared elsewhere.
  values_.WaitingCommentStatus = true;
  GetCommentStatus();
}

void TDataRepeaterComment::GetCommentStatus() {
  core::StartRequestTask(
      this,
      [NEng = values_.NEng](core::TServerObject& server) {
        // Qualified because the member of the same name would hide the free function.
        return feed::GetCommentStatus(server, NEng);
      },
      [](TDataRepeaterComment& self, std::optional<QString> status) {
        self.CommentStatusDone(std::move(status));
      });
}

void TDataRepeaterComment::CommentStatusDone(std::optional<QString> status) {
  const QString index = QString::number(values_.DisplayIndex);
  // An empty optional is a failed request. An empty status string still counts as an answer and is
  // reported as one.
  if (status)
    Report(kCodeCommentStatus, values_.DisplayIndexActivity, index, *status);
  else
    Report(page::kCodeFailure, page::kResultFailure, QString::number(kCodeCommentStatus), index);
}

void TDataRepeaterComment::DownloadMedia() {
  if (!values_.ZRImageHeader) return;
  // The new download is built before the assignment destroys an earlier one.
  mediaDownload_ =
      SessionMediaDownload(*values_.ZRImageHeader, ui_->PanelImageCommentUploaded, false);
  mediaDownload_->DoDownload();
}

void TDataRepeaterComment::DoCommentReply() {
  // Made once and kept: its footer also decides whether new replies are visible, see
  // AddCommentDIV.
  if (!replyEditor_)
    replyEditor_ =
        std::make_unique<TCommentReplyEditor>(*this, layer_.data(), SessionCommentServices());
  replyEditor_->DoCommentReply();
}

void TDataRepeaterComment::LoadComments() {
  // The indicator is the guard: one page at a time.
  if (!ui_->AniIndicatorLoadComment->isHidden()) return;
  ui_->AniIndicatorLoadComment->show();
  GetCommentList();
}

void TDataRepeaterComment::GetCommentList() {
  TCommentReplyListArgs a;
  a.NBCommentsSub = NBCommentsSub;
  // Includes the replies written here, so the request knows every reply block already under this
  // comment.
  for (const auto& reply : DataRepeaterCommentSub) a.Shown.push_back(reply->Values().NEng);
  const core::TSessionIdentity id = core::Login().Identity.Get();
  a.UserID = id.UserID;
  a.AccountID = id.AccountID;
  a.NEng = values_.NEng;
  if (const TDataRepeaterSocialActitity* item = Item())
    a.FocusCommentID = item->Record.FocusCommentID;
  core::StartRequestTask(
      this, [a](core::TServerObject& server) { return GetCommentReplies(server, a); },
      [](TDataRepeaterComment& self, std::optional<TCommentPage> page) {
        self.CommentListDone(std::move(page));
      });
}

void TDataRepeaterComment::CommentListDone(std::optional<TCommentPage> page) {
  Ui::CommentBlock& u = *ui_;
  // Hidden before anything else: LoadComments returns at once while the indicator shows, so the
  // retry below would not start.
  u.AniIndicatorLoadComment->hide();
  if (!page) {
    // Counts retries, not requests: a limit of 3 would allow four requests in a row. The count
    // returns to zero when a row is shown. The lines after this run on each failure, not just the
    // last.
    if (values_.NBReloadTryComments < kCommentLoadRetries) {
      ++values_.NBReloadTryComments;
      LoadComments();
    }
    if (u.TextCommentReplyCount->text() != QStringLiteral("0")) u.PanelShowMoreComment->show();
    Refit(*this);
    return;
  }
  Fields = std::move(*page);
  TotalCommentsSub = Fields.Total;
  // Counts the page as already shown: 10 replies plus a page of 10 out of 35 asks about 20 of 35.
  // No value hides the "show more" parts.
  const std::optional<QString> count = ShowMoreCount(NBCommentsSub + Fields.Rows, TotalCommentsSub);
  if (count) u.TextCommentDisplayCount->setText(*count);
  u.PanelShowMoreComment->setVisible(count.has_value());
  u.TextShowMoreCommen->setVisible(count.has_value());
  TDataRepeaterSocialActitity* item = Item();
  const TCommentServices services = SessionCommentServices();
  // Taken once, so the rows of one page are all measured against the same Now.
  const TCommentViewer viewer = services.Viewer();
  for (int i = 0; i < Fields.Rows; ++i) {
    const auto row = ReadCommentRow(Fields, i);
    // An unreadable row ends the page; the rows before it stay.
    if (!row) break;
    const int k = AddCommentDIV(row->Comment, true);
    if (k < 0) break;
    // Counts blocks, not page rows: with two replies written here, the first row gets index 2 and
    // the count becomes 3.
    NBCommentsSub = k + 1;
    layer_->setProperty("StyleLookup", QStringLiteral("ZRPanelStyle22"));
    ICommentBlock& reply = *DataRepeaterCommentSub[std::size_t(k)];
    // A reply's row leaves the item's own record as it is.
    TActivityRecord record = item ? item->Record : TActivityRecord{};
    FillCommentBlock(reply, *row, record, viewer, services.Pictures);
    values_.NBReloadTryComments = 0;
    AskCommentPicture(services.Pictures, reply.Part(TCommentPart::ImageCommentUser), row->UserID, 2,
                      1, row->UserProfileImageID, false, reply.Values().UserGender);
  }
  // Marks the page as used up, so its rows are not counted or shown twice.
  Fields.Rows = 0;
  // AddCommentDIV laid out each reply before FillCommentBlock ran, so the comment is stacked again
  // with the rows as filled.
  Refit(*this);
}

int TDataRepeaterComment::AddCommentDIV(const QString& Comment, bool TopButtom) {
  const CommentBlockFactory& factory = CommentBlocks();
  // Without a factory nothing is added, and -1 tells the caller to stop.
  if (!factory) return -1;
  TCommentBlockPlace place;
  place.Thread = thread_;
  place.ParentForm = parentForm_.data();
  place.LayerActivityParent = item_.data();
  place.LayerCommentParent = this;
  place.LayerParent = layer_.data();
  place.TopButtom = TopButtom;
  place.PermitReply = false;
  std::unique_ptr<ICommentBlock> block = factory(place);
  TCommentBlockValues& v = block->Values();
  const int index = int(DataRepeaterCommentSub.size());
  v.DisplayIndex = index;
  v.DisplayIndexActivity = values_.DisplayIndex;
  v.Comment = CommentWithoutBreaks(Comment);
  // Must come before CommentDisplay is read on the next line, since it fills it.
  block->EmotionsLoad();
  SetPartText(*block, TCommentPart::TextCommentUser, CommentShown(v.CommentDisplay));
  // Stored before its layout runs: that layout refits this comment, which stacks the blocks it
  // finds in the list.
  DataRepeaterCommentSub.push_back(std::move(block));
  ICommentBlock& added = *DataRepeaterCommentSub.back();
  if (auto* layer = PartOf(added, TCommentPart::Layer)) {
    layer->setProperty("Bottom", !TopButtom);
    // A reply shows as this comment's reply footer does right now.
    QWidget* footer = replyEditor_ ? replyEditor_->PanelSocialFooter() : nullptr;
    // Without a footer the reply starts hidden and takes no room in the stack.
    layer->setVisible(footer && !footer->isHidden());
  }
  added.CommentTextResize();
  return index;
}

CommentBlockFactory DataRepeaterComments(std::shared_ptr<page::IEmotionBoard> board) {
  // The factory holds its own share of the board, so the board lives at least as long as the
  // factory and its copies.
  return [board](const TCommentBlockPlace& place) -> std::unique_ptr<ICommentBlock> {
    return std::make_unique<TDataRepeaterComment>(place, board);
  };
}

}  // namespace zr::social::feed
