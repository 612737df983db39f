// The social page window's creation, show, close and keys, its sessions and
// the dispatcher's entry.
#include "social/page/windows/AccountSocialForm.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/home/windows/Swallowed.h"
#include "core/home/windows/UserConnectedPage.h"
#include "core/home/windows/ZRNewHome.h"
#include "core/images/windows/PictureWrap.h"
#include "core/login/Login.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/LentPanel.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/windows/PageClicks.h"
#include "social/page/windows/PageMarket.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page {

using core::home::Swallowed;

// Runs the social page window from creation to close. The constructor sets up the designed
// controls first, because FormCreate works on them and adds the overlay, sessions, message codes,
// side panels and chrome. Showing the window borrows shared panels and starts the timers; closing
// it asks the home to take panels and the notification bar back before the home appears.
// Per-session data is reached through Session(), which follows the login's active session number.
// Messages and finished records both enter through ActionMessage, which passes them to the
// dispatcher.
TAccountSocialForm::TAccountSocialForm(TSocialPageContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ui_(std::make_unique<Ui::AccountSocialForm>()),
      context_(std::move(context)),
      navigator_(context_.Today) {
  ui_->setupUi(this);
  FormCreate();
}

// The market's basket and the notification centre's panel are only lent to
// the page: they outlive it, and their owners take them back when shown.
TAccountSocialForm::~TAccountSocialForm() {
  // Qt deletes a widget's children with it, so the lent panels must lose their parent here, before
  // the ui and the window's children are destroyed.
  for (QWidget* host : {ui_->PanelZRBasket, ui_->PanelNotification})
    for (QWidget* lent : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      lent->setParent(nullptr);
}

void TAccountSocialForm::FormCreate() {
  Swallowed([this] {
    setWindowTitle(QStringLiteral("Loading..."));
    // The position in this list is the row number that ShowCommonRelation uses.
    commonPictures_ = {ui_->ImageCommon0, ui_->ImageCommon1, ui_->ImageCommon2, ui_->ImageCommon3,
                       ui_->ImageCommon4};
    // Kept in calendar order from index 0, so March is at 2 and December at 11.
    monthPanels_ = {ui_->PanelJan,  ui_->PanelFeb,  ui_->PanelMar,  ui_->PanelApr,
                    ui_->PanelMay,  ui_->PanelJune, ui_->PanelJuly, ui_->PanelAug,
                    ui_->PanelSept, ui_->PanelOct,  ui_->PanelNow,  ui_->PanelDec};
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             ui_->PanelActivitySingle, ui_->PanelGroupHeader, ui_->PanelNewActivityAlert,
             ui_->PanelInvitation, ui_->FlowLayoutHistoryMonthSelector, ui_->BPhone,
             ui_->TextSelfActivities, ui_->SwitchSelfActivities})
      hidden->hide();
    layoutForm_ = new QFrame(this);
    layoutForm_->setObjectName(QStringLiteral("LayoutForm"));
    // The #LayoutForm selector limits the dark shade to the overlay; a bare background rule would
    // also reach the widgets inside it.
    layoutForm_->setStyleSheet(QStringLiteral("#LayoutForm { background-color: rgba(0,0,0,90); }"));
    layoutForm_->hide();
    BuildActivityPreview();
    // The header's cover and photo are shown whole, never stretched.
    for (QLabel* picture : {ui_->ImageAccount, ui_->ImageUser})
      core::windows::SetPictureWrap(picture, core::windows::TPictureWrap::Fit);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->geometry();
      // Fills the primary screen's width but stops 42 pixels short of its bottom: a 1920 by 1080
      // screen gives a window of 1920 by 1038.
      setGeometry(0, 0, area.width(), area.height() - 42);
    }
    // The active number is an index, so one more slot is needed. For number 2 there are three
    // slots and just the last is filled here; Session() creates the others when they become
    // active.
    sessions_.resize(std::size_t(core::Login().ZRSessionActive) + 1);
    sessions_.back() = std::make_unique<TZRSession>();
    SocialRecordsItem.AlertForm = this;
    // Unhandled presses on the panels reach the window, which drags.
    core::windows::DragByBackground(this);
    Timer1.setInterval(250);
    ConnectControls();
    ConnectMonths();
    RegisterCodes();
    // Must come before BuildChrome, whose BuildAdTabs takes the ads panel from panels_.
    panels_ = std::make_unique<panels::TSidePanels>(*this);
    BuildChrome();
    // Told last, when the tabs and panels of the page exist.
    if (const auto& suggestions = PageNeighbours().Suggestions) suggestions->PageCreated(this);
  });
}

void TAccountSocialForm::ConnectControls() {
  connect(ui_->BClose, &QPushButton::clicked, this, &QWidget::close);
  connect(ui_->BMinimize, &QPushButton::clicked, this,
          [this] { core::neighbours::MinimiseToIcon(this); });
  connect(ui_->BMarket, &QPushButton::clicked, this, [this] {
    // Both an unset callback and one that returns null leave the button without effect. Calling an
    // empty std::function would throw.
    if (IPageMarket* market = context_.Market ? context_.Market() : nullptr)
      Swallowed([market] { market->Show(); });
  });
  connect(&Timer1, &QTimer::timeout, this, &TAccountSocialForm::Timer1Timer);
  OnPageClick(ui_->PanelHistoryPos, [this] { PanelHistoryPosClick(); });
}

void TAccountSocialForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A spontaneous event comes from the window system, for example when a minimised window is
  // restored. The borrowing and loading in FormShow run just for shows the program itself asks
  // for.
  if (!event->spontaneous()) FormShow();
}

void TAccountSocialForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The overlay is not in a layout, so it has to be resized by hand to keep covering the window.
  if (layoutForm_) layoutForm_->setGeometry(rect());
  // A resize of the window itself may slide the messenger out, unlike the box resize handled in
  // eventFilter.
  Swallowed([this] { FitColumns(); });
}

// The page column follows the box; the single activity's panel is watched
// for its showing.
bool TAccountSocialForm::eventFilter(QObject* watched, QEvent* event) {
  // The box also changes size when a side column folds, so this path fits the columns without
  // sliding the messenger out.
  if (watched == ui_->ScrollBoxForm && event->type() == QEvent::Resize)
    Swallowed([this] { FitPageColumn(); });
  if (watched == ui_->PanelActivitySingle &&
      (event->type() == QEvent::Show || event->type() == QEvent::Hide))
    SingleActivityShown(event->type() == QEvent::Show);
  // The event is only observed: the base call lets it go on to the watched widget.
  return QWidget::eventFilter(watched, event);
}

void TAccountSocialForm::FormShow() {
  Swallowed([this] {
    if (layoutForm_) layoutForm_->setGeometry(rect());
    historyHomeX_ = ui_->PanelHistorySupport->x();
    BorrowSharedPanels();
    BorrowAccountMenus();
    StartTimer1();
    timers_->StartPeriodic();
    // Contacts already loaded are kept, so showing the page again does not fetch them a second
    // time.
    if (!MessengerContactsLoaded()) messenger_->ActionLoadMessengerContacts()->trigger();
    raise();
    activateWindow();
  });
}

void TAccountSocialForm::BorrowSharedPanels() {
  if (const auto& centre = PageNeighbours().Notifications)
    if (QWidget* panel = centre->PanelNotification())
      core::windows::LendPanel(panel, ui_->PanelNotification);
  if (IPageMarket* market = context_.Market ? context_.Market() : nullptr)
    if (QWidget* basket = market->BasketPanel();
        basket && basket->parentWidget() != ui_->PanelZRBasket)
      ui_->PanelZRBasket->layout()->addWidget(basket);
}

void TAccountSocialForm::BorrowAccountMenus() {
  core::home::TUserConnectedPage* page =
      context_.ConnectedUserPage ? context_.ConnectedUserPage() : nullptr;
  if (!page) return;
  auto* layout = static_cast<QVBoxLayout*>(ui_->PanelAccountMenus->layout());
  std::vector<QGroupBox*> menus = {page->PersonalPanel()};
  // An account of type 0 gets the personal menu alone; a type above 0 gets the business menu below
  // it.
  if (core::Login().Identity.Get().AccountType > 0) menus.push_back(page->BusinessPanel());
  for (QGroupBox* menu : menus) {
    layout->addWidget(menu);
    menu->show();
    page->Expand(menu, false);
    page->Expand(menu, true);
  }
}

void TAccountSocialForm::StartTimer1() {
  // Starting a running QTimer would begin its interval anew, so repeated calls leave the current
  // one alone.
  if (!Timer1.isActive()) Timer1.start();
}

// The notification centre's four count loads; each is guarded in the centre.
void TAccountSocialForm::Timer1Timer() {
  Swallowed([] {
    const auto& centre = PageNeighbours().Notifications;
    if (!centre) return;
    centre->LoadSocialCounts();
    centre->LoadInvitationCounts();
    centre->SalesCount();
    centre->ChatCount();
  });
}

void TAccountSocialForm::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  Swallowed([this] {
    core::home::TZRNewHome* home = context_.Home ? context_.Home() : nullptr;
    // The home is looked up at the moment of closing and may be absent. Each step that needs it is
    // tested separately, so the client window is still hidden without it.
    if (home) home->MovePanelsIn();
    // The bar goes home even from a market still open over the page, and
    // before the home shows, so that the home keeps its width.
    if (home) home->HostNotificationBar();
    if (QWidget* clientMain = context_.ClientMain ? context_.ClientMain() : nullptr)
      clientMain->hide();
    if (home) home->ShowHome();
  });
}

void TAccountSocialForm::keyPressEvent(QKeyEvent* event) {
  FormKeyDown(event->key());
}

// Escape hides the overlay first; otherwise the notification callout sees
// the key, and an Escape it leaves closes the page, from the search box too.
void TAccountSocialForm::FormKeyDown(int Key) {
  Swallowed([this, Key] {
    if (layoutForm_ && layoutForm_->isVisible()) {
      const auto& viewer = PageNeighbours().Viewer;
      if (Key == Qt::Key_Escape) {
        layoutForm_->hide();
        return;
      }
      // While the overlay is up, the arrows are used up here even if there is no viewer. Keys
      // other than these and Escape go on to the callout below.
      if (Key == Qt::Key_Right || Key == Qt::Key_Left) {
        if (viewer) Key == Qt::Key_Right ? viewer->NextPicture() : viewer->PreviousPicture();
        return;
      }
    }
    // Stays false when there is no notification centre or its callout is not visible, and Escape
    // then closes the page.
    bool taken = false;
    if (const auto& centre = PageNeighbours().Notifications)
      if (centre->CalloutVisible()) taken = centre->FormKeyDown(Key);
    if (!taken && Key == Qt::Key_Escape) close();
  });
}

// Returns the active session, creating it when its slot is missing or empty; a negative number
// counts as 0. With one slot and active number 2, the list grows to three and slot 1 stays null,
// so code that walks sessions_ must expect null entries. Growing the list does not invalidate a
// returned reference, because each session is held by its own pointer.
TZRSession& TAccountSocialForm::Session() {
  const std::size_t active = std::size_t(std::max(0, int(core::Login().ZRSessionActive)));
  if (sessions_.size() <= active) sessions_.resize(active + 1);
  if (!sessions_[active]) sessions_[active] = std::make_unique<TZRSession>();
  return *sessions_[active];
}

void TAccountSocialForm::ReleaseSession() {
  Swallowed([this] { Session().Release(*this); });
}

// Makes the given number the last slot and puts a fresh session there. With four sessions and
// number 1, sessions 2 and 3 are destroyed and 1 is replaced, so references obtained earlier from
// Session() for those slots must not be used afterwards. A negative number is ignored.
void TAccountSocialForm::AppendSession(int ZRSessionActive) {
  if (ZRSessionActive < 0) return;
  sessions_.resize(std::size_t(ZRSessionActive) + 1);
  sessions_[std::size_t(ZRSessionActive)] = std::make_unique<TZRSession>();
}

void TAccountSocialForm::ProcessMessages() {
  // Pending clicks, timers and paints run inside this call, so the page's state may have changed
  // by the time it returns.
  QCoreApplication::processEvents();
}

// Carries out one step of a release. The history and notification steps are handled here directly;
// any other step runs the action stored through SetReleaseStep, and a step without one does
// nothing.
void TAccountSocialForm::OnReleaseStep(TReleaseStep step) {
  const auto& centre = PageNeighbours().Notifications;
  switch (step) {
    case TReleaseStep::PageHistoryReset:
      history_.Reset();
      break;
    case TReleaseStep::NotificationCentreClear:
      if (centre) centre->ClearForRelease();
      break;
    case TReleaseStep::NotificationRowsRelease:
      if (centre) centre->ReleaseNotificationRows();
      break;
    case TReleaseStep::NotificationListsHide:
      if (centre) centre->HideListRows();
      break;
    default:
      // The suggestion, chat and link lists and the composer belong to the
      // panels that build them.
      if (const auto found = releaseSteps_.find(step);
          found != releaseSteps_.end() && found->second)
        found->second();
      break;
  }
}

void TAccountSocialForm::SetReleaseStep(TReleaseStep step, std::function<void()> action) {
  // One action is kept per step, so a later registration replaces the earlier one.
  releaseSteps_[step] = std::move(action);
}

void TAccountSocialForm::StopLoadTimers() {
  Swallowed([this] {
    timers_->MultiAds.SetEnabled(false);
    // The strips are held by QPointer, which turns null when a strip is deleted, so the list may
    // contain entries to skip.
    for (const QPointer<QWidget>& strip : HorizontalStrips)
      if (strip) strip->setProperty("tag", 0);
  });
}

// Keeps one busy state per indicator, made on the first request, so the code that starts a load
// and the code that ends it share the same state. The shown argument counts only on that first
// call; later calls get the existing state whatever they pass.
core::windows::TBusyState& TAccountSocialForm::Busy(QWidget* indicator, bool shown) {
  auto& state = busy_[indicator];
  if (!state) state = std::make_unique<core::windows::TBusyState>(shown ? indicator : nullptr);
  return *state;
}

void TAccountSocialForm::ActionMessage(QObject*, int VarInt1, int VarInt2, const QString& VarStr1,
                                       const QString& VarStr2, QObject* ZRComponent) {
  dispatcher_.Dispatch({VarInt1, VarInt2, VarStr1, VarStr2, ZRComponent});
}

void TAccountSocialForm::SocialRecordsDone(core::TSocialRecords* record, bool) {
  if (!record) return;
  // A finished record is turned into an ordinary message: its AlertID takes the place of the code,
  // the second number is 0 and its ID travels as text.
  ActionMessage(this, record->AlertID, 0, QString::number(record->ID), QString(),
                record->ZRComponent.data());
}

}  // namespace zr::social::page
