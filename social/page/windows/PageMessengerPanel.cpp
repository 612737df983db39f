// The page's messenger panel, chat strip, circle activities and the left
// ads panel's sliding.
#include "social/page/windows/PageMessengerPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/ScrollToFocus.h"
#include "social/page/PageScrollRules.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/MessengerRows.h"
#include "social/page/windows/PageClicks.h"
#include "social/page/windows/PageTimers.h"
#include "ui_AccountSocialForm.h"
#include "ui_MessengerChatRow.h"
#include "ui_MessengerContactRow.h"
#include "ui_MessengerPanel.h"
#include "ui_MessengerPanelContents.h"
#include "ui_PageFooter.h"

namespace zr::social::page {

using core::home::Swallowed;

namespace {

// Runs the messenger side of the social page: contacts, chat groups, the open chats' strip, the
// circle activities and the sliding ads panel. A load takes a busy guard, calls the messenger
// service and reports its end through Report as a page message; the handlers set in RegisterCodes
// then stop the indicator and draw the result. Rows live in the session beside their counts, and
// the row getters go by those counts. Contacts come first, then their presence, which sets marks,
// alerts and order. The form must be laid out before the panel is constructed.
constexpr int kFirstRunDone = -1;
// The least width of the panel when slid in; wider rows make it grow in FitPanelWidth.
constexpr int kPanelWidth = 200;
// A presence request that finds the contacts busy is dropped twice and goes through on the third
// call: the count goes 1, 2, then back to 0.
constexpr int kUsersStatusWaits = 3;
constexpr int kChatGroupType = 1;
// Tells StatusSaved which of the two saves has ended, the messenger's switch or the online status;
// it travels in VarInt2.
constexpr int kStatusSwitch = 1;
constexpr int kOnlineStatus = 2;
// The index in these three arrays is the status value itself, so they must keep the same order:
// status 2 is "MenuItemBusy", "Busy" and the red dot.
const char* const kStatusNames[] = {"MenuItemOnline", "MenuItemInvisible", "MenuItemBusy",
                                    "MenuItemAbsent"};
const char* const kStatusTexts[] = {"Online", "Invisible", "Busy", "Absent"};
const QColor kStatusColours[] = {QColor(0x31, 0xa2, 0x4c), QColor(0x99, 0x99, 0x99),
                                 QColor(0xd9, 0x30, 0x25), QColor(0xf2, 0xa6, 0x00)};
// The connection media by their identifier.
const char* const kConnectionMedia[] = {"", "PC App", "PC Web", "Mob App", "Mob Web", "Mob Ussd"};

QPixmap StatusDot(const QColor& colour) {
  QPixmap dot(12, 12);
  // A new pixmap holds undefined pixels, so it is cleared before the dot is drawn.
  dot.fill(Qt::transparent);
  QPainter painter(&dot);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colour);
  painter.setPen(Qt::NoPen);
  // A circle of 10 in a pixmap of 12 leaves one pixel on each side for the smoothed edge.
  painter.drawEllipse(1, 1, 10, 10);
  return dot;
}

// Undoes what a load did when it began: the busy guard is ended so that the next TryBegin can
// succeed, and the indicator is disabled and hidden. The success and failure handlers of the list
// loads both come through here.
void StopIndicator(TAccountSocialForm& form, QWidget* indicator) {
  form.Busy(indicator).EndAll();
  indicator->setEnabled(false);
  indicator->hide();
}

// Flips the panel between two looks, one step per call. From rest, "ZRPanelStyle9" without a
// sheet, the first call gives "ZRPanelStyle8" with the orange fill and the second brings the rest
// look back.
void Blink(QWidget* panel) {
  const bool lit = panel->property("styleName") != QStringLiteral("ZRPanelStyle9");
  panel->setProperty("styleName", lit ? "ZRPanelStyle9" : "ZRPanelStyle8");
  panel->setStyleSheet(lit ? QString() : QStringLiteral("background-color: #f9d9a8;"));
}

// Collects the rows in use, which are the first `count` of the list. With five rows and a count of
// 3 it gives three; with a count of 0 it gives none although the rows still exist. A count beyond
// the list is cut to its size, and null rows or rows of another type are left out.
template <typename Row>
std::vector<Row*> RowsOf(const TRows& rows, int count) {
  std::vector<Row*> out;
  for (int i = 0; i < count && i < int(rows.size()); ++i)
    if (auto* row = dynamic_cast<Row*>(rows[std::size_t(i)].get())) out.push_back(row);
  return out;
}

}  // namespace

TPageMessengerPanel::TPageMessengerPanel(TAccountSocialForm& form)
    : QObject(&form),
      form_(form),
      panel_(std::make_unique<Ui::MessengerPanel>()),
      contents_(std::make_unique<Ui::MessengerPanelContents>()),
      footer_(std::make_unique<Ui::PageFooter>()) {
  // The order matters: the status menu sets a picture on the panel built first, and the signals
  // are connected to controls of both.
  BuildControls();
  BuildStatusMenu();
  ConnectControls();
  RegisterReleaseSteps();
}

TPageMessengerPanel::~TPageMessengerPanel() = default;

void TPageMessengerPanel::BuildControls() {
  Ui::AccountSocialForm& main = form_.Form();
  main.TextMessengerTitle->hide();
  auto* panel = new QWidget(main.PanelMessengerTchatContacts);
  panel_->setupUi(panel);
  // The cast is not checked at run time, so the layout in the .ui form must stay a box layout; the
  // same goes for the row layouts below.
  static_cast<QBoxLayout*>(main.PanelMessengerTchatContacts->layout())->insertWidget(0, panel, 1);
  auto* contents = new QWidget(panel_->VertScrollBoxRight);
  contents_->setupUi(contents);
  // The scroll area takes ownership of the contents widget.
  panel_->VertScrollBoxRight->setWidget(contents);
  // Rows and busy labels change the contents' width: the panel follows.
  contents->installEventFilter(this);
  contactRows_ = static_cast<QVBoxLayout*>(contents_->ScrollBoxMessengerCircle->layout());
  chatGroupRows_ = static_cast<QVBoxLayout*>(contents_->VertScrollBoxMessengerChatGroups->layout());
  auto* footer = new QWidget(main.PanelMessengerMainSupport);
  footer_->setupUi(footer);
  footer->layout()->setContentsMargins(0, 0, 0, 0);
  // The footer may shrink but takes no more height than its hint, which leaves the rest to the
  // widgets above it.
  footer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  main.PanelMessengerMainSupport->layout()->addWidget(footer);
  chatSlots_ = static_cast<QHBoxLayout*>(footer_->ScrollBoxActiveTchats->layout());
  footer_->CircleAlertNotifR0->hide();
  // The circle activities rest on the footer's bottom edge, open or closed.
  footer->layout()->setAlignment(footer_->PanelCircleActivities, Qt::AlignBottom);
  // Applied by hand once, because the toggled signal is connected later and would not fire for the
  // state the form starts with.
  CircleActivitiesExpanded(footer_->ExpanderCircleActivity->isChecked());
  panel_->ImageOnlineStatus->setProperty("Tag", core::Login().Identity.Get().MessengerOnlineStatus);
  // The action also holds state: its text tells ContactsLoaded whether contacts were drawn, and
  // its Tag is reset by ContactsToReload.
  loadContacts_ = new QAction(QStringLiteral("Load"), &form_);
  loadContacts_->setObjectName(QStringLiteral("ActionLoadMessengerContacts"));
  loadContacts_->setProperty("Tag", 0);
  connect(loadContacts_, &QAction::triggered, this,
          [this] { Swallowed([this] { LoadMessengerContacts(); }); });
}

void TPageMessengerPanel::BuildStatusMenu() {
  statusMenu_ = new QMenu(&form_);
  statusMenu_->setObjectName(QStringLiteral("PopupMenuOnlineStatus"));
  for (int status = 0; status < 4; ++status) {
    QAction* item = statusMenu_->addAction(QIcon(StatusDot(kStatusColours[status])),
                                           QString::fromLatin1(kStatusTexts[status]));
    item->setObjectName(QString::fromLatin1(kStatusNames[status]));
    connect(item, &QAction::triggered, this, [this, status] {
      // The new mark shows at once, before the service answers; StatusFailed puts the former one
      // back.
      Swallowed([this, status] {
        panel_->ImageOnlineStatus->setPixmap(StatusMark(status));
        panel_->ImageOnlineStatus->setProperty("Tag", status);
        UpdateMessengerOnlineStatus(status);
      });
    });
  }
  // StatusMark takes its picture from the menu's actions, so this must follow the loop that makes
  // them.
  panel_->ImageOnlineStatus->setPixmap(
      StatusMark(core::Login().Identity.Get().MessengerOnlineStatus));
}

void TPageMessengerPanel::ConnectControls() {
  // Wraps a handler without arguments in the page's guard. It is captured by value because the
  // signal comes long after this method has returned.
  const auto guarded = [](auto handler) { return [handler] { Swallowed(handler); }; };
  OnPageClick(panel_->TextShowChat, [this] { TextShowChatClick(); });
  panel_->TextShowChat->installEventFilter(this);
  OnPageClickBeside(panel_->ImageOnlineStatusPicker, panel_->ImageOnlineStatus,
                    [this] { StatusMenu(); });
  // clicked, unlike toggled, is not sent by setChecked, so StatusFailed can flip the box back
  // without starting another save.
  connect(panel_->CheckBoxMessengerStatus, &QCheckBox::clicked, this,
          [this](bool on) { Swallowed([this, on] { SaveMessengerStatus(on); }); });
  connect(contents_->EditSearchMessengerContact, &QLineEdit::textChanged, this,
          [this](const QString& text) { Swallowed([&] { SearchContacts(text); }); });
  connect(contents_->CheckBoxMessengerOnlineOnly, &QCheckBox::toggled, this,
          guarded([this] { OnlineOnlyChanged(); }));
  connect(contents_->BReloadMessengerContacts, &QPushButton::clicked, this,
          guarded([this] { ReloadClick(); }));
  OnPageClick(contents_->TextNewChatGroup, [this] { NewChatGroupClick(); });
  BuildAdsLeftTab();
  // These four only show or hide their body, so the signal drives setVisible directly; the phone's
  // expander has more to do and goes through ExpandPhone.
  for (auto [expander, body] : {std::pair{contents_->ExpanderChatP2P, contents_->PanelSingleChats},
                                std::pair{contents_->ExpanderChatGroup, contents_->PanelChatGroups},
                                std::pair{contents_->ExpanderLinks, contents_->PanelLinks},
                                std::pair{contents_->ExpanderServices, contents_->PanelServices}})
    connect(expander, &QToolButton::toggled, body, &QWidget::setVisible);
  connect(contents_->ExpanderPhone, &QToolButton::toggled, this,
          [this](bool on) { Swallowed([this, on] { ExpandPhone(on); }); });
  OnPageClick(contents_->Text20, [] {
    if (const auto& apps = core::neighbours::Neighbours().Apps) apps->ShowPhoneUSSD(QString());
  });
  connect(footer_->BSizeTchat, &QPushButton::clicked, this, guarded([this] { SizeTchatClick(); }));
  connect(footer_->BCloseTchat, &QPushButton::clicked, this,
          guarded([this] { CloseTchatClick(); }));
  connect(footer_->ExpanderCircleActivity, &QCheckBox::toggled, this,
          [this](bool on) { Swallowed([this, on] { CircleActivitiesExpanded(on); }); });
  connect(footer_->BMoreCircleNotifs, &QPushButton::clicked, this, guarded([] {
            if (const auto& centre = PageNeighbours().Notifications) centre->MoreCircleAlerts();
          }));
  connect(footer_->ScrollBoxDetailSocialCircle->verticalScrollBar(), &QScrollBar::valueChanged,
          this, [this] {
            form_.Timers().SideListScrolled(TSideList::SocialCircle,
                                            footer_->ScrollBoxDetailSocialCircle);
          });
}

void TPageMessengerPanel::RegisterReleaseSteps() {
  form_.SetReleaseStep(TReleaseStep::ChatSlotsHidden, [this] {
    // The slots are hidden before the count is zeroed, since ChatSlots would find none afterwards.
    // The rows stay in the session until OpenChat drops them.
    for (TMessengerChatRow* slot : ChatSlots()) slot->Hide();
    loadContacts_->setProperty("Tag", -1);
    form_.Session().ContactsTchatCount = 0;
  });
  // Zero makes the next LoadMessengerContacts go through its first-run part again.
  form_.SetReleaseStep(TReleaseStep::ChatGroupsHidden, [this] { chatGroupsTag_ = 0; });
  form_.SetReleaseStep(TReleaseStep::ChatGroupsTop,
                       [this] { core::windows::ScrollToTop(panel_->VertScrollBoxRight); });
}

QPixmap TPageMessengerPanel::StatusMark(int status) const {
  // An unknown status gives an empty picture, and the check keeps the index within the four names.
  if (status < 0 || status > 3) return {};
  const QAction* item = statusMenu_->findChild<QAction*>(QString::fromLatin1(kStatusNames[status]));
  return item ? item->icon().pixmap(12, 12) : QPixmap();
}

// Loads.

void TPageMessengerPanel::Report(int code, int VarInt2, bool ok, const QString& failedStr2) {
  // A success is sent under its own code. A failure is sent under the common failure code with the
  // load's code as text, which is the key the OnFailure handlers in RegisterCodes use;
  // `failedStr2` tells apart two saves that share one code.
  if (ok)
    form_.ActionMessage(&form_, code, VarInt2, QStringLiteral("OK"), QString(), nullptr);
  else
    form_.ActionMessage(&form_, kCodeFailure, kResultFailure, QString::number(code), failedStr2,
                        nullptr);
}

// Starts the contacts load and, on the first run or after the chat groups were released, the chat
// groups, suggestions, links and ads timer too.
void TPageMessengerPanel::LoadMessengerContacts() {
  const TPageNeighbours& n = PageNeighbours();
  if (chatGroupsTag_ == 0) {
    // Set before the loads start, so that a further call does not run this part again.
    chatGroupsTag_ = kFirstRunDone;
    MessengerChatsGroups();
    if (n.Suggestions) {
      n.Suggestions->LoadGroupsSugestions();
      n.Suggestions->LoadPagesSugestions();
      n.Suggestions->LoadAccountsLinks();
    }
    form_.Timers().MultiAds.SetEnabled(true);
  }
  // The messenger is tested first, so without one the guard is not taken and no indicator is left
  // running.
  if (!n.Messenger || !form_.Busy(contents_->ImageLoadingMessengerContacts).TryBegin()) return;
  contents_->ImageLoadingMessengerContacts->setEnabled(true);
  // The answer may come after the panel is gone; the QPointer is null by then and the answer is
  // dropped.
  QPointer<TPageMessengerPanel> self(this);
  n.Messenger->LoadMessengerContacts([self](bool ok) {
    if (self) self->Report(kCodeMessengerContacts, 0, ok);
  });
}

void TPageMessengerPanel::MessengerChatsGroups() {
  TZRSession& session = form_.Session();
  // The old rows go before the guard is asked, so the list is empty while a load runs, and
  // DisPlayGroupsChatMessenger has only to add.
  for (auto& row : session.DataRepeaterGroupsChat) FreeRow(row, true);
  session.DataRepeaterGroupsChat.clear();
  session.GroupsCountChat = 0;
  const auto& messenger = PageNeighbours().Messenger;
  if (!messenger || !form_.Busy(contents_->ImageLoadingMessengerGroupChatContacts).TryBegin())
    return;
  QPointer<TPageMessengerPanel> self(this);
  messenger->MessengerChatsGroups([self](bool ok) {
    if (self) self->Report(kCodeChatGroups, 0, ok);
  });
}

// Asks the presence of the contacts and groups on screen; the answer arrives in PresenceLoaded.
void TPageMessengerPanel::ActionMessengerUsersStatus() {
  // StatusSaved disables this list when the messenger is switched off, which stops the presence
  // requests as well.
  if (!contents_->ScrollBoxMessengerCircle->isEnabled()) return;
  QCheckBox* status = panel_->CheckBoxMessengerStatus;
  if (form_.Busy(contents_->ImageLoadingMessengerContacts).Busy()) {
    const int waits = status->property("Tag").toInt() + 1;
    // The third busy call stores 0 and goes on, so a load that does not end cannot hold the
    // presence back for good. From 0, the calls store 1, 2 and 0.
    status->setProperty("Tag", waits < kUsersStatusWaits ? waits : 0);
    if (waits < kUsersStatusWaits) return;
  }
  // With no contacts there is no presence to ask, so the contacts are loaded first and their
  // handler comes back here if it finds some.
  if (form_.Session().ContactsMessengerCount == 0) {
    LoadMessengerContacts();
    return;
  }
  const auto& messenger = PageNeighbours().Messenger;
  if (!messenger) return;
  // The result is not looked at, because after the waits the guard may still be held and the
  // request goes out all the same.
  form_.Busy(contents_->ImageLoadingMessengerContacts).TryBegin();
  std::vector<TMessengerContact*> contacts;
  for (TMessengerContactRow* row : ContactRows()) contacts.push_back(&row->Record);
  std::vector<TMessengerChatGroup*> groups;
  for (TMessengerChatRow* row : ChatGroupRows()) groups.push_back(&row->Group);
  QPointer<TPageMessengerPanel> self(this);
  messenger->MessengerUsersStatus(std::move(contacts), std::move(groups), [self](bool ok) {
    if (self) self->Report(kCodePresence, 0, ok);
  });
}

void TPageMessengerPanel::SaveMessengerStatus(bool on) {
  const auto& messenger = PageNeighbours().Messenger;
  if (!messenger) return;
  // The box gives way to the indicator, so it cannot be clicked again during the save; StatusSaved
  // and StatusFailed bring it back.
  panel_->CheckBoxMessengerStatus->hide();
  panel_->AniIndicatorMessengerStatus->show();
  QPointer<TPageMessengerPanel> self(this);
  messenger->SaveMessengerStatus(on, [self](bool ok) {
    if (self) self->Report(kCodeMessengerStatus, kStatusSwitch, ok, QStringLiteral("1"));
  });
}

void TPageMessengerPanel::UpdateMessengerOnlineStatus(int status) {
  const auto& messenger = PageNeighbours().Messenger;
  if (!messenger) return;
  // As with the switch, the picker stays hidden until the answer, whichever way it goes.
  panel_->ImageOnlineStatusPicker->hide();
  panel_->AniIndicatorMessengerStatus->show();
  QPointer<TPageMessengerPanel> self(this);
  messenger->UpdateMessengerOnlineStatus(status, [self](bool ok) {
    if (self) self->Report(kCodeMessengerStatus, kOnlineStatus, ok, QStringLiteral("2"));
  });
}

void TPageMessengerPanel::ContactsToReload() {
  // Back to the value the action starts with; the chat slots' release step leaves -1 here.
  loadContacts_->setProperty("Tag", 0);
}

bool TPageMessengerPanel::ContactsLoaded() const {
  // DisPlayMessengerContacts sets this text even when the list came back empty, so it means drawn
  // and not that there are contacts.
  return loadContacts_->text() == QStringLiteral("Loaded");
}

// Displays.

std::vector<TMessengerContactRow*> TPageMessengerPanel::ContactRows() const {
  const TZRSession& session = form_.Session();
  return RowsOf<TMessengerContactRow>(session.DataRepeaterMessengerContacts,
                                      session.ContactsMessengerCount);
}

std::vector<TMessengerChatRow*> TPageMessengerPanel::ChatSlots() const {
  const TZRSession& session = form_.Session();
  return RowsOf<TMessengerChatRow>(session.DataRepeaterMessengerTchat, session.ContactsTchatCount);
}

std::vector<TMessengerChatRow*> TPageMessengerPanel::ChatGroupRows() const {
  const TZRSession& session = form_.Session();
  return RowsOf<TMessengerChatRow>(session.DataRepeaterGroupsChat, session.GroupsCountChat);
}

// Replaces all contact rows with the service's present list. Without a messenger the list is empty
// and the count becomes 0.
void TPageMessengerPanel::DisPlayMessengerContacts() {
  TZRSession& session = form_.Session();
  for (auto& row : session.DataRepeaterMessengerContacts) FreeRow(row, true);
  session.DataRepeaterMessengerContacts.clear();
  const auto& messenger = PageNeighbours().Messenger;
  const std::vector<TMessengerContact> contacts =
      messenger ? messenger->MessengerContacts() : std::vector<TMessengerContact>{};
  for (const TMessengerContact& contact : contacts) {
    auto row = std::make_unique<TMessengerContactRow>(contact, contents_->ScrollBoxMessengerCircle);
    TMessengerContactRow* shown = row.get();
    // Rows go in before the layout's last item, which stays at the end.
    contactRows_->insertWidget(contactRows_->count() - 1, shown->Layer());
    // Presence is not known yet, so the row is shown without a status picture or medium until
    // PresenceLoaded draws it again.
    shown->Show(QPixmap(), QString());
    // The raw pointer stays good as long as the click can come: the row deletes its layer when it
    // is destroyed, and the click goes with it.
    OnPageClick(shown->Layer(), [this, shown] { ContactSelect(*shown); });
    session.DataRepeaterMessengerContacts.push_back(std::move(row));
  }
  // Set before OnlineOnlyChanged, which finds the rows through this count.
  session.ContactsMessengerCount = int(contacts.size());
  loadContacts_->setText(QStringLiteral("Loaded"));
  // Comes last, because Show has set each row's visibility from its record alone, without the
  // search text and the online-only box.
  OnlineOnlyChanged();
}

void TPageMessengerPanel::DisPlayGroupsChatMessenger() {
  TZRSession& session = form_.Session();
  const auto& messenger = PageNeighbours().Messenger;
  const std::vector<TMessengerChatGroup> groups =
      messenger ? messenger->MessengerChatGroups() : std::vector<TMessengerChatGroup>{};
  for (const TMessengerChatGroup& group : groups) {
    auto row = std::make_unique<TMessengerChatRow>(group.GroupID, group.GroupName,
                                                   contents_->VertScrollBoxMessengerChatGroups);
    row->Group = group;
    TMessengerChatRow* shown = row.get();
    chatGroupRows_->addWidget(shown->Layer());
    OnPageClick(shown->Layer(), [this, shown] {
      shown->ShowNewMessage(false);
      SlidePanel(false);
      form_.Timers().MsgAlert.SetEnabled(false);
      // A group is passed as the second argument with 0 for the contact; ContactSelect below does
      // the reverse.
      if (const auto& m = PageNeighbours().Messenger) m->ContactSelect(0, shown->ID);
    });
    session.DataRepeaterGroupsChat.push_back(std::move(row));
  }
  // ChatGroupRows gives nothing until this is set.
  session.GroupsCountChat = int(groups.size());
}

void TPageMessengerPanel::ContactSelect(TMessengerContactRow& row) {
  SlidePanel(false);
  // The mark is cleared in the record as well as on the screen, since Show draws it again from the
  // record.
  row.Record.NewMessageShown = false;
  row.Controls().ShapeNewMsg->hide();
  form_.Timers().MsgAlert.SetEnabled(false);
  // The slot is made and the strip raised before the service is told of the choice.
  OpenChat(row.Record.ContactUserID, row.Record.ContactLogin);
  if (const auto& messenger = PageNeighbours().Messenger)
    messenger->ContactSelect(row.Record.ContactUserID, 0);
}

void TPageMessengerPanel::ContactsPositionsUpdate() {
  // Online contacts gather at the top, in their loaded order.
  std::vector<TMessengerContactRow*> rows = ContactRows();
  // The partition is stable, so each half keeps its order: A offline, B online, C offline, D
  // online becomes B, D, A, C.
  std::stable_partition(rows.begin(), rows.end(), [](const TMessengerContactRow* row) {
    return row->Record.ShapeStatusTag == kMarkOnline;
  });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Each row is taken out and put back at its new index. The rows thus fill places 0 to n - 1,
    // ahead of the layout's closing item.
    contactRows_->removeWidget(rows[i]->Layer());
    contactRows_->insertWidget(int(i), rows[i]->Layer());
    rows[i]->Record.OnlinePositionned = true;
  }
}

// Draws the result of a presence request: marks and alerts for contacts, marks for groups, then
// the tab's blinking and the order of the rows.
void TPageMessengerPanel::PresenceLoaded() {
  StopIndicator(form_, contents_->ImageLoadingMessengerContacts);
  const bool onlineOnly = contents_->CheckBoxMessengerOnlineOnly->isChecked();
  bool alert = false;
  const auto& relations = PageNeighbours().Relations;
  for (TMessengerContactRow* row : ContactRows()) {
    TMessengerContact& c = row->Record;
    const TPresenceStep step = ApplyPresence(c, onlineOnly);
    // One new message in the list is enough; later rows cannot take the alert back.
    alert = alert || step.NewMessage;
    const QPixmap mark = StatusMark(c.MessengerOnlineStatus);
    // The range check matches the six names of kConnectionMedia; another identifier shows no text.
    const int medium = c.ConnectionMediaID;
    row->Show(mark, medium >= 0 && medium < 6 ? QString::fromLatin1(kConnectionMedia[medium])
                                              : QString());
    if (step.Toast && relations) {
      core::TZRUserHeader header;
      header.AccountID = c.ContactAccountID;
      header.UserID = c.ContactUserID;
      header.AccountProfileImageID = c.AccountProfileImageID;
      header.UserProfileImageID = c.UserProfileImageID;
      header.AccountHolderName = c.ContactLogin;
      header.ConnectionMediaID = c.ConnectionMediaID;
      // The status picture goes only with a contact who came online; for another change the alert
      // gets an empty one.
      relations->AddConnectionAlert(header, step.Change == TPresenceChange::CameOnline, 0,
                                    step.Change == TPresenceChange::CameOnline ? mark : QPixmap());
    }
  }
  for (TMessengerChatRow* row : ChatGroupRows()) {
    // NewMessages is used up here: it sets the mark, counts for the alert and is cleared. The next
    // pass takes the mark away unless the flag has been set again.
    row->Group.NewMessageShown = row->Group.NewMessages;
    alert = alert || row->Group.NewMessages;
    row->Group.NewMessages = false;
    row->ShowNewMessage(row->Group.NewMessageShown);
  }
  TPageTimer& msgAlert = form_.Timers().MsgAlert;
  if (alert) {
    msgAlert.SetEnabled(true);
    QApplication::beep();
    // The timer must be on by now, because TextShowChatClick reads it to choose the unread
    // messages over sliding the panel. With chats already open, the blinking tab is left for the
    // user to click.
    if (form_.Session().ContactsTchatCount == 0) TextShowChatClick();
  } else if (msgAlert.Enabled()) {
    // The blinking may stop on its orange step, so the rest look is put back by hand.
    msgAlert.SetEnabled(false);
    panel_->PanelMessengerShow->setProperty("styleName", "ZRPanelStyle9");
    panel_->PanelMessengerShow->setStyleSheet(QString());
  }
  // The order depends on the records' status marks, so it follows the loop that applies the
  // presence.
  ContactsPositionsUpdate();
}

void TPageMessengerPanel::StatusSaved(const TPageMessage& m) {
  panel_->AniIndicatorMessengerStatus->hide();
  if (m.VarInt2 == kStatusSwitch) {
    QCheckBox* box = panel_->CheckBoxMessengerStatus;
    box->show();
    // The box has carried the new state since the click, so the text and the list follow it.
    panel_->TextMessengerStatus->setText(box->isChecked() ? QStringLiteral("On")
                                                          : QStringLiteral("Off"));
    // ActionMessengerUsersStatus checks this flag before it asks anything.
    contents_->ScrollBoxMessengerCircle->setEnabled(box->isChecked());
  } else if (m.VarInt2 == kOnlineStatus) {
    panel_->ImageOnlineStatusPicker->show();
  }
}

// Undoes what was shown ahead of the answer. The text "1" or "2" is the one the failed save gave
// to Report.
void TPageMessengerPanel::StatusFailed(const TPageMessage& m) {
  if (m.VarStr2 == QStringLiteral("1")) {
    panel_->AniIndicatorMessengerStatus->hide();
    QCheckBox* box = panel_->CheckBoxMessengerStatus;
    // The click had already flipped the box, so flipping it again restores the former state.
    box->setChecked(!box->isChecked());
    box->show();
  } else if (m.VarStr2 == QStringLiteral("2")) {
    panel_->AniIndicatorMessengerStatus->hide();
    panel_->ImageOnlineStatusPicker->show();
    // The mark and its Tag return to the status held in the login identity.
    const int before = core::Login().Identity.Get().MessengerOnlineStatus;
    panel_->ImageOnlineStatus->setPixmap(StatusMark(before));
    panel_->ImageOnlineStatus->setProperty("Tag", before);
  }
}

// Ties each load's code to its success handler and, as text, to its failure handler. Those of the
// list loads stop the indicator in both cases, or the next load would find the guard still taken.
void TPageMessengerPanel::RegisterCodes() {
  TSocialDispatcher& d = form_.Dispatcher();
  d.OnCode(kCodeMessengerContacts, [this](const TPageMessage&) {
    // Stopped before the presence is asked, which would otherwise count this load as busy and
    // wait.
    StopIndicator(form_, contents_->ImageLoadingMessengerContacts);
    DisPlayMessengerContacts();
    // Without contacts the presence would ask the contacts again at once.
    if (form_.Session().ContactsMessengerCount > 0) ActionMessengerUsersStatus();
  });
  d.OnCode(kCodePresence, [this](const TPageMessage&) { PresenceLoaded(); });
  d.OnCode(kCodeMessengerStatus, [this](const TPageMessage& m) { StatusSaved(m); });
  d.OnCode(kCodeChatGroups, [this](const TPageMessage&) {
    StopIndicator(form_, contents_->ImageLoadingMessengerGroupChatContacts);
    DisPlayGroupsChatMessenger();
  });
  d.OnFailure(QString::number(kCodeMessengerContacts), [this](const TPageMessage&) {
    StopIndicator(form_, contents_->ImageLoadingMessengerContacts);
    if (form_.PreviewOnly) form_.ActionLoadActivitiesList();
  });
  d.OnFailure(QString::number(kCodePresence), [this](const TPageMessage&) {
    StopIndicator(form_, contents_->ImageLoadingMessengerContacts);
  });
  d.OnFailure(QString::number(kCodeMessengerStatus),
              [this](const TPageMessage& m) { StatusFailed(m); });
  d.OnFailure(QString::number(kCodeChatGroups), [this](const TPageMessage&) {
    StopIndicator(form_, contents_->ImageLoadingMessengerGroupChatContacts);
  });
}

// The chat strip.

void TPageMessengerPanel::OpenGroupChat(const panels::TGroupChatSelect& chat) {
  // The chat's UserID names the group: it is the slot's ID, and it goes to the service in the
  // group's place with a contact of 0.
  SlidePanel(false);
  form_.Timers().MsgAlert.SetEnabled(false);
  OpenChat(chat.UserID, chat.ContactName, chat.OpenMode);
  if (const auto& messenger = PageNeighbours().Messenger) messenger->ContactSelect(0, chat.UserID);
}

// Shows the chat's slot in the strip, making one if there is none, and opens the strip on it. An
// ID that already has a slot in use gets no second one.
void TPageMessengerPanel::OpenChat(qint64 ContactUserID, const QString& name, int OpenMode) {
  for (TMessengerChatRow* slot : ChatSlots())
    if (slot->ID == ContactUserID) {
      slot->Layer()->show();
      FlipActiveTchats(true, ContactUserID, OpenMode);
      return;
    }
  TZRSession& session = form_.Session();
  // Drops the slots a release left behind. With three old rows and a count of 0, all three are
  // destroyed, the new row takes index 0 and the count becomes 1.
  session.DataRepeaterMessengerTchat.resize(std::size_t(session.ContactsTchatCount));
  auto row =
      std::make_unique<TMessengerChatRow>(ContactUserID, name, footer_->ScrollBoxActiveTchats);
  chatSlots_->insertWidget(chatSlots_->count() - 1, row->Layer());
  session.DataRepeaterMessengerTchat.push_back(std::move(row));
  // Raised before the strip is opened, because its height and the polling go by this count.
  ++session.ContactsTchatCount;
  FlipActiveTchats(true, ContactUserID, OpenMode);
}

// Opens the strip when `RaiseReduice` is true and reduces it when false. A positive `UserID` also
// starts the call status of that chat, provided it has a slot.
void TPageMessengerPanel::FlipActiveTchats(bool RaiseReduice, qint64 UserID, int OpenMode) {
  QFrame* strip = footer_->PanelMessengerSupport;
  strip->show();
  const int height = ChatStripHeight(RaiseReduice, form_.Session().ContactsTchatCount);
  strip->setFixedHeight(height);
  // SizeTchatClick reads this to know which way to go next.
  strip->setProperty("Tag", RaiseReduice ? 1 : 0);
  if (RaiseReduice) strip->raise();
  const auto& messenger = PageNeighbours().Messenger;
  for (TMessengerChatRow* slot : ChatSlots()) {
    if (!messenger) break;
    // Chats are polled only while the strip is open, and reducing it also takes away their typing
    // signs.
    messenger->SetChatPolling(slot->ID, RaiseReduice);
    if (!RaiseReduice) messenger->HideTyping(slot->ID);
  }
  if (UserID <= 0 || !messenger) return;
  for (TMessengerChatRow* slot : ChatSlots())
    if (slot->ID == UserID) {
      messenger->CallStatusInit(UserID, OpenMode);
      return;
    }
}

void TPageMessengerPanel::SizeTchatClick() {
  // A Tag of 0 opens the strip and 1 reduces it; the user 0 means that no chat's call status is
  // started.
  FlipActiveTchats(footer_->PanelMessengerSupport->property("Tag").toInt() == 0, 0, 0);
}

void TPageMessengerPanel::CloseTchatClick() {
  // The slots are kept, so choosing the same contact again finds its chat in OpenChat; only the
  // polling stops.
  footer_->PanelMessengerSupport->hide();
  if (const auto& messenger = PageNeighbours().Messenger)
    for (TMessengerChatRow* slot : ChatSlots()) messenger->SetChatPolling(slot->ID, false);
}

// Hovering a tab slides its panel in; the messenger's not while unread
// messages blink.
bool TPageMessengerPanel::eventFilter(QObject* watched, QEvent* event) {
  // The contents ask for a new layout when rows or labels change. Slid out, the panel keeps its
  // narrow width and the request is left alone.
  if (event->type() == QEvent::LayoutRequest && watched == panel_->VertScrollBoxRight->widget()) {
    if (slidIn_) FitPanelWidth();
    return QObject::eventFilter(watched, event);
  }
  if (event->type() != QEvent::Enter) return QObject::eventFilter(watched, event);
  if (watched == panel_->TextShowChat)
    Swallowed([this] {
      if (!form_.Timers().MsgAlert.Enabled()) SlidePanel(true);
    });
  if (watched == adsLeftTab_) Swallowed([this] { AdsLeftPeek(); });
  // The events are only watched: they go on to the base class, so the widgets still handle them.
  return QObject::eventFilter(watched, event);
}

// The sliding panels: slid out, only the tab shows at the page's edge.

void TPageMessengerPanel::SlidePanel(bool in) {
  // eventFilter and SlideOutRoom go by this flag, so it changes before the widths do.
  slidIn_ = in;
  panel_->PanelMessengerStatus->setVisible(in);
  panel_->VertScrollBoxRight->setVisible(in);
  QFrame* panel = form_.Form().PanelMessengerTchatContacts;
  // Out, only its tab keeps room (the width fitted for its rows too): the
  // page's column takes the rest.
  if (in)
    FitPanelWidth();
  else
    panel->setFixedWidth(SlidOutWidth());
  panel->update();
}

int TPageMessengerPanel::SlidOutWidth() const {
  // The tab's hint is used and not its present width, so the result is the same whether the panel
  // is in or out.
  return panel_->PanelMessengerShow->sizeHint().width() + AroundRows();
}

// What the panel takes around its rows and its tab: frame and margins.
int TPageMessengerPanel::AroundRows() const {
  const QFrame* panel = form_.Form().PanelMessengerTchatContacts;
  // Adds three layers: the frame, its layout and the inner panel's layout. With 1, 2 and 0 on each
  // side, for example, the result is 3 + 3 = 6.
  const QMargins outer = panel->contentsMargins() + panel->layout()->contentsMargins() +
                         panel_->MessengerPanelLayout->contentsMargins();
  return outer.left() + outer.right();
}

int TPageMessengerPanel::SlideOutRoom() const {
  // The width that sliding the panel out would free. Already out or hidden it frees nothing; 260
  // wide with 30 left for the tab gives 230.
  if (!slidIn_ || !PanelShown()) return 0;
  return std::max(0, form_.Form().PanelMessengerTchatContacts->width() - SlidOutWidth());
}

// Slid in, the panel is wide enough for its widest row and the scroll bar beside it.
void TPageMessengerPanel::FitPanelWidth() {
  QFrame* panel = form_.Form().PanelMessengerTchatContacts;
  QScrollArea* box = panel_->VertScrollBoxRight;
  // The scroll bar's width is counted even when the bar is not shown, so its coming does not cover
  // the rows.
  const int needed = box->widget()->minimumSizeHint().width() +
                     box->verticalScrollBar()->sizeHint().width() + 2 * box->frameWidth() +
                     AroundRows();
  // A need of 180 gives 200, and a need of 240 gives 240.
  const int width = std::max(kPanelWidth, needed);
  // Setting a width can cause another layout request, which leads back here through eventFilter.
  // Returning when nothing changes ends that circle and spares the form a needless notice.
  if (panel->minimumWidth() == width && panel->maximumWidth() == width) return;
  panel->setMaximumWidth(width);
  panel->setMinimumWidth(width);
  form_.MessengerWidthChanged();
}

void TPageMessengerPanel::TextShowChatClick() {
  if (form_.Timers().MsgAlert.Enabled()) {
    for (TMessengerContactRow* row : ContactRows())
      if (row->Controls().ShapeNewMsg->isVisible()) ContactSelect(*row);
    for (TMessengerChatRow* row : ChatGroupRows())
      if (row->Controls().ShapeNewMsg->isVisible() && row->Layer())
        if (const auto& m = PageNeighbours().Messenger) m->ContactSelect(0, row->ID);
    return;
  }
  // Reached only while no message alert runs, so a click on a quiet tab simply toggles the panel.
  SlidePanel(!slidIn_);
}

bool TPageMessengerPanel::PanelShown() const {
  return form_.Form().PanelMessengerTchatContacts->isVisible();
}

// Slid out only when the screen leaves no room beside the page's column.
void TPageMessengerPanel::MessengerHide() {
  if (!PanelShown()) return;
  const QScreen* screen = form_.screen() ? form_.screen() : QGuiApplication::primaryScreen();
  // On a screen of 1366 with a column of 1100 the room is 266 and the panel slides in; on 1280 it
  // is 180 and the panel slides out. Exactly 200 also slides it out. Without a screen the form's
  // own width is used.
  const int room =
      (screen ? screen->geometry().width() : form_.width()) - form_.Form().ScrollBoxForm->width();
  SlidePanel(200 < room);
}

void TPageMessengerPanel::AdsLeftHide() {
  // Nothing is done for a panel already out.
  if (adsLeftSlidIn_) ShowAdsLeft(false);
}

void TPageMessengerPanel::AdsLeftPeek() {
  ShowAdsLeft(true);
}

void TPageMessengerPanel::AdsLeftToggle() {
  // A pointer entering the tab has already slid the panel in through AdsLeftPeek, so the first
  // click after that slides it out.
  ShowAdsLeft(!adsLeftSlidIn_);
}

// The ads panel takes its room from the page's column, as a narrower window
// would: the side columns give way again, the messenger too.
void TPageMessengerPanel::ShowAdsLeft(bool shown) {
  adsLeftSlidIn_ = shown;
  form_.Form().PanelAdsLeft->setVisible(shown);
  // Only opening takes room from the other columns, so closing tells the form nothing.
  if (shown) form_.SideColumnOpened();
}

// The left ads panel's tab stays at the window's edge while the panel is out.
void TPageMessengerPanel::BuildAdsLeftTab() {
  Ui::AccountSocialForm& ui = form_.Form();
  auto* row = qobject_cast<QBoxLayout*>(ui.PanelBody->layout());
  // The tab needs a box layout to stand first in; with another kind of layout it is not made.
  if (!row) return;
  auto* tab = new QLabel(QStringLiteral("A\nd\ns"), ui.PanelBody);
  tab->setObjectName(QStringLiteral("Text10"));
  tab->setAlignment(Qt::AlignCenter);
  tab->setFixedWidth(16);
  tab->setStyleSheet(QStringLiteral("background-color: #3b5998; color: white; font-weight: bold;"));
  // Index 0 puts the tab left of the body's other widgets, and without stretch it keeps its 16
  // pixels.
  row->insertWidget(0, tab, 0, Qt::AlignTop);
  OnPageClick(tab, [this] { AdsLeftToggle(); });
  adsLeftTab_ = tab;
  // Lets eventFilter see the pointer enter the tab and slide the panel in.
  tab->installEventFilter(this);
}

void TPageMessengerPanel::BlinkMessengerTab() {
  Blink(panel_->PanelMessengerShow);
}

// The panel's controls.

void TPageMessengerPanel::SearchContacts(const QString& text) {
  // The hint label shows only while the field is empty.
  contents_->TextContactSearch->setVisible(text.isEmpty());
  if (text.isEmpty()) {
    // An emptied search brings back the rows the online-only box allows, and not simply all of
    // them.
    OnlineOnlyChanged();
    return;
  }
  for (TMessengerContactRow* row : ContactRows())
    row->Layer()->setVisible(ContactMatches(row->Record, text));
  // A typed search also shows matching offline contacts while the online-only box is on; the
  // online ones are moved to the top.
  ContactsPositionsUpdate();
}

void TPageMessengerPanel::OnlineOnlyChanged() {
  const bool onlineOnly = contents_->CheckBoxMessengerOnlineOnly->isChecked();
  const QString search = contents_->EditSearchMessengerContact->text();
  for (TMessengerContactRow* row : ContactRows()) {
    const bool online = row->Record.OnlineStatus == 1;
    // Both conditions must hold: with the box on, a contact whose OnlineStatus is 0 stays hidden
    // even if the name matches.
    row->Layer()->setVisible(ContactMatches(row->Record, search) && (!onlineOnly || online));
  }
}

void TPageMessengerPanel::ReloadClick() {
  // If the box was on, this sends toggled, and OnlineOnlyChanged shows the present rows again
  // before the reload.
  contents_->CheckBoxMessengerOnlineOnly->setChecked(false);
  LoadMessengerContacts();
  // On a first run LoadMessengerContacts has already asked for the groups; the busy guard then
  // keeps this call from starting a second load.
  MessengerChatsGroups();
  if (const auto& suggestions = PageNeighbours().Suggestions) suggestions->LoadAccountsLinks();
}

void TPageMessengerPanel::NewChatGroupClick() {
  const auto& relations = PageNeighbours().Relations;
  // The groups are loaded again only when NewGroup returns true.
  if (relations && relations->NewGroup(kChatGroupType, false)) MessengerChatsGroups();
}

void TPageMessengerPanel::StatusMenu() {
  QLabel* picker = panel_->ImageOnlineStatusPicker;
  // popup takes screen coordinates, so the picker's lower left corner is mapped to them.
  statusMenu_->popup(picker->mapToGlobal(QPoint(0, picker->height())));
}

void TPageMessengerPanel::ExpandPhone(bool expanded) {
  contents_->PanelPhone->setVisible(expanded);
  if (const auto& messenger = PageNeighbours().Messenger)
    if (QWidget* phone = expanded ? messenger->PhonePanel() : nullptr)
      if (phone->parentWidget() != contents_->PanelPhone)
        contents_->PanelPhone->layout()->addWidget(phone);
  // The phone is not opened here; the timer is started, and OpenPhoneNow looks at the expander
  // again before it opens anything.
  if (expanded) form_.Timers().OpenPhone.SetEnabled(true);
}

void TPageMessengerPanel::OpenPhoneNow() {
  // The user may have closed the section in the meantime.
  if (!contents_->ExpanderPhone->isChecked()) return;
  const auto& messenger = PageNeighbours().Messenger;
  // Unchecking the expander runs ExpandPhone with false, which hides the panel and does not start
  // the timer again.
  if (!messenger || !messenger->OpenPhone()) contents_->ExpanderPhone->setChecked(false);
}

// The circle activities.

void TPageMessengerPanel::CircleActivitiesExpanded(bool expanded) {
  footer_->ScrollBoxDetailSocialCircle->setVisible(expanded);
  QFrame* panel = footer_->PanelCircleActivities;
  // The height is fixed in both states, so hiding the list also shrinks the panel to its header.
  panel->setFixedHeight(expanded ? kCircleOpenHeight : kCircleClosedHeight);
  // Closed, only the header's line shows.
  const int margin = expanded ? 2 : 0;
  panel->layout()->setContentsMargins(margin, margin, margin, margin);
  footer_->PanelCircleHeader->layout()->setContentsMargins(2, margin, 2, margin);
  if (expanded) {
    // Opening the list counts as seeing the alert. The dot is hidden as well, because the blinking
    // may have stopped while it was showing.
    form_.Timers().AlertsNotifR0.SetEnabled(false);
    footer_->CircleAlertNotifR0->hide();
  }
}

void TPageMessengerPanel::BlinkCircleAlert() {
  QLabel* dot = footer_->CircleAlertNotifR0;
  if (footer_->ExpanderCircleActivity->isChecked())
    dot->hide();
  else
    dot->setVisible(dot->isHidden());
}

}  // namespace zr::social::page
