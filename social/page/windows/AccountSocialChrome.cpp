// The page's chrome: its timers, composer, messenger panel and ad tabs, and
// the scroll handlers that drive them.
#include <QAction>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/home/windows/Swallowed.h"
#include "core/windows/FocusRegions.h"
#include "core/windows/LayoutTabOrder.h"
#include "social/page/PageColumns.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/MessengerRows.h"
#include "social/page/windows/PageMessengerPanel.h"
#include "social/page/windows/PageTimers.h"
#include "social/page/windows/PostComposer.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page {

namespace {

constexpr int kAdTabsWidth = 170;
// The left column and the feed beside it, as the page is designed.
constexpr int kLeftWidth = 320;
constexpr int kFeedWidth = 440;

// The feed's rows are placed by hand at the design's width; its column may
// ask more (a business page's feed).
int FeedWidth(const QWidget* feed) {
  return std::max({kFeedWidth, feed->minimumWidth(), feed->minimumSizeHint().width()});
}

// A short label that fits the narrow column beside the others, and the
// header that names the list whole inside the tab.
struct TAdTab {
  const char* Item;
  const char* Title;
  const char* HeaderName;
  const char* Header;
  const char* Box;
  TSideList List;
};
constexpr TAdTab kSuggestionTabs[] = {
    {"TabItemRelationsSugestions", "People", "PanelContactSuggestHeader", "People you may know",
     "VertScrollBoxRS", TSideList::RelationSuggestions},
    {"TabItemGroupsSugestions", "Groups", "Text6", "Groups suggestions", "VertScrollBoxGS",
     TSideList::GroupSuggestions},
    {"TabItemPageSubcriptionsugestions", "Pages", "Text14", "Pages suggestions", "VertScrollBoxPS",
     TSideList::PageSuggestions},
};

// The tab's header above its scrolling list; the list's box is returned.
QScrollArea* AddSuggestionTab(QTabWidget& tabs, const TAdTab& tab) {
  auto* item = new QWidget(&tabs);
  item->setObjectName(QString::fromLatin1(tab.Item));
  auto* layout = new QVBoxLayout(item);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* header = new QLabel(QString::fromLatin1(tab.Header), item);
  header->setObjectName(QString::fromLatin1(tab.HeaderName));
  header->setStyleSheet(QStringLiteral("font-weight: bold;"));
  header->setWordWrap(true);
  layout->addWidget(header);
  auto* box = new QScrollArea(item);
  box->setObjectName(QString::fromLatin1(tab.Box));
  box->setWidgetResizable(true);
  box->setFrameShape(QFrame::NoFrame);
  auto* rows = new QWidget(box);
  new QVBoxLayout(rows);
  box->setWidget(rows);
  layout->addWidget(box);
  tabs.addTab(item, QString::fromLatin1(tab.Title));
  return box;
}

}  // namespace

void TAccountSocialForm::BuildChrome() {
  timers_ = std::make_unique<TPageTimers>(*this, *context_.Clock);
  composer_ = new TPostComposer(*this);
  messenger_ = new TPageMessengerPanel(*this);
  composer_->RegisterCodes();
  messenger_->RegisterCodes();
  BuildAdTabs();
  ConnectNavigation();
  connect(ui_->ScrollBoxForm->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int position) { timers_->FeedScrolled(position); });
  BuildFeedButtons();
  ui_->ScrollBoxForm->installEventFilter(this);
  // Last: the panels have put their controls into the expanders.
  BuildExpanders();
  BuildKeyboardRegions();
}

// Rows, panels and the borrowed bar come after the form: Tab reads the page
// as laid out, and F6 crosses it region by region, left to right.
void TAccountSocialForm::BuildKeyboardRegions() {
  core::windows::TabFollowsLayout(this);
  auto* tabs = ui_->PanelBody->findChild<QWidget*>(QStringLiteral("TabControlZRGeneralAds"));
  for (QWidget* region : std::initializer_list<QWidget*>{
           ui_->PanelHeaderMost, ui_->PanelAdsLeft, ui_->PanelLeft, ui_->PanelActivityExpression,
           ui_->PanelActivity, ui_->PanelHistorySupport, ui_->PanelMessengerTchatContacts, tabs,
           ui_->PanelFooter})
    if (region) core::windows::AddFocusRegion(this, region);
}

// The right column's tabs: the business ads and the three suggestion lists.
void TAccountSocialForm::BuildAdTabs() {
  QFrame* ads = panels_->AdsRight().Panel;
  if (!ads) return;
  auto* tabs = new QTabWidget(ui_->PanelBody);
  tabs->setObjectName(QStringLiteral("TabControlZRGeneralAds"));
  tabs->setFixedWidth(kAdTabsWidth);
  tabs->setUsesScrollButtons(true);
  // Compact tabs: all four labels fit the column whole, none scrolls away.
  tabs->tabBar()->setStyleSheet(
      QStringLiteral("QTabBar::tab { padding: 2px 4px; font-size: 8pt; }"));
  // The layout hands back the item that held the ads; it is ours to free.
  delete ui_->PanelBody->layout()->replaceWidget(ads, tabs);
  ads->setObjectName(QStringLiteral("TabItemBusinessAds"));
  ads->setFixedWidth(kAdTabsWidth - 8);
  tabs->addTab(ads, QStringLiteral("Ads"));
  for (const TAdTab& tab : kSuggestionTabs) {
    QScrollArea* box = AddSuggestionTab(*tabs, tab);
    connect(box->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, box, list = tab.List] { timers_->SideListScrolled(list, box); });
  }
  timers_->SetAdTabs(tabs);
  connect(tabs, &QTabWidget::currentChanged, this,
          [this](int tab) { core::home::Swallowed([this, tab] { timers_->AdTabChanged(tab); }); });
}

// People to know are suggested to a personal account only.
void TAccountSocialForm::ShowRelationSuggestions(bool shown) {
  auto* tabs = ui_->PanelBody->findChild<QTabWidget*>(QStringLiteral("TabControlZRGeneralAds"));
  if (!tabs) return;
  const int tab =
      tabs->indexOf(tabs->findChild<QWidget*>(QStringLiteral("TabItemRelationsSugestions")));
  if (tab >= 0) tabs->setTabVisible(tab, shown);
}

void TAccountSocialForm::FitColumns() {
  FitSideColumns(true);
}

void TAccountSocialForm::FitPageColumn() {
  FitSideColumns(false);
}

void TAccountSocialForm::MessengerWidthChanged() {
  FitPageColumn();
}

void TAccountSocialForm::SideColumnOpened() {
  FitColumns();
}

// The messenger slides out for room only when the window itself resizes or
// the user opens another side panel: slid in by the user, it stays and the
// other columns give way. The room is measured from the body's width and the
// widths the columns need, never from the feed's box, whose width follows a
// fold only once the layout has run;
// a column whose bounds changed counts at the width the layout will give it.
void TAccountSocialForm::FitSideColumns(bool mayFoldMessenger) {
  auto* columns = qobject_cast<QBoxLayout*>(ui_->ScrollBoxForm->widget()->layout());
  auto* ads = ui_->PanelBody->findChild<QWidget*>(QStringLiteral("TabControlZRGeneralAds"));
  if (!columns || !ads || !messenger_ || fitting_) return;
  const QScopedValueRollback<bool> fitting(fitting_, true);
  QWidget* history = ui_->PanelHistorySupport;
  QLayout* body = ui_->PanelBody->layout();
  const int spacing = std::max(0, body->spacing());
  const auto gives = [spacing](const QWidget* column) { return column->minimumWidth() + spacing; };
  const QMargins outer =
      body->contentsMargins() + ui_->PanelScrolBoxForm->layout()->contentsMargins();
  int width = ui_->PanelBody->width() - outer.left() - outer.right() - gives(history) - gives(ads);
  for (int i = 0; i < body->count(); ++i) {
    const QWidget* column = body->itemAt(i)->widget();
    if (column && column->isVisible() && column != ui_->PanelScrolBoxForm && column != history &&
        column != ads)
      width -= std::max(column->minimumWidth(), std::min(column->width(), column->maximumWidth())) +
               spacing;
  }
  const QMargins margins = columns->contentsMargins();
  TPageRoom room;
  room.Width = width;
  room.Left = kLeftWidth;
  room.LeftNarrowest = std::min(kLeftWidth, ui_->PanelLeft->layout()->minimumSize().width());
  room.Feed = FeedWidth(ui_->PanelActivity);
  room.Around = margins.left() + margins.right() + std::max(0, columns->spacing()) +
                ui_->ScrollBoxForm->verticalScrollBar()->sizeHint().width() +
                2 * ui_->ScrollBoxForm->frameWidth();
  room.History = historyFolded_ || history->isVisible() ? gives(history) : 0;
  room.Ads = adsFolded_ || ads->isVisible() ? gives(ads) : 0;
  room.Messenger = mayFoldMessenger ? messenger_->SlideOutRoom() : 0;
  ApplyColumns(FitPageColumns(room));
}

void TAccountSocialForm::ApplyColumns(const TPageColumns& fit) {
  const auto apply = [](QWidget* column, bool& folded, bool shown) {
    if (!column || folded != shown) return;
    folded = !shown;
    column->setVisible(shown);
  };
  apply(ui_->PanelHistorySupport, historyFolded_, fit.History);
  apply(ui_->PanelBody->findChild<QWidget*>(QStringLiteral("TabControlZRGeneralAds")), adsFolded_,
        fit.Ads);
  if (!fit.Messenger) messenger_->MessengerSlideOut();
  ui_->PanelLeft->setFixedWidth(fit.Left);
  // Stacked, the feed comes first: the left column follows it.
  auto* columns = static_cast<QBoxLayout*>(ui_->ScrollBoxForm->widget()->layout());
  const auto direction = fit.SideBySide ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop;
  if (columns->direction() != direction) columns->setDirection(direction);
}

bool TAccountSocialForm::MessengerContactsLoaded() const {
  return messenger_ && messenger_->ContactsLoaded();
}

QStringList TAccountSocialForm::MessengerContactIDs() const {
  QStringList ids;
  if (messenger_)
    for (const TMessengerContactRow* row : messenger_->ContactRows())
      ids << QString::number(row->Record.ContactUserID);
  return ids;
}

void TAccountSocialForm::ReloadMessengerAndRelations() {
  if (messenger_) messenger_->ActionLoadMessengerContacts()->trigger();
  ActionLoadRelations();
}

}  // namespace zr::social::page
