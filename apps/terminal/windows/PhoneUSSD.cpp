// The terminal window: its creation, showing and closing, and the proxy
// exchange with its reply on the Native or the Graphic tab.
#include "apps/terminal/windows/PhoneUSSD.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <utility>

#include "apps/common/windows/PagerBinding.h"
#include "apps/neighbours/windows/ActivityFeedStandIn.h"
#include "apps/terminal/windows/UssdRows.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/LayoutTabOrder.h"
#include "core/windows/OnClick.h"
#include "core/windows/StripWheel.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/http/HttpClient.h"
#include "ui_PhoneUSSD.h"

namespace zr::apps::terminal {

using core::windows::OnClick;
namespace {

constexpr int kNativeTab = 0;
constexpr int kInputsHeight = 75;
constexpr int kMessageFontSize = 24;

void ShowMessage(const QString& text, const QString& header) {
  core::windows::DialogProvider()->ShowMessage(text, header, kMessageFontSize, 0, -1);
}

}  // namespace

// The order of the steps matters: setupUi makes the controls that FormCreate changes, and
// FormCreate makes the pager and the screen cover before any signal is connected that could need
// them. The proxy, the search and the banners each get an HTTP client of their own.
TPhoneUSSD::TPhoneUSSD(TTerminalOptions options, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TPhoneUSSD>()),
      options_(std::move(options)),
      proxyClient_(std::make_shared<http::HttpClient>()),
      searchClient_(std::make_shared<http::HttpClient>()),
      adsClient_(std::make_shared<http::HttpClient>()) {
  ui_->setupUi(this);
  // Only what the caller left out is filled in. The feed has a second fallback, so after these
  // lines options_.Feed is set even when no activity feed is registered.
  if (!options_.Pictures) options_.Pictures = core::home::ImageServicePictures();
  if (!options_.Feed) options_.Feed = neighbours::ActivityFeed();
  if (!options_.Feed) options_.Feed = std::make_shared<neighbours::TActivityFeedStandIn>();
  FormCreate();
  ConnectControls();
  ConnectSideControls();
}

// The releases run in the destructor's body, while the controls and the other members still exist.
TPhoneUSSD::~TPhoneUSSD() {
  ActionRelease();
  ActionReleaseNavigate();
  DataRepeaterSearchItemList_.clear();
}

QLineEdit* TPhoneUSSD::EditStartCode() const {
  return ui_->EditStartCode;
}

// Asks isHidden() rather than isVisible(): the panel counts as shown even while its tab or the
// window is out of sight, so an exchange still under way keeps the window busy.
bool TPhoneUSSD::Busy() const {
  return !ui_->LayoutLoading->isHidden();
}

// The cover is white with an alpha of 230 out of 255, about 0.9, which leaves roughly 0.1 of the
// rows showing through.
double TPhoneUSSD::ScreenOpacity() const {
  return screenCover_->isHidden() ? 1 : 0.1;
}

// The cover is not in a layout, so it takes the box's present size at each call, and it is raised
// because rows made after it would lie above it.
void TPhoneUSSD::DimScreen(bool dim) {
  screenCover_->setGeometry(ui_->VertScrollBoxGUI->rect());
  screenCover_->setVisible(dim);
  if (dim) screenCover_->raise();
}

void TPhoneUSSD::FormCreate() {
  core::windows::PrepareDialogWindow(this);
  setFixedSize(370, 550);
  // In a dialog, Enter also clicks an auto-default button. Turning this off leaves Enter in the
  // start code field to its returnPressed signal alone.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  // A cover rather than an opacity effect: the rows carry effects of their
  // own, and Qt cannot paint nested effects.
  screenCover_ = new QWidget(ui_->VertScrollBoxGUI);
  screenCover_->setObjectName(QStringLiteral("ScreenCover"));
  screenCover_->setAttribute(Qt::WA_StyledBackground);
  screenCover_->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 230);"));
  screenCover_->hide();
  core::windows::RouteStripWheel(ui_->LayoutNavigate);
  // The screen's rows come long after the form: Tab reads the window as
  // laid out, not in the order its controls were made.
  core::windows::TabFollowsLayout(this);
  pager_ = new TPagerBinding(
      ui_->ListBoxBlocks, [this](int block) { SearchAction(block); }, this);
  ui_->AniIndicatorAds->setEnabled(false);
  ui_->ScreenContent->setStyleSheet(DefaultRowStyle());
  ui_->TextUssdResult->clear();
  ui_->TabControlUssd->setCurrentIndex(kNativeTab);
  ui_->RectangleInputs->setFixedHeight(kInputsHeight);
  TimerAds_.setInterval(options_.BannerFirstMs);
  TimerAdsIn_.setInterval(options_.BannerStepMs);
  TimerAdsIn_.setSingleShot(true);
  connect(&TimerAds_, &QTimer::timeout, this, [this] {
    if (!isVisible()) return;
    // Stopped and started again around Ads(), so the next wait counts from its return and not from
    // this tick. While the window is hidden the tick does nothing and the timer runs on.
    TimerAds_.stop();
    Ads();
    TimerAds_.start();
  });
  connect(&TimerAdsIn_, &QTimer::timeout, this, &TPhoneUSSD::AdsStep);
  TimerAds_.start();
  CentreOverlays();
}

// Back, next and previous are ordinary replies with the codes "00", "01" and "02", so they take
// the same path through Send as a typed answer.
void TPhoneUSSD::ConnectControls() {
  connect(ui_->BStart, &QPushButton::clicked, this, &TPhoneUSSD::StartClick);
  connect(ui_->EditStartCode, &QLineEdit::returnPressed, this, &TPhoneUSSD::StartClick);
  connect(ui_->BSend, &QPushButton::clicked, this, &TPhoneUSSD::SendClick);
  connect(ui_->BBack, &QPushButton::clicked, this,
          [this] { NavigationClick(QStringLiteral("00"), QStringLiteral("Returning...")); });
  connect(ui_->BRight, &QPushButton::clicked, this,
          [this] { NavigationClick(QStringLiteral("01"), QStringLiteral("Next Page...")); });
  connect(ui_->BLeft, &QPushButton::clicked, this,
          [this] { NavigationClick(QStringLiteral("02"), QStringLiteral("Previous Page...")); });
  connect(ui_->BGoto, &QPushButton::clicked, this, [this] {
    // Out of sight behind the graphic tab counts as closed.
    if (ui_->LayoutStart->isVisible())
      ui_->LayoutStart->hide();
    else
      ShowStart();
  });
  connect(ui_->BInputSend, &QPushButton::clicked, this, &TPhoneUSSD::SubmitInputs);
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::close);
  connect(ui_->BMsgClose, &QPushButton::clicked, ui_->RectangleMsg, &QWidget::hide);
  connect(ui_->CheckBoxAlignLeft, &QCheckBox::toggled, this, [this](bool left) {
    ui_->TextUssdResult->setAlignment((left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop);
  });
  OnClick(ui_->RectangleImageProfile, [this] {
    const QString link = ActiveSessionParameters.UserImageLink;
    // Send takes the string of a start from this field, so the link has to be put here first. As
    // the argument of Send it is only the hint on the loading panel.
    ui_->EditStartCode->setText(link);
    Send(link, kOpStart, 0);
  });
  ui_->EditUssdString->installEventFilter(this);
  // The tab page can change size without the dialog doing so, and the panels are centred within
  // their parents, so its resize is watched as well as the window's.
  ui_->TabItemNative->installEventFilter(this);
}

bool TPhoneUSSD::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->TabItemNative && event->type() == QEvent::Resize) CentreOverlays();
  if (watched == ui_->EditUssdString && event->type() == QEvent::KeyPress &&
      UssdStringKey(static_cast<QKeyEvent*>(event)->key()))
    return true;
  return QDialog::eventFilter(watched, event);
}

// Returns true when the key was used. Left and Right turn pages only while the field is empty;
// with text in it they go on to move the cursor.
bool TPhoneUSSD::UssdStringKey(int key) {
  const bool empty = ui_->EditUssdString->text().isEmpty();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ui_->BSend->click();
      return true;
    // Escape goes back one step and is used up here. Passed on, it would reach QDialog, which
    // closes the window on Escape.
    case Qt::Key_Escape:
      ui_->BBack->click();
      return true;
    case Qt::Key_Left:
      if (!empty) return false;
      ui_->BLeft->click();
      return true;
    case Qt::Key_Right:
      if (!empty) return false;
      ui_->BRight->click();
      return true;
    default:
      return false;
  }
}

void TPhoneUSSD::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Done on the first show only, so a place the user moved the window to is kept. On a free area
  // of 1920 by 1040 at the origin, the 370 by 550 window goes to 775, 245.
  if (!centred_) {
    centred_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
  }
  // A spontaneous show comes from the window system, for example after minimising, and must not
  // reset the session that is running.
  if (!event->spontaneous()) FormShow();
}

void TPhoneUSSD::closeEvent(QCloseEvent* event) {
  // A start code that was set but not used is dropped, so the next show doesn't dial it.
  USSDInit.clear();
  QDialog::closeEvent(event);
}

void TPhoneUSSD::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  CentreOverlays();
}

// Sizes each panel to its contents before placing it, so it has to run again whenever a text in
// one changes. A panel 220 wide in a parent 370 wide lands at x = 75.
void TPhoneUSSD::CentreOverlays() {
  const std::initializer_list<QWidget*> panels{ui_->LayoutStart, ui_->LayoutLoading,
                                               ui_->RectangleShare, ui_->RectangleRate,
                                               ui_->RectangleMsg};
  for (QWidget* panel : panels) {
    panel->adjustSize();
    const QSize area = panel->parentWidget()->size();
    panel->move((area.width() - panel->width()) / 2, (area.height() - panel->height()) / 2);
  }
}

// The start panel lies on the native tab, so that tab has to come to the front for the panel to be
// seen.
void TPhoneUSSD::ShowStart() {
  ui_->TabControlUssd->setCurrentIndex(kNativeTab);
  ui_->LayoutStart->show();
  ui_->LayoutStart->raise();
}

// Brings the window back to an unstarted state at each show. If USSDInit holds a code it is then
// dialled at once; otherwise the start panel waits for input and the session's user stays 0.
void TPhoneUSSD::FormShow() {
  try {
    USSDSession_.clear();
    ui_->TextUssdResult->clear();
    ui_->PanelFooter->hide();
    ShowStart();
    CentreOverlays();
    ActiveSessionParameters.AccountID = core::Login().Identity.Get().AccountID;
    ActiveSessionParameters.UserID = 0;
    ActionRelease();
    ActionReleaseNavigate();
    if (USSDInit.isEmpty()) return;
    // The code moves to the start field, where Send reads it, before USSDInit is cleared; clearing
    // it makes the code count for one show only.
    ui_->EditStartCode->setText(USSDInit);
    USSDInit.clear();
    ActiveSessionParameters.UserID = core::Login().Identity.Get().UserID;
    Send(QStringLiteral("Sending..."), kOpStart, 0);
  } catch (...) {
  }
}

void TPhoneUSSD::StartClick() {
  // The panel drops 24 pixels back to where it was. The animation is the panel's child and deletes
  // itself when it stops, so nothing else has to hold it.
  auto* drop = new QPropertyAnimation(ui_->LayoutStart, "pos", ui_->LayoutStart);
  const QPoint at = ui_->LayoutStart->pos();
  drop->setStartValue(at - QPoint(0, 24));
  drop->setEndValue(at);
  drop->setDuration(400);
  drop->setEasingCurve(QEasingCurve::OutElastic);
  drop->start(QAbstractAnimation::DeleteWhenStopped);
  Send(QStringLiteral("Initialising..."), kOpStart, 0);
}

void TPhoneUSSD::SendClick() {
  if (!ui_->EditUssdString->text().isEmpty()) Send(QStringLiteral("Sending..."), kOpReply, 0);
}

void TPhoneUSSD::NavigationClick(const QString& code, const QString& hint) {
  // The code travels through the answer field because Send reads a reply from there; whatever was
  // typed in it is replaced.
  ui_->EditUssdString->setText(code);
  Send(hint, kOpReply, 0);
}

void TPhoneUSSD::ReplyWith(const QString& code, const QString& hint) {
  ui_->EditUssdString->setText(code);
  Send(hint, kOpReply, 0);
}

void TPhoneUSSD::StartWith(const QString& code, const QString& hint, qint64 searchID) {
  ui_->EditStartCode->setText(code);
  Send(hint, kOpStart, searchID);
}

// Showing the loading panel is also what makes Busy() true, so from here until HideBusy a further
// Send returns at once.
void TPhoneUSSD::ShowBusy(const QString& hint) {
  DimScreen(true);
  ui_->TextOperationHint->setText(hint);
  // A fixed 204 pixels keeps a long hint from widening the panel; it is set before CentreOverlays
  // measures the panel.
  ui_->TextOperationHint->setFixedWidth(220 - 16);
  ui_->LayoutLoading->show();
  ui_->LayoutLoading->raise();
  ui_->AniIndicatorLoading->show();
  CentreOverlays();
}

void TPhoneUSSD::HideBusy() {
  ui_->LayoutLoading->hide();
  DimScreen(false);
  // Text typed while busy is searched now, from its first page.
  if (std::exchange(searchAgain_, false))
    QTimer::singleShot(0, this, [this] { pager_->FirstLoad(); });
}

// Runs one exchange: checks the address, locks the window, takes the string from the start or the
// answer field, and posts the body in a pool task whose result goes to ProxyReplied. OperationHint
// is only shown, while SearchID goes into the body.
void TPhoneUSSD::Send(const QString& OperationHint, int UssdOpType, qint64 SearchID) {
  if (Busy()) return;
  core::TLogin& session = core::Login();
  // The address is settled before anything on screen changes, so a refusal leaves the window, the
  // typed text and the session as they were.
  const std::optional<QByteArray> url = ProxyUrl(session.ActiveHost(), session.ActiveHostSSL());
  if (!url) {
    ShowMessage(QString::fromLatin1(kSecureConnectionRequired), QStringLiteral("Alert"));
    return;
  }
  ShowBusy(OperationHint);
  ui_->RectangleInputs->hide();
  // The string must be read before the next line empties the answer field.
  ussdString_ = UssdOpType == kOpStart ? ui_->EditStartCode->text() : ui_->EditUssdString->text();
  ui_->EditUssdString->clear();
  ui_->TextUssdResult->clear();
  ui_->RectangleMsg->hide();
  TProxyCall call;
  if (UssdOpType == kOpStart) {
    // A start opens a new session ID and later replies reuse it. TerminalInstance_ takes the ID of
    // the first start and keeps it through later ones.
    USSDSession_ = QStringLiteral("1_") + session.CreateGuid();
    call.SessionsInitCount = ++session.Terminal_Sessions_Init_Count;
    if (TerminalInstance_.isEmpty()) TerminalInstance_ = USSDSession_;
  }
  call.UssdString = ussdString_;
  call.OpType = UssdOpType;
  call.GuiUssd = ui_->TabControlUssd->currentIndex();
  call.SessionID = USSDSession_;
  call.SearchID = SearchID;
  call.Notifications = Notifications;
  call.TerminalInstance = TerminalInstance_;
  // Without a primary screen both sizes stay 0.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    call.ScreenWidth = screen->size().width();
    call.ScreenHeight = screen->size().height();
  }
  const core::TSessionIdentity id = session.Identity.Get();
  const QByteArray body =
      JoinProxyItems(ProxyItems({id.AccountIDInit, id.AccountPasswordInit, id.UserID}, call));
  // The task holds a shared pointer to the client and copies of the address and body, so the work
  // in the pool needs nothing from the window.
  core::StartPoolTask(
      this, [client = proxyClient_, url = *url, body] { return PostText(*client, url, body); },
      [UssdOpType](TPhoneUSSD& window, TTextReply reply) {
        window.ProxyReplied(UssdOpType, reply);
      });
}

// Puts a given text through the same path as an answer from the proxy, without any request.
void TPhoneUSSD::ShowReply(int UssdOpType, const QString& replyText) {
  ProxyReplied(UssdOpType, {true, replyText});
}

void TPhoneUSSD::ProxyReplied(int opType, const TTextReply& reply) {
  ui_->EditUssdString->clear();
  // The rows are uncovered before they are built, but the loading panel stays up, so Busy() holds
  // until HideBusy and nothing can be sent half way through.
  DimScreen(false);
  if (!reply.Ok) {
    HideBusy();
    return;
  }
  ui_->TextOperationHint->setText(QStringLiteral("Displaying..."));
  const TProxyReply read = ReadProxyReply(reply.Text);
  // A refusal is shown with the whole reply, while the other two kinds use the text that
  // ReadProxyReply took out of it.
  if (read.Kind == TReplyKind::Refusal)
    ShowMessage(reply.Text, QStringLiteral("Server response"));
  else if (read.Kind == TReplyKind::Plain)
    ShowPlain(read.Text, opType);
  else
    RenderGraphic(read.Text, opType);
  HideBusy();
}

void TPhoneUSSD::ShowPlain(const QString& text, int opType) {
  ui_->TextUssdResult->setText(text);
  const bool left = ui_->CheckBoxAlignLeft->isChecked();
  ui_->TextUssdResult->setAlignment((left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop);
  // Only the answer to a start reveals the footer and puts the start panel away; the answer to a
  // reply leaves both as they are.
  if (opType == kOpStart) {
    ui_->PanelFooter->show();
    ui_->LayoutStart->hide();
  }
  // Plain text belongs to the native tab, so a plain answer brings it forward even if the graphic
  // tab was open; the focus then lets the next answer be typed at once.
  ui_->TabControlUssd->setCurrentIndex(kNativeTab);
  ui_->EditUssdString->setFocus();
}

}  // namespace zr::apps::terminal
