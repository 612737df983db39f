// Cards are added by queued steps, one per event-loop turn, so the strip
// shows each at once without a nested loop; a card's reply for a card that
// is gone is dropped by the request task's guard.
#include "social/feed/windows/UserSuggestions.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/notices/SessionNotices.h"
#include "core/threads/SocialRecordsThread.h"
#include "core/windows/CardStrip.h"
#include "core/windows/OnClick.h"
#include "core/windows/StripWheel.h"
#include "social/feed/UserSuggestionCards.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "ui_UserSuggestionCard.h"

namespace zr::social::feed {
namespace {

// Shows suggested accounts as a horizontal strip of cards that grows in batches. BuildSuggestion
// fixes where the batch ends, and AddNextCard adds a card and queues itself until displayIndex_
// gets there; a click or a scroll near the right end asks for the next batch. A card starts with
// two identifiers, requests the rest in GetPageInfos and shows it in LoadAccountInfos, and its
// buttons act on the result. The strip follows its host's size through an event filter.
constexpr int kSubscriptionAlert = 6;
constexpr int kSubscriptionImageType = 5;
constexpr int kFewMargin = 2;
constexpr int kPeopleThumb = 2;
constexpr int kCallMode = 3;

// One Get supplies all three values, so they belong to the same identity.
TCardViewer SessionViewer() {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  return {id.AccountID, id.UserID, id.AccountType};
}

}  // namespace

TDataRepeaterUserSuggestion::TDataRepeaterUserSuggestion(QWidget* LayerParent, int DivPosition,
                                                         qint64 AccountID, qint64 UserID,
                                                         core::home::TPictureLoader Pictures)
    : QFrame(LayerParent),
      ui_(std::make_unique<Ui::UserSuggestionCard>()),
      pictures_(std::move(Pictures)) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("PanelSupport"));
  // The cards share one object name, so the picture label gets a unique one.
  ui_->ImageUser->setObjectName(QStringLiteral("ImageUser") + core::Login().CreateGuid());
  // Until the reply replaces infos_ as a whole, it holds just these two identifiers.
  infos_.ZRUserHeader.AccountID = AccountID;
  infos_.ZRUserHeader.UserID = UserID;
  ui_->TextHeader->clear();
  // Both buttons depend on the account types, so they stay hidden until LoadAccountInfos knows
  // them.
  ui_->BRelation->hide();
  ui_->BProducts->hide();
  move(DivPosition, 0);
  connect(ui_->BRelation, &QPushButton::clicked, this,
          &TDataRepeaterUserSuggestion::BRelationClick);
  connect(ui_->BPhotos, &QPushButton::clicked, this, &TDataRepeaterUserSuggestion::BPhotosClick);
  connect(ui_->BProducts, &QPushButton::clicked, this,
          &TDataRepeaterUserSuggestion::BProductsClick);
  connect(ui_->BMessage, &QPushButton::clicked, this, &TDataRepeaterUserSuggestion::BMessageClick);
  connect(ui_->BCall, &QPushButton::clicked, this, &TDataRepeaterUserSuggestion::BCallClick);
  show();
}

TDataRepeaterUserSuggestion::~TDataRepeaterUserSuggestion() = default;

void TDataRepeaterUserSuggestion::GetPageInfos() {
  // The identifiers, the viewer and the format settings are copied here, so the request's lambda
  // doesn't touch the card.
  const TCardIds card{AccountID(), UserID()};
  core::StartRequestTask(
      this,
      [card, viewer = SessionViewer(), regional = core::Login().FormatSettings.Get()](
          core::TServerObject& server) { return LoadCardInfos(server, card, viewer, regional); },
      [](TDataRepeaterUserSuggestion& self,
         const std::optional<core::home::TZRSocialPageInfos>& infos) {
        // A failed load leaves the card as it was, with no message.
        if (!infos) return;
        self.infos_ = *infos;
        self.LoadAccountInfos();
      });
}

void TDataRepeaterUserSuggestion::LoadAccountInfos() {
  ui_->TextHeader->setText(infos_.HolderName);
  ui_->BProducts->setVisible(infos_.AccountType > 0);
  const QString relation = RelationButtonText(core::Login().Identity.Get().AccountType,
                                              infos_.AccountType, infos_.Relation);
  ui_->BRelation->setText(relation);
  // An empty text means there is no relation to offer, and the button disappears.
  ui_->BRelation->setVisible(!relation.isEmpty());
  // The texts are already set, so a missing loader costs only the picture.
  if (!pictures_) return;
  core::home::TPictureAsk ask;
  ask.ItemID = UserID();
  ask.ItemType = 2;
  ask.ThumbNumber = kPeopleThumb;
  ask.ImageID = infos_.ZRUserHeader.UserProfileImageID;
  ask.DisplayLoading = true;
  ask.Placeholder = infos_.ZRUserHeader.UserGender;
  pictures_(ui_->ImageUser, ask);
}

void TDataRepeaterUserSuggestion::SetRelationText(const QString& text) {
  ui_->BRelation->setText(text);
}

void TDataRepeaterUserSuggestion::BRelationClick() {
  const int viewerType = core::Login().Identity.Get().AccountType;
  switch (RelationAction(viewerType, infos_.AccountType)) {
    case TRelationAction::Invite: {
      page::IRelationsServices* relations = page::PageNeighbours().Relations.get();
      if (!relations) return;
      // The card may be destroyed while LoadRequest runs, so the guard is tested before the button
      // is touched. A result other than 1 leaves the text alone.
      const QPointer<TDataRepeaterUserSuggestion> guard(this);
      const int sent =
          relations->LoadRequest(0, core::Login().Identity.Get().UserID, UserID(), AccountID(),
                                 QString::fromLatin1(kRelationRequestText), false);
      if (guard && sent == 1) ui_->BRelation->setText(QStringLiteral("Sent"));
      return;
    }
    case TRelationAction::Subscribe:
      return Subscribe();
    case TRelationAction::None:
      return;
  }
}

// The report reaches the session object as code 6, which relabels this card.
void TDataRepeaterUserSuggestion::Subscribe() {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  core::TSocialRecords record(core::Login());
  record.ZRComponent = this;
  record.SocialAction = 1;
  record.ItemReference = 0;
  record.ID = parentWidget() ? parentWidget()->children().indexOf(this) : 0;
  record.RefLoaded = false;
  record.ItemAccountID = AccountID();
  record.UserID = id.UserIDRoot;
  record.UserLogin = id.UserLogin;
  record.AlertID = kSubscriptionAlert;
  record.ImageType = kSubscriptionImageType;
  record.NBImages = 0;
  // The toggle flips this: a subscribed page must read as one.
  record.YouAreFan = infos_.Relation != 0 ? 1 : 0;
  // Marks the request as running. If it doesn't complete, the text for the unchanged relation
  // comes back.
  ui_->BRelation->setText(QStringLiteral("..."));
  core::LoadSocialRecordsThreaded(
      core::Login(), std::move(record), this,
      [this](const core::TSocialRecords& done, bool completed) {
        if (!completed) return SetRelationText(SubscriptionText(infos_.Relation != 0));
        // The next click must toggle from the new state: a relation of 0 is sent as 0, comes back
        // as 1 and is reported as "+1", and the click after that sends 1.
        infos_.Relation = done.YouAreFan == 1 ? 1 : 0;
        const QString report = done.YouAreFan == 1 ? QStringLiteral("+1") : QStringLiteral("-1");
        // With a notices object the relabelling is left to the message; without one the card sets
        // its text itself.
        if (core::TSessionNotices* notices = core::SessionNoticesObject())
          core::Login().ZRPostMessage(notices, kSubscriptionAlert, 0, report, QString(), this);
        else
          SetRelationText(SubscriptionText(done.YouAreFan == 1));
      });
}

void TDataRepeaterUserSuggestion::BPhotosClick() {
  const auto& relations = core::neighbours::Neighbours().Relations;
  if ((AccountID() != 0 || UserID() != 0) && relations)
    relations->AccountPhotosLoadForm(AccountID(), UserID());
}

void TDataRepeaterUserSuggestion::BProductsClick() {
  const auto& market = core::neighbours::Neighbours().Market;
  // The search uses the holder's name, which arrives with the page infos; the button is hidden
  // until then.
  if (AccountID() != 0 && market) market->ShowMarketSearch(infos_.HolderName);
}

void TDataRepeaterUserSuggestion::BMessageClick() {
  const auto& messenger = core::neighbours::Neighbours().Messenger;
  if ((AccountID() != 0 || UserID() != 0) && messenger)
    messenger->ZRSendMessage(UserID(), QString(), false, 0);
}

void TDataRepeaterUserSuggestion::BCallClick() {
  const auto& messenger = core::neighbours::Neighbours().Messenger;
  if ((AccountID() != 0 || UserID() != 0) && messenger)
    messenger->ZRSendMessage(UserID(), QString(), false, kCallMode);
}

TUserSuggestions::TUserSuggestions(QObject* LayerParent, int SuggestionType,
                                   qint64 SuggestionHeaderID, const QString& SuggestionsIDs,
                                   page::TDivAlign DivAlign, core::home::TPictureLoader Pictures)
    : parent_(LayerParent),
      suggestionType_(SuggestionType),
      suggestionHeaderID_(SuggestionHeaderID),
      ids_(SuggestionIDs(SuggestionsIDs)),
      pictures_(std::move(Pictures)) {
  // A parent that is no widget gives a null host: the box then has no parent, and FitToHost
  // returns without placing it.
  auto* host = qobject_cast<QWidget*>(LayerParent);
  box_ = new QScrollArea(host);
  box_->setObjectName(QStringLiteral("HorzScrollBox"));
  box_->setProperty("styleName", QStringLiteral("ScrollBoxStyleZR1"));
  box_->setProperty("DivAlign", int(DivAlign));
  box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  box_->setFrameShape(QFrame::NoFrame);
  core::windows::RouteStripWheel(box_);
  core::windows::MakeCardStrip(box_);
  content_ = new QWidget;
  box_->setWidget(content_);
  if (host) host->installEventFilter(this);
  // Needs content_ to exist, as it resizes that too.
  FitToHost();
  // A click anywhere on the strip, its cards' texts included, loads more.
  core::windows::OnClick(box_, [this] { BuildSuggestion(); });
  connect(box_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          &TUserSuggestions::ScrollMoved);
  box_->show();
}

TUserSuggestions::~TUserSuggestions() {
  // The box belongs to the host widget and not to this object, so it is deleted here. If the host
  // went first, the pointer is null and the delete does nothing.
  delete box_.data();
}

void TUserSuggestions::HideLayer() {
  if (box_) box_->hide();
}

void TUserSuggestions::RepaintLayer() {
  if (box_) box_->update();
}

void TUserSuggestions::BuildSuggestion() {
  if (Building() || displayIndex_ >= ids_.size() || !box_) return;
  // Set before the step is queued, so a second click in between finds the batch under way and
  // starts no second chain.
  batchEnd_ = SuggestionBatchEnd(displayIndex_, int(ids_.size()));
  // With this object as context, Qt drops the queued step if the strip is destroyed first.
  QTimer::singleShot(0, this, &TUserSuggestions::AddNextCard);
}

void TUserSuggestions::AddNextCard() {
  const auto ids = box_ ? CardIds(suggestionType_, ids_[displayIndex_]) : std::nullopt;
  if (!ids) {
    batchEnd_ = -1;  // a bad identifier ends this call; the next one retries it
    return;
  }
  // The content widget owns the card and deletes it.
  auto* card = new TDataRepeaterUserSuggestion(content_, 0, ids->AccountID, ids->UserID, pictures_);
  // With cards 150 wide, the card at index 3 sits at 450 and the content grows to 600, which sets
  // the scroll range.
  card->move(displayIndex_ * card->width(), 0);
  content_->resize((displayIndex_ + 1) * card->width(),
                   std::max(card->height(), content_->height()));
  cards_.push_back(card);
  card->GetPageInfos();
  ++displayIndex_;
  // The index has already moved on, so this asks whether the batch has another card. Otherwise -1
  // frees the strip for the next call.
  if (displayIndex_ < batchEnd_)
    QTimer::singleShot(0, this, &TUserSuggestions::AddNextCard);
  else
    batchEnd_ = -1;
}

void TUserSuggestions::ScrollMoved(int position) {
  // A repeated position is ignored, so it can't ask for another batch.
  if (ids_.isEmpty() || position == lastPosition_ || !box_) return;
  lastPosition_ = position;
  // The next batch starts when fewer than three box widths are left, the visible one included:
  // with a box of 400 and content of 2000, that is past position 800.
  if (content_->width() - position < 3 * box_->width()) BuildSuggestion();
}

void TUserSuggestions::FitToHost() {
  auto* host = qobject_cast<QWidget*>(parent_.data());
  if (!host || !box_) return;
  // A short list gets a small margin on both sides: in a host 300 wide, the box starts at 2 and is
  // 296 wide.
  const int margin = ids_.size() < kFewSuggestions ? kFewMargin : 0;
  box_->setGeometry(margin, 0, host->width() - 2 * margin, host->height());
  const int cards = !cards_.empty() && cards_.front() ? cards_.front()->height() : 0;
  // Uses the viewport's height after the new geometry, so the content fills the strip even without
  // cards, and is never lower than the first card.
  content_->resize(content_->width(), std::max(cards, box_->viewport()->height()));
}

bool TUserSuggestions::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent_ && event->type() == QEvent::Resize) FitToHost();
  // The base filter lets the event through, so the host still handles its own resize.
  return QObject::eventFilter(watched, event);
}

}  // namespace zr::social::feed
