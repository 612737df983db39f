// Around the session: the search with its pager, the rotating banner and the
// fan, share and rate actions of the social bar.
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "apps/common/PagerReader.h"
#include "apps/common/windows/PagerBinding.h"
#include "apps/terminal/windows/PhoneUSSD.h"
#include "apps/terminal/windows/UssdRows.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/FormButtons.h"
#include "core/windows/OnClick.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/http/HttpClient.h"
#include "ui_PhoneUSSD.h"
#include "ui_SocialBar.h"

namespace zr::apps::terminal {

using core::windows::OnClick;
namespace {

// Runs the requests that go on beside the USSD dialogue. Each one builds its URL and body from the
// window's state, does the network call in a pool task and comes back to the window in a matching
// reply method. A search counts as an exchange and waits while the terminal is busy; the banner
// and the social actions do not check for that. ShareClick or RateClick must first set
// ActiveDataRepeaterSocial_, because DoShare and DoRate do nothing without it.
constexpr int kGraphicTab = 1;
constexpr int kGroupsItemType = 4;
// The order matters: SocialReplied uses these values as indexes into its error texts.
enum TSocialKind { kFan, kShare, kRate };

void Plain(const QString& text) {
  core::windows::DialogProvider()->ShowPlainMessage(text);
}

std::array<QRadioButton*, 5> Stars(Ui::TPhoneUSSD& ui) {
  return {ui.RadioRate1, ui.RadioRate2, ui.RadioRate3, ui.RadioRate4, ui.RadioRate5};
}

}  // namespace

void TPhoneUSSD::ConnectSideControls() {
  // Typing and the search button both go through the pager instead of calling Search, whose
  // request carries the pager's current block.
  connect(ui_->EditSearch, &QLineEdit::textChanged, this, [this] { pager_->FirstLoad(); });
  OnClick(ui_->ImageSearchGo, [this] { pager_->FirstLoad(); });
  OnClick(ui_->ImageBanner, [this] { BannerClick(); });
  OnClick(ui_->TextBanner, [this] { BannerClick(); });
  OnClick(ui_->TextGroup, [this] { GroupClick(); });
  connect(ui_->BShare, &QPushButton::clicked, this,
          [this] { DoShare(ui_->MemoShare->toPlainText()); });
  connect(ui_->BShareCancel, &QPushButton::clicked, ui_->RectangleShare, &QWidget::hide);
  connect(ui_->BRate, &QPushButton::clicked, this, &TPhoneUSSD::RateButtonClick);
  connect(ui_->BRateCancel, &QPushButton::clicked, ui_->RectangleRate, &QWidget::hide);
}

QByteArray TPhoneUSSD::SideUrl(const char* path) const {
  // No separator is added, so the slash between the two has to come from one of them.
  return (core::Login().PlatformBaseUrl() + QLatin1String(path)).toUtf8();
}

void TPhoneUSSD::SearchAction(int block) {
  const QString text = ui_->EditSearch->text();
  if (!text.isEmpty()) {
    // Result rows are hidden, not destroyed: a hidden row is what GetSearchItemAvailable takes as
    // free.
    for (const auto& item : DataRepeaterSearchItemList_) item->Layer()->hide();
    Search(text);
    return;
  }
  ShowSearchArea(false);
  ui_->ListBoxBlocks->hide();
  // The block is not needed here, as Search reads it from the pager.
  Q_UNUSED(block);
}

void TPhoneUSSD::Search(const QString& SearchText) {
  if (Busy()) {
    searchAgain_ = true;  // one search at a time; the latest text goes when it ends
    return;
  }
  // The focus is noted before the busy display appears and given back after it, so that the user
  // can go on typing during the search.
  const bool typing = ui_->EditSearch->hasFocus();
  ShowBusy(QStringLiteral("Searching"));
  if (typing) ui_->EditSearch->setFocus();
  ui_->RectangleMsg->hide();
  core::TLogin& session = core::Login();
  // Every search that is sent gets a session ID of its own, which replaces the current one; a
  // banner asked for afterwards carries it too.
  USSDSession_ = QStringLiteral("1_") + session.CreateGuid();
  // The body is built here so that the task touches no widget or window member. It works on copies
  // and on a shared client that stays alive even if the window closes.
  const QByteArray body = SearchBody(session.Identity.Get().AccountID, SearchText, pager_->Block());
  core::StartPoolTask(
      this,
      [client = searchClient_, url = SideUrl(kSearchPath), body] {
        return PostText(*client, url, body);
      },
      [](TPhoneUSSD& window, TTextReply reply) { window.SearchReplied(reply); });
}

void TPhoneUSSD::SearchReplied(const TTextReply& reply) {
  // Read before HideBusy, so that the test below tells whether the text changed during this
  // search, whatever HideBusy does with the flag.
  const bool outdated = searchAgain_;
  HideBusy();
  // An outdated reply is dropped, since its results belong to a text that is no longer the latest.
  if (!reply.Ok || outdated) return;
  const TSearchPage page = ReadSearchPage(reply.Text);
  if (page.Refused) {
    core::windows::DialogProvider()->ShowMessage(page.Text, QStringLiteral("Server response"), 24,
                                                 0, -1);
    return;
  }
  // As with graphic screens, an incomplete page is reported and its readable results are still
  // shown.
  if (!page.Complete) Plain(QStringLiteral("error data recieved structure"));
  ShowSearchResults(page);
}

void TPhoneUSSD::ShowSearchResults(const TSearchPage& page) {
  ui_->TabControlUssd->setCurrentIndex(kGraphicTab);
  ui_->TextSearchStats->setText(page.Stats);
  ui_->LayoutSearchStats->show();
  pager_->ApplyReply(page.Pages);
  // Each call takes the next hidden row and shows it. With three hidden rows and five results,
  // three are reused and two are created. This relies on SearchAction having hidden the old rows;
  // rows still showing would be left in place and new ones added after them.
  for (size_t i = 0; i < page.Results.size(); ++i)
    DataRepeaterSearchItemList_[size_t(GetSearchItemAvailable())]->Show(page.Results[i], int(i));
  // A page without results brings the screen back instead of an empty list.
  ShowSearchArea(!page.Results.empty());
}

// The results lie over the screen, which steps aside while they show: its
// controls would otherwise take Tab under them, unseen.
void TPhoneUSSD::ShowSearchArea(bool shown) {
  ui_->VertScrollBoxSearch->setVisible(shown);
  ui_->VertScrollBoxGUI->setVisible(!shown);
  if (shown) ResizeSearchArea();
}

int TPhoneUSSD::GetSearchItemAvailable() {
  for (size_t i = 0; i < DataRepeaterSearchItemList_.size(); ++i) {
    QWidget* layer = DataRepeaterSearchItemList_[i]->Layer();
    // isHidden looks at the row itself, not at its parents. A row taken earlier in this pass
    // therefore counts as used even while the search area is still closed, where isVisible would
    // offer it again.
    if (layer->isHidden()) {
      layer->show();
      return int(i);
    }
  }
  auto item = std::make_unique<TDataRepeaterSearchItem>(*this, ui_->LayoutSearchResults);
  auto* layout = static_cast<QVBoxLayout*>(ui_->LayoutSearchResults->layout());
  // The new row goes in front of the layout's last item, which stays at the end.
  layout->insertWidget(layout->count() - 1, item->Layer());
  DataRepeaterSearchItemList_.push_back(std::move(item));
  return int(DataRepeaterSearchItemList_.size()) - 1;
}

void TPhoneUSSD::ResizeSearchArea() {
  // Takes what the tab has left beside the search line and the statistics: a tab of 600 with 20
  // and 30 for those gives 600 - 40 - 20 - 30 = 510.
  ui_->VertScrollBoxSearch->setMinimumHeight(ui_->TabControlUssd->height() - 40 -
                                             ui_->LayoutSearchStats->height() -
                                             ui_->EditSearch->height());
  ui_->VertScrollBoxSearch->raise();
}

void TPhoneUSSD::Ads() {
  // The indicator's enabled state doubles as the mark of a running banner request, so a second
  // call meanwhile does nothing.
  if (ui_->AniIndicatorAds->isEnabled()) return;
  ui_->AniIndicatorAds->setEnabled(true);
  const core::TSessionIdentity id = core::Login().Identity.Get();
  const QByteArray url =
      BannerUrl(core::Login().PlatformBaseUrl(), id.AccountID, id.UserID, USSDSession_);
  core::StartPoolTask(
      this, [client = adsClient_, url] { return GetText(*client, url); },
      [](TPhoneUSSD& window, TTextReply reply) { window.AdsReplied(reply); });
}

void TPhoneUSSD::AdsReplied(const TTextReply& reply) {
  // Cleared before any return; otherwise one failed request would block all later banners.
  ui_->AniIndicatorAds->setEnabled(false);
  if (!reply.Ok) return;
  const std::optional<TAdsDetail> ads = ReadBanner(reply.Text);
  if (!ads) return;
  AdsDetail_ = *ads;
  // A colour that cannot be read leaves the style as it was, including one set by an earlier
  // banner.
  if (const auto colour = ReadColour(ads->TextColor))
    ui_->TextBanner->setStyleSheet(QStringLiteral("color: %1;").arg(colour->name(QColor::HexArgb)));
  // The selector names the frame, so that the background does not spread to the widgets inside it.
  if (const auto colour = ReadColour(ads->BackColor))
    ui_->RectangleBanner->setStyleSheet(QStringLiteral("QFrame#RectangleBanner { background: %1; }")
                                            .arg(colour->name(QColor::HexArgb)));
  ui_->TextBanner->setText(ads->BusinessName);
  ShowBannerPicture(0);
  adsStep_ = 0;
  TimerAdsIn_.start();
  // This timer takes its interval from the reply, while TimerAdsIn_ starts with the interval it
  // already has.
  TimerAds_.start(ads->Duration);
}

void TPhoneUSSD::AdsStep() {
  TimerAdsIn_.stop();
  // The first step after a reply swaps the business name for the description; later steps change
  // only the picture.
  if (adsStep_ == 0) ui_->TextBanner->setText(AdsDetail_.Description);
  // Picture 0 was shown when the reply came, so the first step moves on to picture 1. The count
  // does not wrap: with two pictures, the second step asks for index 2, which ShowBannerPicture
  // ignores, and picture 1 stays.
  ++adsStep_;
  ShowBannerPicture(size_t(adsStep_));
}

void TPhoneUSSD::ShowBannerPicture(size_t index) {
  if (index >= AdsDetail_.Pictures.size()) return;
  const TBannerPicture& picture = AdsDetail_.Pictures[index];
  LoadPicture(ui_->ImageBanner,
              {picture.ItemID, picture.ItemType, 1, picture.ImageID, true, false, -1});
}

void TPhoneUSSD::BannerClick() {
  if (AdsDetail_.UssdLink.isEmpty()) return;
  ShowStart();
  // The link is only filled in; nothing here dials it.
  ui_->EditStartCode->setText(AdsDetail_.UssdLink);
}

void TPhoneUSSD::ShareClick(TDataRepeaterSocial* bar) {
  ui_->MemoShare->clear();
  ui_->TextGroup->setText(QStringLiteral("Select Group"));
  // Goes together with the label reset above: without it, a group chosen for an earlier share
  // would be sent again unseen.
  bar->Ids.GroupID = 0;
  ui_->RectangleRate->hide();
  ui_->AniIndicatorShare->hide();
  CentreOverlays();
  ui_->RectangleShare->show();
  ui_->RectangleShare->raise();
  // Held as a QPointer, so it turns null if the bar is destroyed while the panel is open.
  ActiveDataRepeaterSocial_ = bar;
}

void TPhoneUSSD::RateClick(TDataRepeaterSocial* bar) {
  ui_->RectangleShare->hide();
  ui_->AniIndicatorRate->hide();
  CentreOverlays();
  // The stars and the text are not cleared, because ShowRating filled them when the social row was
  // built.
  ui_->RectangleRate->show();
  ui_->RectangleRate->raise();
  ActiveDataRepeaterSocial_ = bar;
}

void TPhoneUSSD::GroupClick() {
  const QStringList pick =
      core::windows::DialogProvider()->GetItemID(kGroupsItemType, QString(), nullptr, nullptr);
  // The pick is a name followed by its ID. Anything shorter, or an ID that is not a number, keeps
  // the current group.
  if (pick.size() < 2) return;
  bool ok = false;
  const qint64 group = pick[1].toLongLong(&ok);
  if (!ok) return;
  ui_->TextGroup->setText(pick[0]);
  if (ActiveDataRepeaterSocial_) ActiveDataRepeaterSocial_->Ids.GroupID = group;
}

void TPhoneUSSD::RateButtonClick() {
  const auto stars = Stars(*ui_);
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i]->isChecked()) return DoRate(int(i) + 1, ui_->MemoRateText->toPlainText());
  core::windows::DialogProvider()->ShowMessage(QStringLiteral("Rate 1 to 5 stars"),
                                               QStringLiteral("Alert"), 24, 0, -1);
}

void TPhoneUSSD::DoFan(TDataRepeaterSocial* bar) {
  // The bar is passed in, so a fan click leaves the target of an open share or rate panel alone.
  // It may be gone when the reply arrives, hence the guarded pointer.
  QPointer<TDataRepeaterSocial> target(bar);
  core::StartPoolTask(
      this,
      [url = SideUrl(kFanPath), body = FanBody(bar->Ids)] {
        // Each social post has its own client, so it can run beside a search or an exchange
        // without sharing theirs.
        http::HttpClient client;
        return PostText(client, url, body);
      },
      [target](TPhoneUSSD& window, TTextReply reply) {
        window.SocialReplied(target, kFan, reply);
      });
}

void TPhoneUSSD::DoShare(const QString& Description) {
  if (!ActiveDataRepeaterSocial_) return;
  ui_->AniIndicatorShare->show();
  QPointer<TDataRepeaterSocial> target(ActiveDataRepeaterSocial_);
  core::StartPoolTask(
      this,
      [url = SideUrl(kSharePath), body = ShareBody(target->Ids, Description)] {
        http::HttpClient client;
        return PostText(client, url, body);
      },
      [target](TPhoneUSSD& window, TTextReply reply) {
        window.SocialReplied(target, kShare, reply);
      });
}

void TPhoneUSSD::DoRate(int StartsCount, const QString& Description) {
  if (!ActiveDataRepeaterSocial_) return;
  ui_->AniIndicatorRate->show();
  QPointer<TDataRepeaterSocial> target(ActiveDataRepeaterSocial_);
  const QByteArray body =
      RateBody(ActiveSessionParameters.AccountID, ActiveSessionParameters.UserID, target->Ids,
               Description, StartsCount);
  core::StartPoolTask(
      this,
      [url = SideUrl(kRatePath), body] {
        http::HttpClient client;
        return PostText(client, url, body);
      },
      [target](TPhoneUSSD& window, TTextReply reply) {
        window.SocialReplied(target, kRate, reply);
      });
}

void TPhoneUSSD::SocialReplied(QPointer<TDataRepeaterSocial> bar, int kind,
                               const TTextReply& reply) {
  // The panel closes before the answer is judged, so a failure closes it too.
  if (kind == kShare) {
    ui_->AniIndicatorShare->hide();
    ui_->RectangleShare->hide();
  } else if (kind == kRate) {
    ui_->AniIndicatorRate->hide();
    ui_->RectangleRate->hide();
  }
  // A failed request is passed on as empty text, so that transport and format errors are handled
  // in one place.
  const std::optional<TStateCount> answer = ReadStateCount(reply.Ok ? reply.Text : QString());
  if (!answer) {
    const char* errors[] = {"Error fans", "Error Share", "Error Rate"};
    return Plain(QString::fromLatin1(errors[kind]));
  }
  const bool known = answer->State == u"1" || answer->State == u"0";
  // The error above appears even if the bar is gone, but counts need a living bar. Any state other
  // than "1" or "0" changes nothing.
  if (!bar || !known) return;
  if (kind == kFan) {
    // For a fan reply "0" is a normal answer: it shows the state as off and still updates the
    // count. Share and rate treat both states alike.
    bar->ShowFanState(answer->State == u"1");
    bar->ShowFans(answer->Count);
  } else if (kind == kShare) {
    bar->ShowShares(answer->Count);
  } else {
    bar->ShowRates(answer->Count);
  }
}

}  // namespace zr::apps::terminal
