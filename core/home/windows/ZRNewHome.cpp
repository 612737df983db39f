// The home window: tiles, search, "About" values and the header's buttons.
// Loads run in pool tasks; only the newest load's reply is shown.
#include "core/home/windows/ZRNewHome.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>

#include "core/home/windows/DataRepeaterApplet.h"
#include "core/home/windows/FlowLayout.h"
#include "core/home/windows/Swallowed.h"
#include "core/home/windows/UserConnectedPage.h"
#include "core/images/windows/PictureWrap.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EscapeCloses.h"
#include "core/windows/LayoutTabOrder.h"
#include "core/windows/LentPanel.h"
#include "core/windows/RebuiltRows.h"
#include "core/windows/SettlingPlacement.h"
#include "core/windows/StyleNames.h"
#include "core/windows/WindowGeometry.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_ZRNewHome.h"

namespace zr::core::home {
namespace {

// Added by SearchEnter and taken off again by SearchExit, so the box returns to its width: 200
// becomes 300, then 200.
constexpr int kSearchWiden = 100;
constexpr int kTimerSearchMs = 3000;

}  // namespace

TZRNewHome::TZRNewHome(THomeContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ui_(std::make_unique<Ui::ZRNewHome>()),
      context_(std::move(context)) {
  ui_->setupUi(this);
  using windows::ApplyStyleName;
  ApplyStyleName(this, QString::fromLatin1(windows::kFormFillStyle));
  ApplyStyleName(ui_->PanelHeader, QStringLiteral("ZRPanelStyle0"));
  ApplyStyleName(ui_->CornerButton3, QStringLiteral("CornerButtonstyleZR2"));
  ui_->TextBAName->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
  flow_ = new TFlowLayout(ui_->FlowLayoutApplets);
  rebuilt_ = new windows::TRebuiltRows(ui_->FlowLayoutApplets);
  TAppletActions create;
  // This tile has no application behind it, so the number is ignored and the click leads to
  // AppletEdit(0). It is not kept in Applets_, so clearing and filtering the tiles leave it in
  // place.
  create.Open = [this](qint64) { CreateAppletClick(); };
  createApplet_ = new TDataRepeaterApplet(std::move(create), true, ui_->FlowLayoutApplets);
  flow_->addWidget(createApplet_);
  // The timer repeats: while the box holds text it fires every three seconds without effect, and
  // the first tick that finds it empty narrows the box.
  TimerSearch_.setInterval(kTimerSearchMs);
  connect(&TimerSearch_, &QTimer::timeout, this, &TZRNewHome::TimerSearchTimer);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &TZRNewHome::CornerButton3Click);
  connect(ui_->BReload, &QPushButton::clicked, this, &TZRNewHome::BReloadClick);
  connect(ui_->ButtonAboutEdit, &QPushButton::clicked, this, &TZRNewHome::ButtonAboutEditClick);
  connect(ui_->EditSearch, &QLineEdit::textChanged, this, &TZRNewHome::SearchChanged);
  connect(ui_->BMinimize, &QPushButton::clicked, this,
          [this] { neighbours::MinimiseToIcon(this); });
  connect(ui_->Button2, &QPushButton::clicked, this, [] {
    if (const auto& runtime = neighbours::Neighbours().Runtime)
      Swallowed([&] { runtime->ToggleCommandsManager(); });
  });
  // Both watched widgets report to eventFilter, which tells them apart by pointer.
  ui_->EditSearch->installEventFilter(this);
  ui_->FlowLayoutApplets->installEventFilter(this);
  windows::DragByBackground(this);
  windows::KeepOpenOnEscape(this);
  // Tiles load and the notification bar moves in after the form is built:
  // Tab reads the window as laid out, header first.
  windows::TabFollowsLayout(this);
  const QScreen* target = QGuiApplication::primaryScreen();
  // The height leaves 50 pixels of the available screen free: 1040 gives 990. Without a screen it
  // is 735.
  resize(572, target ? target->availableGeometry().height() - 50 : 735);
  ui_->TabControlHome->setCurrentWidget(ui_->TabItemApplets);
  // The user's photo and the cover are shown whole, never cut or stretched.
  for (QLabel* picture : {ui_->RectanglePhoto, ui_->ImageAccount})
    windows::SetPictureWrap(picture, windows::TPictureWrap::Fit);
}

TZRNewHome::~TZRNewHome() = default;

// Fills the window for the account now signed in, so the identity must be set before the call. The
// tiles and the page information load as two separate tasks that may finish in either order.
void TZRNewHome::InitDev() {
  const TSessionIdentity id = Login().Identity.Get();
  ui_->TextBAName->setText(id.AccountName);
  if (context_.Pictures) {
    context_.Pictures(ui_->RectanglePhoto,
                      {id.UserID, 2, 2, id.UserProfileImageID, false, true, id.UserGender});
    context_.Pictures(ui_->ImageAccount,
                      {id.AccountID, 1, 4, id.AccountProfileImageID, false, true, id.UserGender});
  }
  ActionLoad();
  ActionGetPageInfos();
  MovePanelsIn();
  // The bar's slot stays empty and hidden until the social page sends the bar home.
  if (QWidget* panel = NotificationPanel()) windows::SetPanelHome(panel, ui_->PanelNotification);
}

// Moves the page's own panels rather than copies, so they leave whichever window showed them
// before. Without a connected-user page the menu is left as it is.
void TZRNewHome::MovePanelsIn() {
  TUserConnectedPage* page = context_.ConnectedUserPage ? context_.ConnectedUserPage() : nullptr;
  if (!page) return;
  // The unchecked cast relies on the form giving PanelSessionMenu a vertical box layout.
  auto* layout = static_cast<QVBoxLayout*>(ui_->PanelSessionMenu->layout());
  for (QWidget* panel : {page->PersonalPanel(), page->BusinessPanel()}) {
    layout->addWidget(panel);
    // Qt hides a widget when its parent changes, so the panel has to be shown again after the
    // move.
    panel->show();
    page->Expand(panel, true);
  }
}

QWidget* TZRNewHome::NotificationPanel() const {
  INotificationBar* bar = context_.NotificationBar ? context_.NotificationBar() : nullptr;
  return bar ? bar->PanelNotification() : nullptr;
}

// The home is recorded first and the bar sent there second. InitDev does just the first step, so
// it does not pull the bar away from a window that has borrowed it.
void TZRNewHome::HostNotificationBar() {
  QWidget* panel = NotificationPanel();
  if (!panel) return;
  windows::SetPanelHome(panel, ui_->PanelNotification);
  windows::SendPanelHome(panel);
}

// Centred once: closing the social page or signing in again leaves it where it is.
// Its header and tabs widen it after the first showing.
void TZRNewHome::ShowHome() {
  if (!placed_) {
    windows::CentreOnScreen(this);
    windows::KeepPlacedWhileSettling(this, &windows::CentreOnScreen, false);
  }
  placed_ = true;
  show();
  raise();
}

bool TZRNewHome::HomeVisible() const {
  return isVisible();
}

void TZRNewHome::CloseHome() {
  close();
}

void TZRNewHome::ShowNoConnectionMark() {
  ui_->RectangleConnection->show();
}

void TZRNewHome::HideNoConnectionMark() {
  ui_->RectangleConnection->hide();
}

// isHidden() looks at the mark's own state. isVisible() would be false whenever the home window
// itself is not shown, even with the mark switched on.
bool TZRNewHome::NoConnectionMarkVisible() const {
  return !ui_->RectangleConnection->isHidden();
}

// The tiles are deleted at once and the vector emptied afterwards, so no pointer to a deleted tile
// remains for the search or the next load. Pointers taken earlier from Applets() are no longer
// valid.
void TZRNewHome::ClearTiles() {
  for (auto it = Applets_.rbegin(); it != Applets_.rend(); ++it) {
    (*it)->hide();
    delete *it;
  }
  Applets_.clear();
}

// Starts a fresh load: the rows are held before the old tiles go, and LoadDone settles them once
// the newest reply is in. The count is reset here, so it stays 0 if the load fails.
void TZRNewHome::ActionLoad() {
  ui_->AniIndicatorApplets->show();
  rebuilt_->Hold();
  ClearTiles();
  NBCount_ = 0;
  // The number and the two values below are copied into the task, so a later reload or account
  // change does not alter a request under way.
  const int generation = ++loadGeneration_;
  const qint64 account = Login().Identity.Get().AccountID;
  const int block = Block_;
  StartRequestTask(
      this,
      [account, block](TServerObject& server) { return LoadAppletList(server, account, block); },
      [generation](TZRNewHome& home, std::optional<TAppletList> list) {
        home.LoadDone(generation, std::move(list));
      });
}

// An older load finishing late is dropped: its lists are its own.
void TZRNewHome::LoadDone(int generation, std::optional<TAppletList> list) {
  // With loads 4 and 5 started, the reply to 4 returns here and leaves the indicator running and
  // the rows held; the reply to 5 ends both.
  if (generation != loadGeneration_) return;
  ui_->AniIndicatorApplets->hide();
  // An empty optional is a failed load: no tiles are built and the block number stays, yet the
  // rows are still settled below so that the hold from ActionLoad ends.
  if (list) {
    Fields_ = std::move(*list);
    NBCount_ = Fields_.NBCount;
    NBBlock_ = Fields_.NBBlock;
    Display();
  }
  rebuilt_->Settled();
}

// One tile plus spacing above and below: a height of 120 with a spacing of 10 gives 140.
int TZRNewHome::FlowTileRowHeight() const {
  return createApplet_->minimumHeight() + 2 * flow_->spacing();
}

void TZRNewHome::Display() {
  // The factor depends on the number of applications and may be fractional; the product is cut to
  // whole pixels. A row of 140 and a factor of 2.5 give 350.
  ui_->FlowLayoutApplets->setMinimumHeight(int(FlowTileRowHeight() * FlowHeightFactor(NBCount_)));
  const std::vector<TAppletTile> tiles = AppletTiles(Fields_);
  TReferenceLists& lists = Login().ReferenceLists;
  for (size_t i = 0; i < tiles.size(); ++i) {
    // The first application goes into the shared folder lists just when the names are still empty.
    // ID and name are passed in one Publish call, so they are handed over together.
    if (i == 0 && lists.IsEmpty(TRefList::APFoldersNames))
      lists.Publish(
          {{TRefList::APFoldersIDs, lists.Get(TRefList::APFoldersIDs)
                                        << QString::number(tiles[0].NEng)},
           {TRefList::APFoldersNames, lists.Get(TRefList::APFoldersNames) << tiles[0].Name}});
    // Guarded tile by tile: one that cannot be built shows its message and the loop goes on with
    // the next.
    try {
      Applets_.push_back(AddTile(tiles[i]));
    } catch (const std::exception& error) {
      windows::DialogProvider()->ShowMessage(QString::fromUtf8(error.what()), QString(), 0, 0, -1);
    }
  }
  ui_->FlowLayoutApplets->update();
  // The first load sends block 0; once a list has been displayed, later loads send -1.
  Block_ = -1;
}

// Builds one tile as a child of the tiles' panel. The caller stores the returned pointer in
// Applets_, through which ClearTiles deletes it.
TDataRepeaterApplet* TZRNewHome::AddTile(const TAppletTile& applet) {
  TAppletActions actions;
  actions.Open = [this](qint64 NEng) { AppletOpen(NEng); };
  actions.Edit = [this](qint64 NEng) { AppletEdit(NEng); };
  actions.Simulate = [](const QString& link) {
    if (const auto& apps = neighbours::Neighbours().Apps)
      Swallowed([&] { apps->ShowPhoneUSSD(link); });
  };
  auto* tile = new TDataRepeaterApplet(std::move(actions), false, ui_->FlowLayoutApplets);
  tile->SetApplet(applet.NEng, applet.Name, applet.TerminalLink);
  // The application's number is the row's key, set before the tile is reported as built. It stays
  // the same across reloads although the tile object is a new one.
  windows::TRebuiltRows::SetRowKey(tile, applet.NEng);
  flow_->addWidget(tile);
  rebuilt_->Built(tile);
  // An icon number of 0 means there is no picture to request.
  if (applet.IconID != 0 && context_.Pictures)
    context_.Pictures(tile->Image(),
                      {Login().Identity.Get().AccountID, 1, 2, applet.IconID, false, false, 0});
  return tile;
}

void TZRNewHome::AppletOpen(qint64 NEng) {
  if (const auto& apps = neighbours::Neighbours().Apps)
    Swallowed([&] { apps->UssdListOpen(1, NEng); });
}

// Shared by the tiles and the "create" tile, which passes 0. The tiles are loaded again when the
// form returns true; otherwise they stay as they are.
void TZRNewHome::AppletEdit(qint64 NEng) {
  const auto& apps = neighbours::Neighbours().Apps;
  if (!apps) return;
  Swallowed([&] {
    if (apps->UssdFolderFormOpen(NEng)) ActionLoad();
  });
}

void TZRNewHome::CreateAppletClick() {
  AppletEdit(0);
}

void TZRNewHome::BReloadClick() {
  ui_->EditSearch->clear();
  // clear() emits textChanged just when there was text, and SearchChanged then narrows the box.
  // This call covers a box that was widened by focus but is already empty; after the other case it
  // returns at once.
  SearchExit();
  ActionLoad();
}

// The user's number is captured with the request, so the reply is read for the user it was asked
// for. A failed request leaves the values shown before.
void TZRNewHome::ActionGetPageInfos() {
  const TSessionIdentity id = Login().Identity.Get();
  const TPageInfosRequest request{
      id.AccountID, id.UserID, id.AccountType, {id.AccountID, id.UserID}};
  Swallowed([&] {
    StartRequestTask(
        this, [request](TServerObject& server) { return RequestPageInfos(server, request); },
        [user = request.UserID](TZRNewHome& home, const RequestResult& result) {
          if (result) home.PageInfosDone(*result, user);
        });
  });
}

// The reply is parsed into the stored page information first, because LoadAccountPage fills the
// labels from there and not from the reply.
void TZRNewHome::PageInfosDone(const Reply& reply, qint64 UserID) {
  ReadPageInfos(reply, UserID, Login().FormatSettings.Get(), SocialPageInfos_);
  LoadAccountPage();
}

void TZRNewHome::LoadAccountPage() {
  const TSessionIdentity id = Login().Identity.Get();
  const TAboutValues about = AboutValues(SocialPageInfos_, id.AccountID, id.UserID);
  ui_->TextZRAccountID->setText(about.AccountID);
  ui_->TextUserID->setText(about.UserID);
  ui_->TextLocation->setText(about.Location);
  ui_->TextPoBox->setText(about.PoBox);
  ui_->TextAddress->setText(about.Address);
  ui_->TextTelephone->setText(about.Telephone);
  ui_->LabelBirth->setText(about.BirthLabel);
  ui_->TextBirth->setText(about.Birth);
  // The sector's label and value are shown or hidden together, so no label stands without its
  // value.
  ui_->LabelBusinessSector->setVisible(about.BusinessSectorVisible);
  ui_->TextBusinessSector->setVisible(about.BusinessSectorVisible);
  ui_->TextBusinessSector->setText(about.BusinessSector);
}

// The page information is requested again even when the wallet is absent or its form fails.
void TZRNewHome::ButtonAboutEditClick() {
  if (const auto& wallet = neighbours::Neighbours().Wallet)
    Swallowed([&] { wallet->LoadAccountBasicInfosAdditional(Login().Identity.Get().AccountID); });
  ActionGetPageInfos();
}

// Both focus and typing lead here. The flag makes the second call do nothing; without it a focus
// followed by a key would widen 200 to 300 and then to 400.
void TZRNewHome::SearchEnter() {
  if (searchWide_) return;
  searchWide_ = true;
  ui_->EditSearch->setFixedWidth(ui_->EditSearch->width() + kSearchWiden);
  TimerSearch_.start();
}

// The flag check mirrors SearchEnter: an exit without a matching enter would take 100 pixels off
// the normal width.
void TZRNewHome::SearchExit(bool fromClick) {
  if (!searchWide_) return;
  searchWide_ = false;
  ui_->EditSearch->setFixedWidth(ui_->EditSearch->width() - kSearchWiden);
  // The timer's exit comes seconds later and an emptied box is still being
  // typed in: moving the keyboard then would have the next Tab pass over
  // "Reload".
  if (fromClick && ui_->EditSearch->hasFocus()) ui_->BReload->setFocus();
  TimerSearch_.stop();
}

// Filtering changes visibility alone, so no tile is rebuilt and clearing the text brings them all
// back. The view returns to the top because the matches may take up less height than the old
// scroll position.
void TZRNewHome::SearchChanged(const QString& text) {
  if (text.isEmpty()) {
    for (TDataRepeaterApplet* tile : Applets_) tile->show();
    SearchExit();
  } else {
    SearchEnter();
    for (TDataRepeaterApplet* tile : Applets_)
      tile->setVisible(AppletNameMatches(tile->Name(), text));
  }
  ui_->VertScrollBoxApplets->verticalScrollBar()->setValue(0);
  ui_->FlowLayoutApplets->update();
}

void TZRNewHome::TimerSearchTimer() {
  if (ui_->EditSearch->text().isEmpty()) SearchExit();
}

// A forced sign-out skips the question, as the condition stops at its first part. Answering no
// leaves the lambda before the page is asked for.
void TZRNewHome::CornerButton3Click() {
  Swallowed([this] {
    if (!Login().ForceDisconnect &&
        !windows::DialogProvider()->SelectAction(
            QStringLiteral("Do you really want to disconnect from the zandorel?"),
            QStringLiteral("Confirmation"), -1))
      return;
    if (TUserConnectedPage* page =
            context_.ConnectedUserPage ? context_.ConnectedUserPage() : nullptr)
      page->PrepareDisconnect(false);
  });
}

// The search box widens when it gets the focus, takes it when the mouse
// enters it, and a click among the tiles closes it.
bool TZRNewHome::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->EditSearch) {
    if (event->type() == QEvent::FocusIn) SearchEnter();
    // Taking the focus produces a FocusIn event, which comes back through this filter and widens
    // the box.
    if (event->type() == QEvent::Enter) ui_->EditSearch->setFocus();
  } else if (watched == ui_->FlowLayoutApplets && event->type() == QEvent::MouseButtonPress) {
    SearchExit(true);
  }
  // The event is passed on, so the box and the panel still handle it themselves.
  return QWidget::eventFilter(watched, event);
}

// The password window is hidden before this one finishes showing, whichever call showed it.
void TZRNewHome::showEvent(QShowEvent* event) {
  if (QWidget* password = context_.PasswordWindow ? context_.PasswordWindow() : nullptr)
    password->hide();
  QWidget::showEvent(event);
}

// Runs for every way of closing, including CloseHome and the sign-out's loop, so the user is
// brought back to the QR sign-in window each time.
void TZRNewHome::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (signin::IQrSignInWindow* qr = context_.QrWindow ? context_.QrWindow() : nullptr)
    qr->ShowSignInWindow();
}

}  // namespace zr::core::home
