// The page's two sponsored-ad columns: the rows of market/ads over the
// session's stored replies, their picture rotation and their clicks.
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/home/windows/Swallowed.h"
#include "core/windows/CardStrip.h"
#include "market/ads/windows/DataRepeaterAds.h"
#include "market/market/windows/MarketEntryWindows.h"
#include "market/market/windows/OpenAdsLink.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/windows/AccountSocialForm.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page::panels {
namespace {

using namespace market::ads;

// Fills and turns two ad columns that share one set of functions over a TAdsColumn each. For the
// right column, ActionGetAds starts a load, the reply's code handler ends the busy state, and the
// display reads the session's stored fields through ShowAds. The column's rotation then decides
// whether the rows are replaced and which pictures to ask for. Between loads, the column's timer
// calls StepAds, which moves the rotation on and asks for the next pictures. Widgets and rotation
// rows are matched by index, so they have to be rebuilt together.
constexpr int kRightThumbnail = 2;
constexpr int kLeftThumbnail = 1;
constexpr int kRotateRightMs = 10000;
constexpr int kRotateLeftMs = 3000;

QFrame* AdsPanel(QWidget* parent, const QString& title, const QString& name, int width,
                 TAdsColumn& column) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFixedWidth(width);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(1, 1, 1, 1);
  auto* header = new QLabel(title, panel);
  header->setStyleSheet(QStringLiteral("font-weight: bold;"));
  layout->addWidget(header);
  auto* scroll = new QScrollArea(panel);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* rows = new QWidget(scroll);
  column.Rows = new QVBoxLayout(rows);
  column.Rows->setContentsMargins(0, 0, 0, 0);
  column.Rows->setSpacing(8);
  // The trailing stretch stays the last item of the layout and keeps the rows at the top; ShowAds
  // relies on it when it inserts.
  column.Rows->addStretch(1);
  scroll->setWidget(rows);
  // The column of ads is one stop the arrows walk.
  core::windows::MakeCardStrip(rows);
  layout->addWidget(scroll, 1);
  column.Panel = panel;
  return panel;
}

}  // namespace

void TSidePanels::BuildAds() {
  Ui::AccountSocialForm& ui = form_.Form();
  adsRight_.Indicator = ui.AniIndicatorLoadingAds;
  QFrame* right = AdsPanel(ui.PanelBody, QStringLiteral("Business Ads"),
                           QStringLiteral("VertScrollBoxBusinessAds"), 140, adsRight_);
  ui.PanelBody->layout()->addWidget(right);
  // The left column is never loaded by the page; it stays hidden.
  QFrame* left = AdsPanel(ui.PanelAdsLeft, QStringLiteral("Ads"),
                          QStringLiteral("ScrollBoxAdsLeft"), 258, adsLeft_);
  adsLeft_.Indicator = new QLabel(QStringLiteral("Ads..."), left);
  adsLeft_.Indicator->setObjectName(QStringLiteral("AniIndicatorAdsLeft"));
  adsLeft_.Indicator->setEnabled(false);
  adsLeft_.Indicator->hide();
  ui.PanelAdsLeft->layout()->addWidget(left);
  // Shown, the column is as wide as its panel: it takes no share of the page column's room.
  ui.PanelAdsLeft->setFixedWidth(ui.PanelAdsLeft->minimumSizeHint().width());
  ui.PanelAdsLeft->hide();
  // The timer must exist before any load or display, since those paths use it without a null test.
  adsRight_.TimerRotate = std::make_unique<TPageTimer>(form_.Clock(), kRotateRightMs,
                                                       [this] { ActionLoadAdsPhotos(); });
  adsLeft_.TimerRotate = std::make_unique<TPageTimer>(form_.Clock(), kRotateLeftMs,
                                                      [this] { ActionLoadAdsPhotosLeft(); });
}

void TSidePanels::ActionGetAds() {
  core::home::Swallowed([this] {
    // A load already under way for this column makes a second request return at once.
    if (form_.Busy(adsRight_.Indicator).Busy()) return;
    // Comes before the request is built, so that after a change of session the downloaded list
    // sent is that of an emptied rotation and not of the previous sign-in.
    FollowSession(adsRight_);
    // The rotation stands still during the load; ShowAds starts it again on success and the
    // failure handler does so otherwise.
    adsRight_.TimerRotate->SetEnabled(false);
    form_.ActionGetAds(adsRight_.Rotation.DownloadedForRequest());
  });
}

void TSidePanels::DisPlayAds() {
  core::home::Swallowed([this] {
    // A visible indicator means a load is still running, so the display is dropped. This is why
    // the code handler calls EndAll before it calls here.
    if (adsRight_.Indicator->isVisible()) return;
    ShowAds(adsRight_, false);
    // Written after ShowAds, because the rotation and the widget list only then reflect the ads
    // just read.
    form_.Session().AdsDownloaded = adsRight_.Rotation.AdsDownloaded();
    form_.Session().NBAdsOld = int(adsRight_.Widgets.size());
  });
}

void TSidePanels::DisPlayAdsLeft() {
  core::home::Swallowed([this] {
    if (adsLeft_.Indicator->isVisible()) return;
    ShowAds(adsLeft_, true);
    form_.Session().AdsDownloadedLeft = adsLeft_.Rotation.AdsDownloaded();
    form_.Session().NBAdsOldLeft = int(adsLeft_.Widgets.size());
  });
}

void TSidePanels::FollowSession(TAdsColumn& column) {
  const TZRSession* session = &form_.Session();
  // A released session keeps no rows until the next one starts.
  if (column.Session == session && !session->Released()) return;
  column.Session = session;
  // The widgets are QPointers, so a row already destroyed with its parent reads as null.
  // deleteLater leaves the others alive until control is back in the event loop.
  for (const auto& widget : column.Widgets)
    if (widget) widget->deleteLater();
  column.Widgets.clear();
  // Reset together with the widgets, so that no row index or downloaded ad of the old session
  // remains.
  column.Rotation = TAdsRotation();
}

void TSidePanels::ShowAds(TAdsColumn& column, bool left) {
  // Repeated here because a display can come without ActionGetAds before it, as the left column's
  // does.
  FollowSession(column);
  const TZRSession& s = form_.Session();
  std::vector<TSocialAd> ads = left ? ReadStoredSocialAds(s.FieldsAdsLeft, s.NBAdsLeft)
                                    : ReadStoredSocialAds(s.FieldsAds, s.NBAds);
  const TAdsDisplay display = column.Rotation.Display(std::move(ads));
  // When the rows are not replaced, the existing widgets stay and only take new pictures below.
  if (display.RowsReplaced) {
    for (const auto& widget : column.Widgets)
      if (widget) widget->deleteLater();
    column.Widgets.clear();
    for (const TAdsRow& row : column.Rotation.Rows()) {
      // Made inside its column: a row with no parent would show as a window of its own.
      QWidget* rows = column.Rows->parentWidget();
      TDataRepeaterAds* widget =
          left ? new TDataRepeaterAdsLeft(row, rows) : new TDataRepeaterAds(row, rows);
      connect(widget, &TDataRepeaterAds::clicked, this, &TSidePanels::AdsClicked);
      // Inserts just before the stretch: with the stretch alone the count is 1 and the first row
      // goes to index 0, the next to index 1, so the rows keep the rotation's order.
      column.Rows->insertWidget(column.Rows->count() - 1, widget);
      column.Widgets.emplace_back(widget);
    }
  }
  LoadAdsPictures(column, display.Asks, left ? kLeftThumbnail : kRightThumbnail);
  // Restarted after the pictures are asked for, so they get a full interval before the next step.
  column.TimerRotate->Restart();
}

void TSidePanels::ActionLoadAdsPhotos() {
  StepAds(adsRight_, kRightThumbnail);
}

void TSidePanels::ActionLoadAdsPhotosLeft() {
  StepAds(adsLeft_, kLeftThumbnail);
}

void TSidePanels::StepAds(TAdsColumn& column, int thumbnail) {
  // A hidden page asks for no pictures; the timer is left as it was, so a later tick can go on
  // once the page shows.
  if (!form_.isVisible()) return;
  column.TimerRotate->SetEnabled(false);
  core::home::Swallowed([&] { LoadAdsPictures(column, column.Rotation.Step(), thumbnail); });
  // Stands outside the Swallowed call, so the timer is switched on again whenever that call
  // returns.
  column.TimerRotate->SetEnabled(true);
}

void TSidePanels::LoadAdsPictures(TAdsColumn& column, const std::vector<TAdsPictureAsk>& asks,
                                  int thumbnail) {
  const auto& rows = column.Rotation.Rows();
  // Brings each living widget up to its rotation row before the pictures are asked for; the double
  // bound covers lists of unequal length.
  for (std::size_t i = 0; i < column.Widgets.size() && i < rows.size(); ++i)
    if (column.Widgets[i]) column.Widgets[i]->Follow(rows[i]);
  for (const TAdsPictureAsk& ask : asks) {
    // An ask may name a row that has no widget; it is skipped and the remaining asks still go out.
    if (ask.Row < 0 || std::size_t(ask.Row) >= column.Widgets.size()) continue;
    if (!column.Widgets[std::size_t(ask.Row)]) continue;
    AskPicture(column.Widgets[std::size_t(ask.Row)]->Photo(),
               {ask.ItemID, ask.ItemType, ask.ImageID, -1}, thumbnail);
  }
}

void TSidePanels::AdsClicked(const TAdsLinkTarget& target) {
  core::home::Swallowed([&] { market::OpenAdsLink(market::TMarketWindows::Market(), target); });
}

void TSidePanels::RegisterAdsCodes() {
  TSocialDispatcher& d = form_.Dispatcher();
  d.OnCode(kCodeAds, [this](const TPageMessage& m) {
    if (m.VarInt2 != kResultSuccess) return;
    form_.Busy(adsRight_.Indicator).EndAll();
    DisPlayAds();
  });
  d.OnCode(kCodeAdsLeft, [this](const TPageMessage& m) {
    if (m.VarInt2 != kResultSuccess) return;
    form_.Busy(adsLeft_.Indicator).EndAll();
    DisPlayAdsLeft();
  });
  // A failed load keeps the rows; they go on turning until the next one.
  d.OnFailure(QString::number(kCodeAds), [this](const TPageMessage&) {
    form_.Busy(adsRight_.Indicator).EndAll();
    adsRight_.TimerRotate->Restart();
  });
  // Only the indicator is settled here: ActionGetAds stops the right column's timer alone, so the
  // left one needs no restart.
  d.OnFailure(QString::number(kCodeAdsLeft),
              [this](const TPageMessage&) { form_.Busy(adsLeft_.Indicator).EndAll(); });
}

}  // namespace zr::social::page::panels
