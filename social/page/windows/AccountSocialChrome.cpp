// The page's chrome: its timers, composer, messenger panel and ad tabs, and
// the scroll handlers that drive them.
#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/home/windows/Swallowed.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/MessengerRows.h"
#include "social/page/windows/PageClicks.h"
#include "social/page/windows/PageMessengerPanel.h"
#include "social/page/windows/PageTimers.h"
#include "social/page/windows/PostComposer.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page {

namespace {

constexpr int kAdTabsWidth = 170;
// Below this width the navigator steps aside and the messenger slides out;
// the left column goes above the feed when they cannot stand side by side.
constexpr int kRoomyWidth = 1024;
constexpr int kFeedWidth = 440;

struct TAdTab {
  const char* Item;
  const char* Title;
  const char* Box;
  TSideList List;
};
constexpr TAdTab kSuggestionTabs[] = {
    {"TabItemRelationsSugestions", "Relations", "VertScrollBoxRS", TSideList::RelationSuggestions},
    {"TabItemGroupsSugestions", "Groups", "VertScrollBoxGS", TSideList::GroupSuggestions},
    {"TabItemPageSubcriptionsugestions", "Pages", "VertScrollBoxPS", TSideList::PageSuggestions},
};

}  // namespace

void TAccountSocialForm::BuildChrome() {
  clicks_ = new TPageClicks(this);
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
}

// The right column's tabs: the business ads and the three suggestion lists.
void TAccountSocialForm::BuildAdTabs() {
  QFrame* ads = panels_->AdsRight().Panel;
  if (!ads) return;
  auto* tabs = new QTabWidget(ui_->PanelBody);
  tabs->setObjectName(QStringLiteral("TabControlZRGeneralAds"));
  tabs->setFixedWidth(kAdTabsWidth);
  tabs->setUsesScrollButtons(true);
  // The layout hands back the item that held the ads; it is ours to free.
  delete ui_->PanelBody->layout()->replaceWidget(ads, tabs);
  ads->setObjectName(QStringLiteral("TabItemBusinessAds"));
  ads->setFixedWidth(kAdTabsWidth - 8);
  tabs->addTab(ads, QStringLiteral("Ads"));
  for (const TAdTab& tab : kSuggestionTabs) {
    auto* item = new QWidget(tabs);
    item->setObjectName(QString::fromLatin1(tab.Item));
    auto* layout = new QVBoxLayout(item);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QScrollArea(item);
    box->setObjectName(QString::fromLatin1(tab.Box));
    box->setWidgetResizable(true);
    box->setFrameShape(QFrame::NoFrame);
    auto* rows = new QWidget(box);
    new QVBoxLayout(rows);
    box->setWidget(rows);
    layout->addWidget(box);
    tabs->addTab(item, QString::fromLatin1(tab.Title));
    connect(box->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, box, list = tab.List] { timers_->SideListScrolled(list, box); });
  }
  timers_->SetAdTabs(tabs);
  connect(tabs, &QTabWidget::currentChanged, this,
          [this](int tab) { core::home::Swallowed([this, tab] { timers_->AdTabChanged(tab); }); });
}

void TAccountSocialForm::FitColumns() {
  if (!messenger_) return;
  const bool narrow = width() < kRoomyWidth;
  ui_->PanelHistorySupport->setVisible(!narrow);
  if (narrow && messenger_->PanelSlidIn()) messenger_->MessengerSlideOut();
}

void TAccountSocialForm::FitPageColumn() {
  auto* columns = qobject_cast<QBoxLayout*>(ui_->ScrollBoxForm->widget()->layout());
  if (!columns) return;
  const bool sideBySide =
      ui_->ScrollBoxForm->width() >= ui_->PanelLeft->maximumWidth() + kFeedWidth;
  const auto direction = sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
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
