// The comment thread of an activity item.
#include "social/feed/windows/CommentThread.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/LayoutNow.h"
#include "platform/clock/Clock.h"
#include "social/feed/ActivityRecord.h"
#include "social/feed/CommentRows.h"
#include "social/feed/windows/CommentBlockParts.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "ui_ActivityItem.h"

namespace zr::social::feed {
namespace {

constexpr int kBlockGap = 2;
// Below a block whose comment is older.
constexpr int kPlaceBelow = 12;
constexpr int kFooterExtra = 11;
constexpr int kVoicePanelHeight = 45;

// Enter and its line break never reach the input.
class TEnterFilter final : public QObject {
 public:
  TEnterFilter(QObject* parent, std::function<void()> enter)
      : QObject(parent), enter_(std::move(enter)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    enter_();
    return true;
  }

 private:
  std::function<void()> enter_;
};

// An item placed straight in a scroll box (the viewer's side column, a
// preview box) keeps its comment box in view as its writer adds comments:
// the box scrolls on by the room each one takes above it.
void ScrollOnBy(QWidget* itemLayer, int dy) {
  QWidget* contents = itemLayer ? itemLayer->parentWidget() : nullptr;
  QWidget* viewport = contents ? contents->parentWidget() : nullptr;
  auto* box = qobject_cast<QScrollArea*>(viewport ? viewport->parentWidget() : nullptr);
  if (!box || box->widget() != contents) return;
  // The box's range grows with the item first, or the scroll would stop short.
  core::windows::LayOutAroundNow(itemLayer);
  QScrollBar* bar = box->verticalScrollBar();
  bar->setValue(bar->value() + dy);
}

}  // namespace

TCommentServices SessionCommentServices() {
  TCommentServices services;
  services.Viewer = [] {
    core::TLogin& session = core::Login();
    const core::TSessionIdentity id = session.Identity.Get();
    TCommentViewer viewer;
    viewer.AccountID = id.AccountID;
    viewer.UserID = id.UserID;
    viewer.UserIDRoot = id.UserIDRoot;
    viewer.ActivitiesAlbumID = id.ActivitiesAlbumID;
    viewer.AccountName = id.AccountName;
    viewer.Now = clock::Now();
    viewer.Format = session.FormatSettings.Get();
    return viewer;
  };
  services.Relations = [] { return core::Login().ReferenceLists.Relations().ZRRelations; };
  services.GetCommentList = [](QObject* owner, const TCommentListArgs& args,
                               std::function<void(std::optional<TCommentPage>)> done) {
    core::StartRequestTask(
        owner, [args](core::TServerObject& server) { return feed::GetCommentList(server, args); },
        [done = std::move(done)](QObject&, std::optional<TCommentPage> page) {
          done(std::move(page));
        });
  };
  services.Pictures = core::home::ImageServicePictures();
  return services;
}

TCommentThread::TCommentThread(QObject* item, TActivityRecord& record, Ui::ActivityItem& ui,
                               QFrame* layer, QObject* parentForm, TCommentServices services)
    : item_(item),
      r_(record),
      ui_(ui),
      layer_(layer),
      parentForm_(parentForm),
      services_(std::move(services)) {
  ui_.EditSocialComment->installEventFilter(
      new TEnterFilter(this, [this] { EditSocialCommentEnter(); }));
  connect(ui_.EditSocialComment, &QPlainTextEdit::textChanged, this,
          &TCommentThread::EditSocialCommentChangeTracking);
  // The window design's sample count is no count: one shows once a page says
  // how many comments there are.
  ui_.TextCommentDisplayCount->clear();
}

TCommentThread::~TCommentThread() = default;

void TCommentThread::LoadComments() {
  // The indicator is the guard: one page at a time.
  if (!ui_.AniIndicatorLoadComment->isHidden()) return;
  ui_.AniIndicatorLoadComment->show();
  GetCommentList();
}

TCommentListArgs TCommentThread::ListArgs() const {
  const TCommentViewer viewer = services_.Viewer ? services_.Viewer() : TCommentViewer{};
  TCommentListArgs a;
  a.ItemProdID = r_.ItemProdID;
  a.ImageID = r_.ImageID;
  a.ReferenceID = r_.ReferenceID;
  a.ItemProdPubID = r_.ItemProdPubID;
  a.ItemAccountID = r_.ItemAccountID;
  a.ImageType = r_.ImageType;
  a.NBImages = r_.NBImages;
  a.NBComments = r_.NBComments;
  for (const auto& block : DataRepeaterComment) a.Shown.push_back(block->Values().NEng);
  a.FocusCommentID = r_.FocusCommentID;
  a.UserID = viewer.UserID;
  a.UserIDRoot = viewer.UserIDRoot;
  a.AccountID = viewer.AccountID;
  return a;
}

void TCommentThread::GetCommentList() {
  if (!services_.GetCommentList) return;
  services_.GetCommentList(this, ListArgs(), [this](std::optional<TCommentPage> page) {
    CommentListDone(std::move(page));
  });
}

void TCommentThread::CommentListDone(std::optional<TCommentPage> page) {
  if (!layer_) return;
  ui_.AniIndicatorLoadComment->hide();
  if (!page) {
    if (r_.NBReloadTryComments < kCommentLoadRetries) {
      ++r_.NBReloadTryComments;
      LoadComments();
    }
    if (ui_.TextCommentCount->text() != QStringLiteral("0")) ui_.PanelShowMoreComment->show();
    return;
  }
  Fields = std::move(*page);
  r_.NBCommentsNew = Fields.Rows;
  r_.TotalComments = Fields.Total;
  ShowCommentRows();
}

void TCommentThread::ShowCommentRows() {
  for (int i = 0; i < r_.NBCommentsNew; ++i) {
    const auto row = ReadCommentRow(Fields, i);
    // A number that is none ends the page; the rows shown stay.
    if (!row || !ShowRow(*row)) break;
  }
  // A page with no rows grows no block, so the count is told here as well.
  ShowCommentCount(r_.NBComments);
  Restack();
  r_.NBCommentsNew = 0;
  FocusAfterPage();
}

bool TCommentThread::ShowRow(const TCommentRow& row) {
  const std::size_t before = DataRepeaterComment.size();
  const int d = AddCommentDIV(row.Comment, true);
  if (DataRepeaterComment.size() == before) return false;
  r_.NBComments = d + 1;
  ICommentBlock& block = *DataRepeaterComment[std::size_t(d)];
  FillCommentBlock(block, row, r_, services_.Viewer ? services_.Viewer() : TCommentViewer{},
                   services_.Pictures);
  RepositionCommentsDiv(d);
  TextTypeResize();
  r_.NBReloadTryComments = 0;
  AskCommentPicture(services_.Pictures, block.Part(TCommentPart::ImageCommentUser), row.UserID, 2,
                    1, row.UserProfileImageID, false, block.Values().UserGender);
  return true;
}

void FillCommentBlock(ICommentBlock& block, const TCommentRow& row, TActivityRecord& r_,
                      const TCommentViewer& viewer, const core::home::TPictureLoader& pictures) {
  TCommentBlockValues& v = block.Values();
  SetPartText(block, TCommentPart::TextCommentUserLogin, row.AccountHolderName);
  for (TCommentPart part : {TCommentPart::TextCommentUserLogin, TCommentPart::ImageCommentUser})
    if (QObject* control = block.Part(part)) control->setProperty("tag", qint32(row.UserAccountID));
  SetPartText(block, TCommentPart::TextDateTime,
              CommentDateLine(row.DateTime, row.ConnectionMedium, viewer.Format));
  v.NEng = row.NEng;
  v.UserID = row.UserID;
  v.UserProfileImageID = row.UserProfileImageID;
  v.UserAccountProfileImageID = row.UserAccountProfileImageID;
  v.AccountHolderName = row.AccountHolderName;
  v.UserAccountID = row.UserAccountID;
  v.CommentImageID = row.CommentImageID;
  v.ActivitiesAlbumID = row.ActivitiesAlbumID;
  v.TagsUsersIds = row.TagsUsersIds;
  v.SponsorID = row.SponsorID;
  v.SponsorAmount = row.SponsorAmount;
  v.SponsorCurrency = row.SponsorCurrency;
  v.SponsorHidden = row.SponsorHidden;
  v.MediaType = row.MediaType;
  v.MediaTypeID = row.MediaTypeID;
  v.UserGender = row.UserGender;
  r_.FocusCommentIDRetrieved = row.FocusCommentIDRetrieved;
  SetPartText(block, TCommentPart::TextCommentReplyCount, row.ReplyCount);
  SetPartText(block, TCommentPart::TextFansReplyCount, row.FansCount);
  if (row.YouAreFan == u"0" || row.YouAreFan == u"1")
    SetPartText(block, TCommentPart::TextFanReplyText,
                row.YouAreFan == u"0" ? QStringLiteral("Approve") : QStringLiteral("Exit"));
  if (v.MediaType == 0 && v.CommentImageID != 0) {
    ShowCommentPicture(block);
    AskCommentPicture(pictures, block.Part(TCommentPart::ImageCommentUploaded), v.UserAccountID, 1,
                      4, v.CommentImageID, true, -1);
  }
  if (v.MediaType == 2 && v.MediaTypeID != 0) {
    v.ZRImageHeader = std::make_unique<core::TZRImageHeader>();
    v.ZRImageHeader->ItemID = v.UserAccountID;
    v.ZRImageHeader->ItemType = 1;
    v.ZRImageHeader->AlbumID = viewer.ActivitiesAlbumID;
    v.ZRImageHeader->ImageID = v.MediaTypeID;
    v.ZRImageHeader->SetAsComment = true;
    if (auto* panel = PartOf(block, TCommentPart::PanelImageCommentUploaded)) {
      panel->resize(panel->width(), kVoicePanelHeight);
      panel->show();
    }
    Refit(block);
    block.DownloadMedia();
  }
  if (!v.TagsUsersIds.isEmpty() && v.TagsUsersIds != u"0") {
    block.ShowTaggedUsers();
    Refit(block);
  }
  if (v.SponsorID != 0) {
    v.SponsorHidden =
        SponsorHiddenFor(v.SponsorHidden, r_.ItemAccountID, v.UserAccountID, viewer.AccountID);
    ShowSponsorPanel(block, SponsorAmountText(v.SponsorAmount, v.SponsorCurrency, v.SponsorHidden,
                                              viewer.Format));
  }
  if (v.NEng == r_.FocusCommentID)
    if (QObject* layer = block.Part(TCommentPart::Layer))
      layer->setProperty("StyleLookup", QStringLiteral("ZRPanelStyle11"));
}

void ShowCommentPicture(ICommentBlock& block) {
  if (auto* panel = PartOf(block, TCommentPart::PanelImageCommentUploaded)) panel->show();
  Refit(block);
}

void ShowSponsorPanel(ICommentBlock& block, const QString& amountText) {
  if (auto* panel = PartOf(block, TCommentPart::PanelZRSponsorComment)) {
    panel->show();
    if (auto* text = PartOf(block, TCommentPart::TextCommentUser))
      panel->move(panel->x(), text->y() + text->height() + 1);
  }
  SetPartText(block, TCommentPart::TextZRSponsorAmountComment, amountText);
  Refit(block);
}

void AskCommentPicture(const core::home::TPictureLoader& pictures, QObject* label, qint64 ItemID,
                       int ItemType, int ThumbNumber, qint64 ImageID, bool DisplayLoading,
                       int placeholder) {
  auto* picture = qobject_cast<QLabel*>(label);
  if (!picture || !pictures) return;
  core::home::TPictureAsk ask;
  ask.ItemID = ItemID;
  ask.ItemType = ItemType;
  ask.ThumbNumber = ThumbNumber;
  ask.ImageID = ImageID;
  ask.DisplayLoading = DisplayLoading;
  ask.Placeholder = placeholder;
  pictures(picture, ask);
}

void TCommentThread::FocusAfterPage() {
  if (r_.FocusCommentID == 0) return;
  if (r_.FocusCommentID == r_.FocusCommentIDRetrieved) {
    r_.FocusCommentID = 0;
    return;
  }
  for (const auto& block : DataRepeaterComment)
    if (block->Values().NEng == r_.FocusCommentIDRetrieved) block->DoCommentReply();
}

int TCommentThread::AddCommentDIV(const QString& Comment, bool TopButtom) {
  try {
    const CommentBlockFactory& factory = CommentBlocks();
    if (!factory) return 0;
    TCommentBlockPlace place;
    place.Thread = this;
    place.ParentForm = parentForm_;
    place.LayerActivityParent = item_;
    place.LayerParent = ui_.PanelSocial;
    place.TopButtom = TopButtom;
    place.PermitReply = true;
    std::unique_ptr<ICommentBlock> block = factory(place);
    TCommentBlockValues& v = block->Values();
    const int index = int(DataRepeaterComment.size());
    v.DisplayIndex = index;
    v.DisplayIndexActivity = r_.DisplayIndex;
    v.Comment = CommentWithoutBreaks(Comment);
    if (auto* layer = PartOf(*block, TCommentPart::Layer))
      layer->setVisible(!ui_.PanelSocialFooter->isHidden());
    block->EmotionsLoad();
    SetPartText(*block, TCommentPart::TextCommentUser, CommentShown(v.CommentDisplay));
    DataRepeaterComment.push_back(std::move(block));
    // The text's resize runs the block's height rule.
    DataRepeaterComment.back()->CommentTextResize();
    return index;
  } catch (...) {
    return 0;
  }
}

void TCommentThread::RepositionCommentsDiv(int k) {
  if (r_.NBComments == 0 || k < 0 || k >= int(DataRepeaterComment.size())) return;
  const qint64 own = DataRepeaterComment[std::size_t(k)]->Values().NEng;
  std::optional<int> lowest;
  const int last = std::min<int>(r_.NBComments - 1, int(DataRepeaterComment.size()));
  for (int i = 0; i < last; ++i) {
    ICommentBlock& other = *DataRepeaterComment[std::size_t(i)];
    auto* layer = PartOf(other, TCommentPart::Layer);
    if (!layer || other.Values().NEng >= own) continue;
    if (!lowest || layer->y() > *lowest) lowest = layer->y();
  }
  if (!lowest) return;
  if (auto* layer = PartOf(*DataRepeaterComment[std::size_t(k)], TCommentPart::Layer))
    layer->move(layer->x(), *lowest + kPlaceBelow);
  Restack();
}

void TCommentThread::ResizeCommentDIV(int k) {
  if (k < 0 || k >= int(DataRepeaterComment.size())) return;
  auto* layer = PartOf(*DataRepeaterComment[std::size_t(k)], TCommentPart::Layer);
  if (!layer || layer->isHidden()) return;
  ShowCommentCount(r_.NBComments + 1);
  Restack();
}

// "Show more comments" and its shown/total count, while comments remain to
// load; neither once all are shown.
void TCommentThread::ShowCommentCount(int shown) {
  const std::optional<QString> count = ShowMoreCount(shown, r_.TotalComments);
  ui_.TextCommentDisplayCount->setText(count.value_or(QString()));
  ui_.TextShowMoreCommen->setVisible(count.has_value());
}

// Blocks in their order on screen between the counters and the editor; the
// item grows with them.
void TCommentThread::Restack() {
  std::vector<QWidget*> layers;
  for (const auto& block : DataRepeaterComment)
    if (auto* layer = PartOf(*block, TCommentPart::Layer)) layers.push_back(layer);
  std::stable_sort(layers.begin(), layers.end(),
                   [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
  QWidget* header = ui_.PanelSocialHeader;
  int y = header->y() + header->height() + kBlockGap;
  for (QWidget* layer : layers) {
    layer->move(layer->x(), y);
    if (!layer->isHidden()) y += layer->height() + kBlockGap;
  }
  QWidget* footer = ui_.PanelSocialFooter;
  footer->move(footer->x(), y);
  if (!footer->isHidden()) y += footer->height();
  ui_.PanelSocial->resize(ui_.PanelSocial->width(), y + kBlockGap);
  if (auto* item = qobject_cast<TDataRepeaterSocialActitity*>(item_))
    item->TextActitityTextResize();
}

void TCommentThread::TextTypeResize() {
  QLabel* type = ui_.TextType;
  type->resize(type->width(), std::max(25, type->heightForWidth(type->width())));
  QWidget* footer = ui_.PanelSocialFooter;
  const int height = type->height() + ui_.PanelShowMoreComment->height() + kFooterExtra;
  if (height == footer->height()) return;
  footer->resize(footer->width(), height);
  QPlainTextEdit* editor = ui_.EditSocialComment;
  editor->resize(editor->width(), std::max(28, height - editor->y() - 4));
  Restack();
}

void TCommentThread::DoInstantComments() {
  ui_.EditSocialComment->setFocus();
  ui_.EditSocialComment->selectAll();
  if (!ui_.PanelSocialFooter->isHidden()) return;
  ui_.PanelSocialFooter->show();
  for (const auto& block : DataRepeaterComment)
    if (auto* layer = PartOf(*block, TCommentPart::Layer)) layer->show();
  for (int k = 0; k < int(DataRepeaterComment.size()); ++k) ResizeCommentDIV(k);
  Restack();
  ui_.EditSocialComment->setFocus();
}

void TCommentThread::AddCommentTypes() {
  const TCommentViewer viewer = services_.Viewer ? services_.Viewer() : TCommentViewer{};
  const TRelations relations = services_.Relations ? services_.Relations() : TRelations{};
  const TOwnComment own = OwnComment(ui_.EditSocialComment->toPlainText(), relations);
  const std::size_t before = DataRepeaterComment.size();
  const int k = AddCommentDIV(own.Comment, false);
  if (DataRepeaterComment.size() == before) return;
  ICommentBlock& block = *DataRepeaterComment[std::size_t(k)];
  TCommentBlockValues& v = block.Values();
  SetPartText(block, TCommentPart::TextCommentUserLogin, viewer.AccountName);
  if (auto* picture = PartOf<QLabel>(block, TCommentPart::ImageCommentUser))
    picture->setPixmap(ui_.ImageConnectedUser->pixmap());
  v.NEngActivity = r_.ReferenceID;
  v.DisplayIndexActivity = r_.DisplayIndex;
  v.UserAccountID = viewer.AccountID;
  v.CommentImageNEng = r_.CommentImageNEng;
  v.CommentImageID = r_.CommentImageID;
  v.TagsUsersIds = AppendTaggedUsers(r_.TagsUsersIds, own.TaggedUsers);
  v.SponsorID = r_.SponsorID;
  v.SponsorHidden = r_.SponsorHidden;
  v.SponsorAmount = r_.SponsorAmount;
  v.SponsorCurrency = r_.SponsorCurrency;
  v.MediaType = r_.MediaType;
  // The picture goes with this comment only, like the tags and the sponsoring.
  r_.CommentImageID = 0;
  r_.CommentImageNEng = 0;
  r_.TagsUsersIds.clear();
  r_.SponsorID = 0;
  r_.SponsorAmount = 0;
  r_.SponsorCurrency.clear();
  r_.SponsorHidden = 0;
  r_.MediaType = 0;
  const QLocale c = QLocale::c();
  SetPartText(block, TCommentPart::TextDateTime,
              c.toString(viewer.Now.date(), viewer.Format.ShortDateFormat) + u' ' +
                  c.toString(viewer.Now.time(), viewer.Format.LongTimeFormat) +
                  QStringLiteral("  ") + ConnectionMediaName(1));
  ui_.EditSocialComment->clear();
  ui_.TextType->setText(QString());
  TextTypeResize();
  block.PostComment();
  r_.NBComments = k + 1;
  Restack();
  // Only the writer's own comment moves the box: a page of the thread laid
  // in leaves it where its window put it.
  if (QWidget* added = PartOf(block, TCommentPart::Layer); added && !added->isHidden())
    ScrollOnBy(layer_.data(), added->height() + kBlockGap);
}

void TCommentThread::AddCommentWave(const QString& recording) {
  if (recording.isEmpty()) return;
  auto* item = qobject_cast<TDataRepeaterSocialActitity*>(item_);
  if (!item) return;
  const TCommentViewer viewer = services_.Viewer ? services_.Viewer() : TCommentViewer{};
  auto header = std::make_unique<core::TZRImageHeader>();
  header->ItemID = viewer.AccountID;
  header->ItemType = 1;
  header->AlbumID = viewer.ActivitiesAlbumID;
  header->GalleryDescription = QStringLiteral("Wave");
  header->SetAsComment = true;
  header->ChatGroupID = r_.GroupID;
  header->MediaAutoSave = header->MediaShowSave = header->MediaAutoPlay = true;
  header->MediaFileName = recording;
  item->ZRImageHeader = std::move(header);
  r_.ImagesIDs.clear();
  r_.MediaType = 2;
  r_.CommentImageNEng = 0;
  ui_.EditSocialComment->setPlainText(QStringLiteral("Wave"));
  const std::size_t before = DataRepeaterComment.size();
  AddCommentTypes();
  if (DataRepeaterComment.size() == before) return;
  ICommentBlock& block = *DataRepeaterComment.back();
  if (auto* panel = PartOf(block, TCommentPart::PanelImageCommentUploaded)) {
    panel->resize(panel->width(), kVoicePanelHeight);
    panel->show();
  }
  Refit(block);
  block.AttachMediaUpload(*item->ZRImageHeader);
}

void TCommentThread::EditSocialCommentChangeTracking() {
  const QString text = ui_.EditSocialComment->toPlainText();
  ui_.TextSocialCommentHint->setVisible(text.isEmpty());
  ui_.TextType->setText(text);
  TextTypeResize();
}

void TCommentThread::EditSocialCommentEnter() {
  r_.MediaType = 0;
  r_.TagsUsersIds.clear();
  // Blanks and line breaks alone are no comment.
  if (ui_.EditSocialComment->toPlainText().trimmed().isEmpty()) {
    ui_.EditSocialComment->clear();
    return;
  }
  AddCommentTypes();
}

}  // namespace zr::social::feed
