// The activity row: built from its description with unique clone names,
// filled on a later turn of the main thread from the filling's plan.
#include "social/feed/windows/DataRepeaterSocialActitity.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <deque>

#include "core/request/ServerObject.h"
#include "core/windows/LayoutNow.h"
#include "core/windows/StyleNames.h"
#include "social/feed/windows/CommentOptions.h"
#include "social/feed/windows/CommentThread.h"
#include "social/feed/windows/EmotionRow.h"
#include "social/feed/windows/ItemAnswers.h"
#include "social/feed/windows/ItemCodes.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "ui_ActivityItem.h"

namespace zr::social::feed {
namespace {

// Builds one activity row as widgets and fills it from a computed plan. BuildActivity makes the
// controls once; FillActivity queues FillBody, which computes the plan, copies its record back
// into Record and lets ApplyPlan set visibility, texts, rows and pictures and place the row in the
// feed. TextActitityTextResize then works out the height and Restack the positions, both using
// tagFloat_, the height of the picture panel. The controls exist only after building, and layer_
// can vanish with its container, hence the checks at many entry points. Pooled rows are freed by
// CollectSetAside, others by deleteLater.
constexpr int kBuiltHeight = 380;
// PanelDisplayImage's height in the row description's prototype.
constexpr double kDisplayPanelHeight = 293;
constexpr auto kProductStyle = "ZRPanelStyle221";

// Gives the label of this form for a picture of the plan. The link preview has none here, since it
// belongs to the link row; ApplyPicture looks there first and asks for nothing when no label is
// found.
QLabel* PictureLabel(Ui::ActivityItem& ui, TActivityPicture picture) {
  switch (picture) {
    case TActivityPicture::ImageActivityRight:
      return ui.ImageActivityRight;
    case TActivityPicture::ImageActivityLeft:
      return ui.ImageActivityLeft;
    case TActivityPicture::ImageConnectedUser:
      return ui.ImageConnectedUser;
    case TActivityPicture::ImageDisplay:
      return ui.ImageDisplay;
    case TActivityPicture::ImageDisplay1:
      return ui.ImageDisplay1;
    case TActivityPicture::ImageDisplay2:
      return ui.ImageDisplay2;
    case TActivityPicture::ImageDisplay3:
      return ui.ImageDisplay3;
    case TActivityPicture::ImageUrlPublishPreview:
      return nullptr;  // the link row's own
  }
  return nullptr;
}

}  // namespace

TDataRepeaterSocialActitity::TDataRepeaterSocialActitity(QObject* ParentForm, QWidget* ParentLayer,
                                                         bool ShowComments, bool DisplayImage,
                                                         bool ShowCommentsOnly,
                                                         TActivityItemServices services)
    : parentForm_(ParentForm),
      parentLayer_(ParentLayer),
      showComments_(ShowComments),
      displayImage_(DisplayImage),
      showCommentsOnly_(ShowCommentsOnly),
      services_(std::move(services)),
      socialRecords_(std::make_shared<core::TSocialRecords>()) {
  Record.ShowComments = ShowComments;
  Record.DisplayImage = DisplayImage;
  Record.ShowCommentsOnly = ShowCommentsOnly;
  // The counters report to the page's dispatcher under code 1111.
  socialRecords_->AlertForm = ParentForm;
  socialRecords_->AlertID = 1111;
  socialRecords_->AlertIDRapid = 1111;
  socialRecords_->ImageType = 4;
  socialRecords_->ItemImageID = -1;
  // Services that come without row makers fall back on those of the page neighbours; if these are
  // empty too, ApplyRows adds no rows.
  if (!services_.Rows) services_.Rows = page::PageNeighbours().Rows;
}

TDataRepeaterSocialActitity::~TDataRepeaterSocialActitity() {
  // ui_ holds plain pointers into the layer, so the input may be touched only while layer_ still
  // lives.
  if (layer_) {
    layer_->hide();
    ui_->EditSocialComment->removeEventFilter(this);
  }
  // The blocks' layers hang in the item's panel.
  options_.reset();
  thread_.reset();
  // Rows free their own controls in the layer before it goes.
  ReleaseRows();
  // In comments-only mode the emotion panel hangs in the container.
  if (emotionPanel_ && emotionPanel_->parentWidget() != layer_.data()) delete emotionPanel_.data();
  // A container freed before the item took the layer with it.
  delete layer_.data();
}

void TDataRepeaterSocialActitity::BuildActivity() {
  // FillBody, ShowBlock and the block factory all call this, in varying order; without the check a
  // second call would replace the layer and its controls.
  if (built_) return;
  layer_ = new QFrame(parentLayer_);
  ui_ = std::make_unique<Ui::ActivityItem>();
  ui_->setupUi(layer_);
  layer_->setObjectName(QString());
  NameClones();
  BuildMenu();
  InitialVisibility();
  if (showCommentsOnly_ && parentLayer_) ui_->PanelAddEmotion->setParent(parentLayer_);
  ui_->PanelAddEmotion->hide();
  // Tracked on its own, because in comments-only mode the panel hangs in parentLayer_ and its life
  // is no longer tied to layer_.
  emotionPanel_ = ui_->PanelAddEmotion;
  ui_->EditSocialComment->installEventFilter(this);
  BuildComments();
  BindHandlers();
  ClosingSteps();
  built_ = true;
}

void TDataRepeaterSocialActitity::BuildComments() {
  TCommentServices comments = services_.Comments ? *services_.Comments : SessionCommentServices();
  // The item's picture loader replaces the one of the comment services only when it is set;
  // LoadSocialRecords on the next line is replaced in either case.
  if (services_.Pictures) comments.Pictures = services_.Pictures;
  comments.LoadSocialRecords = services_.LoadSocialRecords;
  RegisterItemCodesOnce(parentForm_.data(), comments);
  thread_ = std::make_unique<TCommentThread>(this, Record, *ui_, layer_.data(), parentForm_.data(),
                                             comments);
  options_ = std::make_unique<TCommentOptions>(*this, *thread_, comments);
}

void TDataRepeaterSocialActitity::LoadComments() {
  if (thread_ && layer_) thread_->LoadComments();
}

// Strips the designed names from the layer's children, then gives the listed controls a prefix and
// a fresh GUID, so rows made from the same form do not share names. The clearing has to come
// first, or it would wipe the new names.
void TDataRepeaterSocialActitity::NameClones() {
  const auto rename = [&](QObject* object, const char* prefix) {
    object->setObjectName(QLatin1String(prefix) + core::TServerObject::CreateGuid());
  };
  Ui::ActivityItem& u = *ui_;
  const QList<QObject*> named = {u.ImageProdIndicator, u.ImageActivityLeft,    u.ImageActivityRight,
                                 u.ImageDisplay,       u.ImageDisplay1,        u.ImageDisplay2,
                                 u.ImageDisplay3,      u.ImageGroupHeaderOpen, u.BGeneralPurpose,
                                 u.BGeneralPurpose2,   u.ImageConnectedUser};
  for (QObject* child : layer_->findChildren<QObject*>()) child->setObjectName(QString());
  u.PanelAddEmotion->setObjectName(QString());
  u.EditEmotionExitFocus->setObjectName(QString());
  for (QObject* object : named) rename(object, "ImageProd");
  rename(u.ImageActivityFan, "ImageActivityFan");
  rename(u.ImageActivityComment, "ImageActivityComment");
  rename(u.CommentImage, "ImageComment");
}

void TDataRepeaterSocialActitity::BuildMenu() {
  // The footer panel owns the menu, so it goes with the layer and needs no delete.
  menu_ = new QMenu(ui_->PanelSocialFooter);
  for (const char* text :
       {"Add photo to comment", "Add Relation to comment", "Add Emotions", "Add Wave"})
    menu_->addAction(QString::fromLatin1(text));
  menu_->hide();
}

void TDataRepeaterSocialActitity::InitialVisibility() {
  Ui::ActivityItem& u = *ui_;
  // hide() marks a control as hidden in its own right, which isHidden() reports whatever the state
  // of the layer. The sizing and stacking code relies on that; isVisible() would be false for
  // every control while the layer is hidden.
  for (QWidget* w : std::initializer_list<QWidget*>{
           u.ImageProdIndicator, u.ImageActivityRight, u.FlowLayoutEmotionActivity,
           u.FlowLayoutWaveActivity, u.PanelGroupName, u.ImageActivityVisibility,
           u.PanelActivityPhotoRemainder, u.PanelActivityProdCost, u.PanelDisplayImageSubSupport,
           u.ImageDisplay, u.ImageDisplay1, u.ImageDisplay2, u.ImageDisplay3, u.BGeneralPurpose,
           u.BGeneralPurpose2, u.AniIndicatorLoadComment, u.PanelTextTypeLayer, u.PanelTagRelation,
           u.ButtonTagRelationAdd})
    w->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{u.ImageActivityLeft, u.TextActivityUserLogin,
                                                    u.TextActitityText})
    w->setVisible(!showCommentsOnly_);
  u.PanelDisplayImage->setVisible(displayImage_ && !showCommentsOnly_);
  u.PanelSocialFooter->setVisible(showComments_);
  u.ButtonTagRelationAdd->setText(QString());
  layer_->hide();
}

void TDataRepeaterSocialActitity::ClosingSteps() {
  Ui::ActivityItem& u = *ui_;
  // A header of 40 and a footer of 60 make a social block of 102. This height goes into each later
  // height of the row.
  u.PanelSocial->resize(u.PanelSocial->width(),
                        u.PanelSocialHeader->height() + u.PanelSocialFooter->height() + 2);
  u.PanelTextTypeLayer->resize(u.EditSocialComment->width() - 11, u.PanelTextTypeLayer->height());
  layer_->resize(layer_->width(), kBuiltHeight);
}

void TDataRepeaterSocialActitity::IconsActivity() {
  if (!Shown()) return;
  const QStyle* style = layer_->style();
  const auto icon = [&](QLabel* label, QStyle::StandardPixmap kind) {
    // The pixmap is asked for at the label's current size, so the labels need their designed sizes
    // by now.
    label->setPixmap(style->standardIcon(kind).pixmap(label->size()));
  };
  Ui::ActivityItem& u = *ui_;
  icon(u.ImageActivityVisibility, QStyle::SP_MessageBoxInformation);
  icon(u.ImageGroupHeaderOpen, QStyle::SP_ArrowRight);
  icon(u.ImageActivityFan, QStyle::SP_DialogYesButton);
  icon(u.ImageActivityComment, QStyle::SP_FileDialogDetailedView);
  icon(u.ImageActivityShare, QStyle::SP_ArrowForward);
  icon(u.ImageActivitySponsor, QStyle::SP_DialogApplyButton);
  icon(u.ImageTagRelationAdd, QStyle::SP_DialogOkButton);
  icon(u.ImageTagRelationCancel, QStyle::SP_DialogCancelButton);
  icon(u.CommentImage, QStyle::SP_FileDialogNewFolder);
  icon(u.ImageTapWave, QStyle::SP_MediaVolume);
  // The product indicator takes clicks: an empty one would be a blank stop.
  icon(u.ImageProdIndicator, QStyle::SP_FileDialogContentsView);
}

// Fill bodies in call order, one per turn of the loop, so timers and input
// get their turns between them; an item freed before its turn is skipped.
class TFillQueue final : public QObject {
 public:
  static TFillQueue& Instance() {
    // Made on first use and owned by the application object, which therefore has to exist by then.
    static auto* queue = new TFillQueue(QCoreApplication::instance());
    return *queue;
  }
  void Enqueue(TDataRepeaterSocialActitity* item, std::function<void()> body) {
    pending_.push_back({item, std::move(body)});
    Schedule();
  }

 private:
  explicit TFillQueue(QObject* parent) : QObject(parent) {}
  void Schedule() {
    // At most one timer is pending at a time; RunOne schedules the next turn itself while work is
    // left.
    if (scheduled_ || pending_.empty()) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] { RunOne(); });
  }
  void RunOne() {
    scheduled_ = false;
    // Entries of freed items are dropped in passing and cost no turn; the loop stops after the
    // first body that ran.
    while (!pending_.empty()) {
      auto [item, body] = std::move(pending_.front());
      // Taken off the queue before it runs, so a body that queues another fill finds the queue in
      // order. scheduled_ is already false then, so that call starts the timer and the Schedule at
      // the end does nothing more.
      pending_.pop_front();
      // The body captured a plain pointer to the item, so this check is what keeps it from running
      // on a freed one.
      if (!item) continue;
      body();
      break;
    }
    Schedule();
  }
  std::deque<std::pair<QPointer<TDataRepeaterSocialActitity>, std::function<void()>>> pending_;
  bool scheduled_ = false;
};

void TDataRepeaterSocialActitity::FillActivity() {
  TFillQueue::Instance().Enqueue(this, [this] { FillBody(); });
}

void TDataRepeaterSocialActitity::FillBody() {
  // Skips a row set aside while it waited in the queue, and a row whose layer was freed with its
  // container. A row not built yet has no layer either, but that is the normal first fill and goes
  // on.
  if (readyForDestroy_ || (built_ && !layer_)) return;
  BuildActivity();
  // A position with a zero in either coordinate, such as (12, 0), is not applied.
  if (Record.PositionInitial.x() != 0 && Record.PositionInitial.y() != 0)
    layer_->move(Record.PositionInitial);
  if (Record.NotForSocialActivity) ApplyInitialMargins();
  if (Record.ForTerminalComments) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->TextFanText, ui_->TextFansCount,
                                                      ui_->ImageActivityFan, ui_->TextShare,
                                                      ui_->TextShareCount, ui_->ImageActivityShare})
      w->hide();
  }
  layer_->show();
  IconsActivity();
  const TActivityViewer viewer = services_.Viewer ? services_.Viewer() : TActivityViewer{};
  const TActivityPageState page = services_.Page ? services_.Page() : TActivityPageState{};
  // The plan is kept in the member because PlaceInFeed reads LayerVisible from it again.
  plan_ = std::make_unique<TActivityFillPlan>(ActivityFillPlan(Record, viewer, page));
  // The plan works out its own copy of the record. Taking it back lets ShowAllActivityText,
  // Releasable and the feed steps see the same values the row was filled from.
  Record = plan_->Record;
  ApplyPlan(*plan_);
  emit Filled();
}

void TDataRepeaterSocialActitity::ApplyPlan(const TActivityFillPlan& plan) {
  if (plan.HistoryMove && services_.GoToHistoryDateDate)
    services_.GoToHistoryDateDate(plan.HistoryMove->first, plan.HistoryMove->second);
  if (plan.LatestSelfActivity && services_.RaiseLatestSelfActivity)
    services_.RaiseLatestSelfActivity(*plan.LatestSelfActivity);
  // A failed plan leaves the row hidden and unplaced, but the history move and the latest activity
  // above have already been passed on, and FillBody still emits Filled.
  if (plan.Failed) {
    layer_->hide();
    return;
  }
  ApplyVisibility(plan);
  ApplyDisplayPanel(plan);
  ApplyTexts(plan);
  // A product publication stands out in the feed.
  if (plan.ProductStyle) core::windows::ApplyStyleName(layer_.data(), kProductStyle);
  // The header's links and counters take their widths now, before any paint.
  ui_->PanelSocialHeader->layout()->activate();
  // Rows come before pictures, because one picture may go into the preview label of the link row
  // made here.
  ApplyRows(plan);
  ApplyPictures(plan);
  FillEmotionRow(ui_->FlowLayoutEmotionActivity, plan.EmotionTokens,
                 page::PageNeighbours().Emotions.get());
  layer_->setVisible(plan.LayerVisible);
  if (!Record.NotForSocialActivity) PlaceInFeed();
  if (plan.Counters) LoadSocialRecords(*plan.Counters);
  // The height can be worked out only now: the texts, the rows and the set of hidden blocks all go
  // into it.
  TextActitityTextResize();
  LoadComments();
  if (!Record.NotForSocialActivity && services_.FeedItemFilled)
    services_.FeedItemFilled(Record.DisplayIndex);
}

// The creator outside the feed gave the layer its own margins.
void TDataRepeaterSocialActitity::ApplyInitialMargins() {
  margins_ = QMargins(Record.MarginLeftInitial, Record.MarginTopInitial, Record.MarginRightInitial,
                      Record.MarginBottomInitial);
  const QWidget* parent = layer_->parentWidget();
  // In a parent 400 wide, margins of 10 and 15 leave 375. Margins wider than the parent would give
  // a negative width, which the max below turns into 0.
  const int width = parent ? parent->width() - margins_.left() - margins_.right() : layer_->width();
  layer_->setGeometry(margins_.left(), layer_->y() + margins_.top(), std::max(0, width),
                      layer_->height());
}

// Below everything already in the feed panel, which grows to hold it.
void TDataRepeaterSocialActitity::PlaceInFeed() {
  QWidget* container = services_.FeedContainer ? services_.FeedContainer() : nullptr;
  if (!container) return;
  if (layer_->parentWidget() != container) layer_->setParent(container);
  const int height = container->height();
  // In a container 500 high a row of 380 goes to 501, and the container grows to 880 plus the
  // bottom margin. The next row then starts from that new height.
  layer_->move(layer_->x(), height + 1);
  if (height < layer_->height() + layer_->y()) {
    const int grown = height + layer_->height() + margins_.bottom();
    container->setMinimumHeight(grown);
    container->resize(container->width(), grown);
    core::windows::LayOutAroundNow(container);
  }
  // setParent hides a widget, so a row that has just changed its container needs its visibility
  // set again.
  layer_->setVisible(plan_ && plan_->LayerVisible);
}

void TDataRepeaterSocialActitity::LoadSocialRecords(const core::TSocialRecords& record) {
  // Works on a copy, so the plan's counters stay as they were while this row is entered as the
  // component.
  core::TSocialRecords counters = record;
  counters.AlertForm = parentForm_.data();
  counters.ZRComponent = this;
  LoadCounters(counters);
}

// Turns a control named by the plan into the widget of this form. The switch has no default, so a
// compiler can warn when an enumerator is added without a case; a value outside the enumeration
// gives null, which ApplyVisibility skips.
QWidget* TDataRepeaterSocialActitity::Control(TActivityControl control) const {
  using C = TActivityControl;
  Ui::ActivityItem& u = *ui_;
  switch (control) {
    case C::PanelDisplayImage:
      return u.PanelDisplayImage;
    case C::ImageDisplay:
      return u.ImageDisplay;
    case C::ImageDisplay1:
      return u.ImageDisplay1;
    case C::ImageDisplay2:
      return u.ImageDisplay2;
    case C::ImageDisplay3:
      return u.ImageDisplay3;
    case C::PanelDisplayImageSubSupport:
      return u.PanelDisplayImageSubSupport;
    case C::PanelActivityPhotoRemainder:
      return u.PanelActivityPhotoRemainder;
    case C::PanelActivityProdCost:
      return u.PanelActivityProdCost;
    case C::ImageActivityRight:
      return u.ImageActivityRight;
    case C::ImageProdIndicator:
      return u.ImageProdIndicator;
    case C::BGeneralPurpose:
      return u.BGeneralPurpose;
    case C::BGeneralPurpose2:
      return u.BGeneralPurpose2;
    case C::TextShare:
      return u.TextShare;
    case C::TextShareCount:
      return u.TextShareCount;
    case C::ImageActivityShare:
      return u.ImageActivityShare;
    case C::TextSponsor:
      return u.TextSponsor;
    case C::TextSponsorCount:
      return u.TextSponsorCount;
    case C::ImageActivitySponsor:
      return u.ImageActivitySponsor;
    case C::TextFanText:
      return u.TextFanText;
    case C::TextFansCount:
      return u.TextFansCount;
    case C::ImageActivityFan:
      return u.ImageActivityFan;
    case C::PanelGroupName:
      return u.PanelGroupName;
    case C::ImageGroupHeaderOpen:
      return u.ImageGroupHeaderOpen;
    case C::ImageActivityVisibility:
      return u.ImageActivityVisibility;
    case C::FlowLayoutWaveActivity:
      return u.FlowLayoutWaveActivity;
  }
  return nullptr;
}

void TDataRepeaterSocialActitity::ApplyVisibility(const TActivityFillPlan& plan) {
  for (const auto& [control, visible] : plan.Visible)
    if (QWidget* w = Control(control)) w->setVisible(visible);
  // The price tag hangs on the product indicator (it sits beside it only so
  // that the indicator does not clip it).
  if (ui_->ImageProdIndicator->isHidden()) ui_->PanelActivityProdCost->hide();
  // Raised in list order, so where two of these siblings overlap, the later one ends on top.
  for (QWidget* w :
       std::initializer_list<QWidget*>{ui_->ImageProdIndicator, ui_->PanelActivityProdCost,
                                       ui_->PanelActivityPhotoRemainder, ui_->BGeneralPurpose})
    w->raise();
}

void TDataRepeaterSocialActitity::ApplyDisplayPanel(const TActivityFillPlan& plan) {
  Ui::ActivityItem& u = *ui_;
  // The height comes either from the single picture's measures at the panel's present width or
  // ready-made from the plan. A 0 stays for now, and TextActitityTextResize replaces it with the
  // designed height.
  tagFloat_ = plan.SinglePictureHeightRule
                  ? SinglePictureHeight(plan.Record, u.PanelDisplayImage->width())
                  : plan.TagFloat;
  if (plan.ImageDisplayClick == TImageDisplayClick::None) u.ImageDisplay->unsetCursor();
  if (plan.ImageDisplayClientAligned) u.ImageDisplay->setGeometry(u.PanelDisplayImage->rect());
  if (plan.SubSupportHalfWidth) {
    // nearbyint in its default mode rounds halves to the even number: a width of 401 gives 200,
    // and 403 gives 202.
    const int half = int(std::nearbyint(layer_->width() * 0.5));
    u.PanelDisplayImageSubSupport->resize(half, u.PanelDisplayImageSubSupport->height());
  }
  // Two rows of pictures 90 high take (90 + 8) * 2 = 196. With no rows the panel keeps its height.
  if (plan.SubPanelRows > 0)
    u.PanelDisplayImageSub->resize(u.PanelDisplayImageSub->width(),
                                   (u.ImageDisplay1->height() + 8) * plan.SubPanelRows);
}

void TDataRepeaterSocialActitity::ApplyTexts(const TActivityFillPlan& plan) {
  Ui::ActivityItem& u = *ui_;
  u.TextActitityText->setText(plan.TextShown);
  u.TextDateTime->setText(plan.DateLine);
  u.TextGroupName->setText(plan.GroupLine);
  u.TextActivityUserLogin->setText(plan.Record.AccountHolderNameLeft);
  // Here and in the two cases below, an empty text means the plan has nothing for the label, which
  // then keeps what it shows.
  if (!plan.BGeneralPurposeText.isEmpty()) u.BGeneralPurpose->setText(plan.BGeneralPurposeText);
  if (!plan.PhotoRemainderText.isEmpty())
    u.TextActivityPhotoRemainder->setText(plan.PhotoRemainderText);
  if (!plan.ProdCostText.isEmpty()) {
    u.TextActivityProdCost->setText(plan.ProdCostText);
    u.PanelActivityProdCost->setProperty("StyleName", plan.ProdCostStyleName);
  }
}

void TDataRepeaterSocialActitity::ApplyPictures(const TActivityFillPlan& plan) {
  for (const TPictureRequest& r : plan.Pictures) ApplyPicture(r);
}

void TDataRepeaterSocialActitity::ApplyPicture(const TPictureRequest& r) {
  // LoadConnectedUserPicture can be called before the row is built, when ui_ is still empty.
  if (!services_.Pictures || !ui_) return;
  // A USSD card shows the publisher's picture.
  QLabel* label = r.Image == TActivityPicture::ImageUrlPublishPreview && DataRepeaterUrlPublish
                      ? qobject_cast<QLabel*>(DataRepeaterUrlPublish->ImageUrlPublishPreview())
                      : PictureLabel(*ui_, r.Image);
  if (!label) return;
  core::home::TPictureAsk ask;
  ask.ItemID = r.ItemID;
  ask.ItemType = r.ItemType;
  ask.ThumbNumber = r.ThumbNumber;
  ask.ImageID = r.ImageID;
  ask.DisplayLoading = r.DisplayLoading;
  ask.FitInParent = r.FitInParent;
  ask.Placeholder = r.NoPhotoBachImage;
  ask.PostToParentForm = r.PostToParentForm;
  ask.DownLoadOnly = r.DownLoadOnly;
  ask.PreviewID = int(r.PreviewID);
  services_.Pictures(label, ask);
}

void TDataRepeaterSocialActitity::LoadConnectedUserPicture() {
  // The viewer is read anew at each call instead of from the plan, so this needs a built row but
  // not a filled one.
  const TActivityViewer viewer = services_.Viewer ? services_.Viewer() : TActivityViewer{};
  ApplyPicture(ConnectedUserPicture(viewer));
}

// Each optional part of the plan stands for one row; absent parts are skipped. The makers may
// return null, so a row is used only after a check, and the activity simply goes without it.
void TDataRepeaterSocialActitity::ApplyRows(const TActivityFillPlan& plan) {
  page::IFeedRows* rows = services_.Rows.get();
  if (!rows) return;
  Ui::ActivityItem& u = *ui_;
  using page::TDivAlign;
  if (const auto& a = plan.UrlPublish) {
    DataRepeaterUrlPublish =
        rows->UrlPublish(layer_.data(), a->ItemWebLink, a->ItemWebLinkImage, a->ItemWebLinkTitle,
                         TDivAlign::Bottom, a->ItemUssdLink);
    if (DataRepeaterUrlPublish) DataRepeaterUrlPublish->BuildLinkInfos();
  }
  if (const auto& a = plan.UserSuggestions) {
    UserSuggestions =
        rows->UserSuggestions(u.PanelDisplayImage, a->SuggestionType, a->SuggestionHeaderID,
                              a->SuggestionsIDs, TDivAlign::Top);
    if (UserSuggestions) UserSuggestions->BuildSuggestion();
  }
  if (const auto& a = plan.PhotoStrip) {
    ImagesTaggsPhotoMulti = rows->HorizontalImages(
        u.PanelDisplayImage, a->ImageHeaderIDs, a->ImageType, a->ImageThumb, a->ImagesIDs,
        TDivAlign::Client, a->ImageWidth, a->MediaType, a->GroupActionReference, a->InvertedList);
    if (ImagesTaggsPhotoMulti) ImagesTaggsPhotoMulti->BuildList();
  }
  if (const auto& a = plan.VideoPlayer) {
    core::TZRImageHeader header;
    header.ItemID = a->ItemID;
    header.ItemType = a->ItemType;
    header.ImageID = a->ImageID;
    DataRepeaterVideoPlayer = rows->VideoPlayer(header, u.PanelDisplayImage);
  }
  if (const auto& a = plan.TaggedUsers) {
    ImagesTaggsUsers =
        rows->ImagesTags(layer_.data(), a->TagsType, a->TagsHeaderID, a->TagsIDs, a->MaxTags,
                         TDivAlign::Top, a->SizeType, QString(), a->TagWidth);
    if (ImagesTaggsUsers) {
      // The pictures are placed first; if the header then widens the caption, SetHeader moves them
      // and the badge along.
      ImagesTaggsUsers->BuildTagsImages();
      ImagesTaggsUsers->SetHeader(a->Header);
    }
  }
  if (const auto& a = plan.MediaDownload) {
    ZRImageHeader = std::make_unique<core::TZRImageHeader>();
    ZRImageHeader->ItemID = a->ItemID;
    ZRImageHeader->ItemType = a->ItemType;
    ZRImageHeader->AlbumID = a->AlbumID;
    ZRImageHeader->ImageID = a->ImageID;
    // The strip gets its height of 45 before the row is measured, because TextActitityTextResize
    // adds it to the total when the strip is shown.
    u.FlowLayoutWaveActivity->resize(u.FlowLayoutWaveActivity->width(), 45);
    DataRepeaterMediaDownload =
        rows->MediaDownload(*ZRImageHeader, u.FlowLayoutWaveActivity, false);
    // The member is set by now, so it already points at the row when DoDownload posts its outcome.
    if (DataRepeaterMediaDownload) DataRepeaterMediaDownload->DoDownload();
  }
}

void TDataRepeaterSocialActitity::ReleaseRows() {
  DataRepeaterMediaUpload.reset();
  DataRepeaterMediaDownload.reset();
  DataRepeaterVideoPlayer.reset();
  ImagesTaggsUsers.reset();
  ImagesTaggsProducts.reset();
  ImagesTaggsPhotoMulti.reset();
  UserSuggestions.reset();
  DataRepeaterUrlPublish.reset();
}

// Height taken by the link card and the tag rows. With the picture panel hidden, a card of 90 and
// a tag row of 34 give 92 + 34 = 126; with the panel shown the card adds nothing, since it lies
// inside the panel.
int TDataRepeaterSocialActitity::TagRowsHeight() const {
  int height = 0;
  // A card without the picture panel takes its own room.
  if (QWidget* card = LinkCard(); card && ui_->PanelDisplayImage->isHidden())
    height += card->height() + 2;
  for (page::IDataRepeaterImagesTags* row : {ImagesTaggsUsers.get(), ImagesTaggsProducts.get()}) {
    auto* panel = row ? qobject_cast<QWidget*>(row->PanelZRTags()) : nullptr;
    if (panel && !panel->isHidden()) height += panel->height();
  }
  return height;
}

// A hidden card counts as none, so the callers need no visibility check of their own.
QWidget* TDataRepeaterSocialActitity::LinkCard() const {
  if (!DataRepeaterUrlPublish) return nullptr;
  auto* card = qobject_cast<QWidget*>(DataRepeaterUrlPublish->PanelUrlPublish());
  return card && !card->isHidden() ? card : nullptr;
}

void TDataRepeaterSocialActitity::ShowAllActivityText() {
  if (!Shown()) return;
  // The qualifier is needed: without it the name would find this method, which takes no record.
  ui_->TextActitityText->setText(feed::ShowAllActivityText(Record));
  TextActitityTextResize();
}

void TDataRepeaterSocialActitity::TextActitityTextResize() {
  if (!Shown()) return;
  Ui::ActivityItem& u = *ui_;
  QLabel* text = u.TextActitityText;
  // The height is that of the text wrapped at the label's present width, with 19 as the least, so
  // an empty text still keeps its line.
  text->resize(text->width(), std::max(19, text->heightForWidth(text->width())));
  const int social = u.PanelSocial->height();
  if (showCommentsOnly_) {
    layer_->resize(layer_->width(), social + 5);
  } else {
    int extra = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{u.PanelGroupName, u.FlowLayoutEmotionActivity,
                                                      u.FlowLayoutWaveActivity})
      if (!w->isHidden()) extra += w->height();
    extra += TagRowsHeight();
    // With no extra blocks, a text of 40, a social block of 102, a date of 16 and a login line of
    // 20 give 186 with the 8 for gaps. A picture panel of 293 makes that 479.
    double height = extra + text->height() + social + u.TextDateTime->height() + 8 +
                    u.TextActivityUserLogin->height();
    if (!u.PanelDisplayImage->isHidden()) {
      // Without a height from the plan, or before any fill, the designed one is used. It is stored
      // rather than only added, because Restack sizes the panel from the same field.
      if (tagFloat_ == 0) tagFloat_ = kDisplayPanelHeight;
      height += tagFloat_;
    }
    layer_->resize(layer_->width(), int(height));
  }
  // Has to follow the resize, as Restack places the social block up from the layer's bottom edge.
  Restack();
  if (services_.ResizePanelActivities) services_.ResizePanelActivities();
}

// Stacks the top-aligned blocks as their alignments do, the social block last.
void TDataRepeaterSocialActitity::Restack() {
  Ui::ActivityItem& u = *ui_;
  int y = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{
           u.PanelGroupName, u.TextActivityUserLogin, u.TextDateTime, u.TextActitityText,
           u.FlowLayoutWaveActivity, u.FlowLayoutEmotionActivity}) {
    // A hidden block takes neither height nor gap. With no group line, a login line of 20 sits at
    // 0 and the date at 22.
    if (w->isHidden()) continue;
    w->move(w->x(), y);
    y += w->height() + 2;
  }
  // The pictures either side of the author's line go down with it under a
  // group's line, so the one at the right is read after the line, not before.
  const int down = u.TextActivityUserLogin->y() - u.ImageActivityLeft->y();
  // The left picture is set level with the author's line, and the right one moves by the same
  // distance, so it keeps its own offset. On a repeated pass the distance is 0, so the pictures do
  // not drift.
  u.ImageActivityLeft->move(u.ImageActivityLeft->x(), u.TextActivityUserLogin->y());
  u.ImageActivityRight->move(u.ImageActivityRight->x(), u.ImageActivityRight->y() + down);
  // The tagged people sit under the text, indented past the author's picture.
  if (ImagesTaggsUsers) {
    if (auto* tags = qobject_cast<QWidget*>(ImagesTaggsUsers->PanelZRTags())) {
      tags->move(65, y);
      y += tags->height() + 2;
    }
  }
  QWidget* card = LinkCard();
  if (card && u.PanelDisplayImage->isHidden()) {
    card->setGeometry(u.TextActitityText->x(), y, u.TextActitityText->width(), card->height());
    y += card->height() + 2;
  }
  if (!u.PanelDisplayImage->isHidden()) {
    // Uses the tagFloat_ that the height calculation has already added, cut to whole pixels, so
    // 240.7 gives 240. That is why this runs after TextActitityTextResize has settled the value.
    u.PanelDisplayImage->setGeometry(u.PanelDisplayImage->x(), y, u.PanelDisplayImage->width(),
                                     int(tagFloat_));
    u.ImageDisplay->resize(u.ImageDisplay->width(), int(tagFloat_));
    // The card lies in the room the picture panel keeps for it.
    if (card) {
      // A card taller than the panel is cut to it: 320 in a panel of 293 becomes 293. It is raised
      // because the panel covers the same area.
      card->setGeometry(u.PanelDisplayImage->x(), y, u.PanelDisplayImage->width(),
                        std::min(card->height(), int(tagFloat_)));
      card->raise();
    }
  }
  // Anchored to the bottom: in a layer of 479, a social block of 102 starts at 377.
  u.PanelSocial->move(u.PanelSocial->x(), layer_->height() - u.PanelSocial->height());
}

bool TDataRepeaterSocialActitity::eventFilter(QObject* watched, QEvent* event) {
  // The options picture follows the input's right edge.
  if (ui_ && watched == ui_->EditSocialComment && event->type() == QEvent::Resize) {
    QPlainTextEdit* memo = ui_->EditSocialComment;
    ui_->CommentImage->move(memo->x() + memo->width() + 1, ui_->CommentImage->y());
  }
  // The resize is only watched, not consumed, so the input still handles it itself.
  return QObject::eventFilter(watched, event);
}

void TDataRepeaterSocialActitity::SetItem(const page::TActivityBlockItem& item) {
  Record.ReferenceID = item.ReferenceID;
  Record.ItemAccountID = item.ItemAccountID;
  Record.ItemProdPubID = item.ItemProdPubID;
  Record.ItemProdID = item.ItemProdID;
  Record.AlbumID = item.AlbumID;
  Record.ImageID = item.ImageID;
  // A block stands for one picture, so Releasable later reports ImageDisplay alone.
  Record.NBImages = 1;
  Record.ImageType = item.ImageType;
  Record.ImageTypeActivity = item.ImageType;
}

void TDataRepeaterSocialActitity::ShowBlock() {
  BuildActivity();
  // A row that was built and then lost its layer is not built again, because BuildActivity returns
  // at once; there is nothing to show then.
  if (!layer_) return;
  layer_->show();
  TextActitityTextResize();
}

QObject* TDataRepeaterSocialActitity::BlockLayer() {
  return layer_.data();
}

QObject* TDataRepeaterSocialActitity::CommentAvatar() {
  return Shown() ? ui_->ImageConnectedUser : nullptr;
}

// Makes blocks for other pages. The services are asked for at each block, not once, and a null
// form is replaced by the social answers form. A block comes back built and with icons but not
// filled and still hidden: SetItem gives it its picture and ShowBlock shows it.
page::ActivityBlockFactory ActivityItemBlocks(std::function<TActivityItemServices()> services) {
  return [services = std::move(services)](
             QObject* form, QObject* layer, bool showComments, bool displayImage,
             bool commentsOnly) -> std::unique_ptr<page::IActivityBlock> {
    auto item = std::make_unique<TDataRepeaterSocialActitity>(
        form ? form : SocialAnswersForm(), qobject_cast<QWidget*>(layer), showComments,
        displayImage, commentsOnly, services ? services() : TActivityItemServices{});
    item->BuildActivity();
    item->IconsActivity();
    return item;
  };
}

void TDataRepeaterSocialActitity::ReleaseForDestroy() {
  if (layer_) layer_->hide();
  // Only the first call goes further, so the deletion is not requested twice. A pooled item is
  // owned by its pool entry, and deleteLater would free it a second time; an item outside the pool
  // must therefore have no other owner when this is called.
  if (readyForDestroy_) return;
  readyForDestroy_ = true;
  if (!pooled_) deleteLater();
}

void AddToPool(std::vector<TDataRepeaterSocialActitityPool>& pool,
               std::unique_ptr<TDataRepeaterSocialActitity> item) {
  // Marked before the pool takes it, so that ReleaseForDestroy leaves the freeing to
  // CollectSetAside.
  item->SetPooled();
  pool.push_back({std::move(item), false, false});
}

// Frees the rows that were set aside, by the entry's own flag or by the item's. The entries stay
// in the vector, so the positions of the others do not change, and Destroyed keeps a later pass
// from handling them again. The item is deleted at once, so this must not be called from within
// one of its own methods.
void CollectSetAside(std::vector<TDataRepeaterSocialActitityPool>& pool) {
  for (TDataRepeaterSocialActitityPool& entry : pool) {
    if (entry.Destroyed || !entry.DataRepeaterActitity) continue;
    if (!entry.ReadyForDestroy && !entry.DataRepeaterActitity->ReadyForDestroy()) continue;
    entry.DataRepeaterActitity.reset();
    entry.ReadyForDestroy = true;
    entry.Destroyed = true;
  }
}

// The pictures the item shows by its count: the second to fourth are drawn
// fitted while the placeholder shows. An item waits in the feed for its
// queued fill (or keeps an unreadable row) before it has controls: until
// built it shows, and so releases, nothing.
page::TReleasable TDataRepeaterSocialActitity::Releasable() {
  page::TReleasable row;
  if (!Shown()) return row;
  Ui::ActivityItem& u = *ui_;
  row.Layer = layer_.data();
  const int count = Record.NBImages;
  if (count == 1) row.Pictures = {u.ImageDisplay};
  if (count == 2) row.Pictures = {u.ImageDisplay, u.ImageDisplay1};
  // Three pictures use ImageDisplay, ImageDisplay2 and ImageDisplay3 and leave out ImageDisplay1.
  // Any count above three, say 9, gives the same four labels, and a count of 0 gives the layer
  // without pictures.
  if (count == 3) {
    row.Pictures = {u.ImageDisplay, u.ImageDisplay2, u.ImageDisplay3};
    row.Fitted = {u.ImageDisplay2, u.ImageDisplay3};
  }
  if (count > 3) {
    row.Pictures = {u.ImageDisplay, u.ImageDisplay1, u.ImageDisplay2, u.ImageDisplay3};
    row.Fitted = {u.ImageDisplay1, u.ImageDisplay2, u.ImageDisplay3};
  }
  return row;
}

}  // namespace zr::social::feed
