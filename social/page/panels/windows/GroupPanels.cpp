// The groups panel, the group header and its member entry.
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <optional>

#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/windows/ScrollToFocus.h"
#include "core/windows/logic/DialogProvider.h"
#include "core/windows/pickers/AccountItemImageSelect.h"
#include "core/windows/pickers/PickerWindows.h"
#include "social/page/PanelRow.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/panels/windows/GroupRows.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/PageMessengerPanel.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page::panels {
namespace {

// Builds the groups list and the group header, fills both from the session's stored columns, and
// handles adding or joining members. The Build methods must run first, since they create the
// controls in header_ and the list frame that the display methods write to. RegisterGroupCodes
// ties server answers to those display methods and to MemberAnswered. Opening a group stores its
// id in form_.INGroupID, which the header's buttons and member pictures then read. Several widgets
// are found again by object name, so those names are part of the working code.
constexpr int kMemberThumbnail = 1;
constexpr int kComposerGap = 12;

// Plain text is forced because a QLabel otherwise guesses the format, and a group name holding
// markup would then be rendered instead of shown as typed.
QLabel* Text(const QString& text, QWidget* parent, const QString& name = {}) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  if (!name.isEmpty()) label->setObjectName(name);
  return label;
}

// Filters preset first when given; "All" keeps the window's own.
void OpenGroupMembers(qint64 GroupID, const std::optional<TGroupMemberFilters>& filters = {}) {
  const auto& relations = PageNeighbours().Relations;
  if (!relations) return;
  if (filters) relations->PresetGroupMemberFilters(*filters);
  relations->LoadGroupMembers(GroupID);
}

// The composer's group text: the composer's own when its form has one.
QLabel* ComposerGroupText(QWidget& composer) {
  if (auto* text = composer.findChild<QLabel*>(QStringLiteral("TextCurrentPublishGroup")))
    return text;
  auto* text = Text(QString(), &composer, QStringLiteral("TextCurrentPublishGroup"));
  text->setStyleSheet(QStringLiteral("color: #215B93; font-weight: bold;"));
  static_cast<QVBoxLayout*>(composer.layout())->insertWidget(0, text);
  return text;
}

}  // namespace

void TSidePanels::BuildGroups() {
  Ui::AccountSocialForm& ui = form_.Form();
  auto* box = new QFrame(ui.ExpanderGroup);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  auto* newGroup = new QPushButton(QStringLiteral("New Group"), box);
  newGroup->setObjectName(QStringLiteral("TextGroupItemNameProto"));
  newGroup->setFlat(true);
  connect(newGroup, &QPushButton::clicked, this, [this] {
    core::home::Swallowed([this] {
      const auto& relations = PageNeighbours().Relations;
      // The list is reloaded only when NewGroup reports success; without a relations service the
      // click does nothing.
      if (relations && relations->NewGroup(0, true)) form_.ActionLoadGroupsList();
    });
  });
  top->addWidget(newGroup);
  top->addStretch(1);
  auto* reload = new QPushButton(QStringLiteral("Reload"), box);
  reload->setObjectName(QStringLiteral("TextReloadGroupList"));
  reload->setFlat(true);
  connect(reload, &QPushButton::clicked, this, [this] { form_.ActionLoadGroupsList(); });
  top->addWidget(reload);
  groupTotal_ = Text(QStringLiteral("0"), box, QStringLiteral("TextGroupTotal"));
  top->addWidget(groupTotal_);
  layout->addLayout(top);
  groupsList_ = new QFrame(box);
  groupsList_->setObjectName(QStringLiteral("ScrollBoxGroups"));
  auto* rows = new QVBoxLayout(groupsList_);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(2);
  layout->addWidget(groupsList_);
  auto* expanderLayout = static_cast<QVBoxLayout*>(ui.ExpanderGroup->layout());
  // The new box takes the place just before the form's own content widget, which is then hidden
  // rather than removed, so its index stays valid for this lookup.
  expanderLayout->insertWidget(expanderLayout->indexOf(ui.ExpanderGroupContent), box);
  ui.ExpanderGroupContent->hide();
}

void TSidePanels::BuildGroupHeader() {
  Ui::AccountSocialForm& ui = form_.Form();
  QFrame* panel = ui.PanelGroupHeader;
  auto* layout = static_cast<QVBoxLayout*>(panel->layout());
  ui.TextGroupHeader->hide();
  // An alias for the member header_, so each control stored through h is what the display and
  // answer methods later use.
  TGroupHeaderControls& h = header_;
  auto* top = new QHBoxLayout;
  h.TextGroupName = Text(QString(), panel, QStringLiteral("TextGroupName"));
  h.TextGroupName->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
  top->addWidget(h.TextGroupName, 1);
  h.BGroupJoin = new QPushButton(QStringLiteral("Join group"), panel);
  h.BGroupJoin->setObjectName(QStringLiteral("BGroupJoin"));
  h.BGroupJoin->hide();
  connect(h.BGroupJoin, &QPushButton::clicked, this, [this] { ActionGroupMemberJoin(); });
  top->addWidget(h.BGroupJoin);
  // This label is not kept in header_. The group members handler in RegisterGroupCodes finds it by
  // its object name to end the loading state, so the two names must match.
  auto* indicator =
      Text(QStringLiteral("Loading..."), panel, QStringLiteral("ImageLoadGroupMembers"));
  indicator->hide();
  top->addWidget(indicator);
  layout->addLayout(top);

  auto* tabs = new QTabWidget(panel);
  tabs->setObjectName(QStringLiteral("TabControlGroupHeaders"));
  auto* members = new QWidget(tabs);
  members->setObjectName(QStringLiteral("TabItemGroupMembers"));
  auto* membersLayout = new QVBoxLayout(members);
  const QString titles[] = {QStringLiteral("Founders"), QStringLiteral("Board members"),
                            QStringLiteral("Other Members")};
  // These go into the object names, for example "PanelGroupBoardMembers" and
  // "TextGroupBoardMembersRemains", and must stay in the same order as the titles above.
  const QString names[] = {QStringLiteral("Founders"), QStringLiteral("Board"),
                           QStringLiteral("Other")};
  // The index c is the category number used by TGroupMember::Category and CategoryMembersFilters:
  // 0 founders, 1 board, 2 others. Reordering the titles alone would put members under the wrong
  // heading.
  for (int c = 0; c < 3; ++c) {
    auto* category = new QFrame(members);
    category->setObjectName(QStringLiteral("PanelGroup%1Members").arg(names[c]));
    category->setFixedHeight(50);
    auto* row = new QHBoxLayout(category);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(2);
    auto* title = Text(titles[c], category);
    title->setMinimumWidth(std::max(100, title->sizeHint().width()));
    row->addWidget(title);
    // The row ends in this stretch and the remains button. DisPlayGroupsMembersHeader counts back
    // over these two items to place pictures, so adding an item after the stretch means changing
    // its offset.
    row->addStretch(1);
    auto* remains = new QPushButton(QStringLiteral("List"), category);
    remains->setObjectName(QStringLiteral("TextGroup%1MembersRemains").arg(names[c]));
    remains->setFlat(true);
    // The category is captured by value, while the group id is read at the click, so the buttons
    // built once serve whichever group is open.
    connect(remains, &QPushButton::clicked, this, [this, c] {
      core::home::Swallowed(
          [this, c] { OpenGroupMembers(form_.INGroupID, CategoryMembersFilters(c)); });
    });
    row->addWidget(remains);
    h.MemberPanels[std::size_t(c)] = category;
    h.MemberRemains[std::size_t(c)] = remains;
    membersLayout->addWidget(category);
  }
  membersLayout->addStretch(1);
  auto* add = new QHBoxLayout;
  add->addWidget(Text(QStringLiteral("Add member"), members));
  h.EditAddGroupMember = new QLineEdit(members);
  h.EditAddGroupMember->setObjectName(QStringLiteral("EditAddGroupMember"));
  // The property has to start at -1: an unset property reads as 0 through toInt, which
  // AddPickedMember would take for the first relation.
  h.EditAddGroupMember->setProperty(core::windows::kPickedIndexProperty, -1);
  connect(h.EditAddGroupMember, &QLineEdit::textChanged, this,
          [this](const QString& text) { core::home::Swallowed([&] { PickMember(text); }); });
  add->addWidget(h.EditAddGroupMember, 1);
  h.BGroupMembers = new QPushButton(QStringLiteral("All"), members);
  h.BGroupMembers->setObjectName(QStringLiteral("BGroupMembers"));
  connect(h.BGroupMembers, &QPushButton::clicked, this,
          [this] { core::home::Swallowed([this] { OpenGroupMembers(form_.INGroupID); }); });
  add->addWidget(h.BGroupMembers);
  membersLayout->addLayout(add);
  tabs->addTab(members, QStringLiteral("Members"));

  auto* about = new QWidget(tabs);
  about->setObjectName(QStringLiteral("TabItemGroupAbout"));
  auto* aboutLayout = new QVBoxLayout(about);
  h.MemoGroupDescription = new QTextEdit(about);
  h.MemoGroupDescription->setObjectName(QStringLiteral("MemoGroupDescription"));
  h.MemoGroupDescription->setReadOnly(true);
  aboutLayout->addWidget(h.MemoGroupDescription);
  h.TextGroupLaunghDate = Text(QString(), about, QStringLiteral("TextGroupLaunghDate"));
  aboutLayout->addWidget(h.TextGroupLaunghDate);
  tabs->addTab(about, QStringLiteral("About"));
  layout->addWidget(tabs);
  PlaceComposerUnderGroupHeader();
}

// In a group's view the composer comes right under the header, before the
// invitation strip, 12 below it; the gap closes with the header.
void TSidePanels::PlaceComposerUnderGroupHeader() {
  Ui::AccountSocialForm& ui = form_.Form();
  auto* column = static_cast<QVBoxLayout*>(ui.PanelActivity->layout());
  // The composer is taken out first so that the header's index, looked up afterwards, is right for
  // the insertion.
  column->removeWidget(ui.PanelActivityExpression);
  column->insertWidget(column->indexOf(ui.PanelGroupHeader) + 1, ui.PanelActivityExpression);
  composerGap_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
  // The spacer goes in at the same place as the composer did and pushes it down by one, giving
  // header, spacer, composer. It starts with no height and is sized by eventFilter.
  column->insertItem(column->indexOf(ui.PanelGroupHeader) + 1, composerGap_);
  ui.PanelGroupHeader->installEventFilter(this);
}

// Follows the header's own show and hide to open and close the gap, and passes each event on to
// the base class, so the header still handles it.
bool TSidePanels::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (composerGap_ && watched == form_.Form().PanelGroupHeader &&
      (type == QEvent::ShowToParent || type == QEvent::HideToParent)) {
    auto* column = static_cast<QVBoxLayout*>(form_.Form().PanelActivity->layout());
    // The spacer takes no spacing of its own: the composer's below it adds up.
    const int gap =
        type == QEvent::ShowToParent ? std::max(0, kComposerGap - column->spacing()) : 0;
    composerGap_->changeSize(0, gap, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A layout does not notice a changed spacer by itself; without this the old size would stay in
    // use.
    column->invalidate();
  }
  return QObject::eventFilter(watched, event);
}

// Returns the index of the last row added. The result is 0 both for a single row and for none, so
// it cannot tell an empty list.
int TSidePanels::DisPlayGroups() {
  int last = 0;
  core::home::Swallowed([&] {
    TZRSession& s = form_.Session();
    groupTotal_->setText(QString::number(s.GroupsCount));
    const std::vector<TGroupRow> rows = ReadGroupRows(s.FieldsGroups, s.GroupsCount);
    // Row i goes into slot i, and one slot more than there are rows is kept at the end.
    s.DataRepeaterGroups.resize(rows.size() + 1);
    for (int i = 0; i < int(rows.size()); ++i) {
      auto* row = new TDataRepeaterGroupItem(rows[std::size_t(i)], i, groupsList_);
      row->BOpenClick = [this](TDataRepeaterGroupItem& item) {
        OpenGroup(item.GroupID(), item.TextGroupName()->text());
      };
      row->BModifyClick = [this](TDataRepeaterGroupItem& item) {
        const auto& relations = PageNeighbours().Relations;
        // The list is loaded again only when LoadGroupInfos reports success, so the rows can show
        // what was changed.
        if (relations && relations->LoadGroupInfos(item.GroupID())) form_.ActionLoadGroupsList();
      };
      row->OpenGroupChat = [this](const TGroupChatSelect& chat) {
        form_.MessengerPanel().OpenGroupChat(chat);
      };
      groupsList_->layout()->addWidget(row);
      row->show();
      s.DataRepeaterGroups[std::size_t(i)] = PanelRow(row);
      last = i;
    }
  });
  return last;
}

// Switches the page to one group. The id is stored before the loads are started, so the header's
// answer and the activities load find the new group in place. The title is the text of the clicked
// row and goes to the composer at once, without waiting for the header's answer.
void TSidePanels::OpenGroup(qint64 GroupID, const QString& title) {
  core::home::Swallowed([&] {
    Ui::AccountSocialForm& ui = form_.Form();
    form_.INGroupID = GroupID;
    form_.ActionLoadGroupMembersHeader();
    ui.PanelActivitySingle->hide();
    form_.ActionActivityPreviewClose();
    // Showing the hidden header also triggers eventFilter, which opens the gap above the composer.
    ui.PanelGroupHeader->show();
    QLabel* composerGroup = ComposerGroupText(*ui.PanelActivityExpression);
    composerGroup->setText(title);
    composerGroup->setProperty("Tag", GroupID);
    core::windows::ScrollToTop(ui.ScrollBoxForm);
    form_.ActionLoadActivitiesList();
  });
}

void TSidePanels::ActionDestroyGroupMemberHeader() {
  TZRSession& s = form_.Session();
  FreeRows(s.DataRepeaterGroupMembers, s.NBGroupsMembersDisplayed, true);
  // With the count back at 0, a second call has no rows left to free.
  s.NBGroupsMembersDisplayed = 0;
}

int TSidePanels::DisPlayGroupsMembersHeader() {
  int last = 0;
  core::home::Swallowed([&] {
    Ui::AccountSocialForm& ui = form_.Form();
    TZRSession& s = form_.Session();
    const std::optional<TGroupHeader> header =
        ReadGroupHeader(s.FieldsGroupMembers, s.GroupsCountMembers);
    // This leaves only the lambda, before any control is touched, and the method then returns 0.
    if (!header) return;
    // Membership decides which of the two shows: a visitor gets the join button and no composer, a
    // member the composer and no button.
    header_.BGroupJoin->setVisible(!header->Member);
    ui.PanelActivityExpression->setVisible(header->Member);
    if (auto* tabs = ui.PanelGroupHeader->findChild<QTabWidget*>()) tabs->setCurrentIndex(0);
    header_.TextGroupName->setText(header->Title);
    header_.MemoGroupDescription->setPlainText(header->Description);
    header_.TextGroupLaunghDate->setText(header->LaunchDate);
    for (std::size_t c = 0; c < header->Categories.size(); ++c)
      header_.MemberRemains[c]->setText(header->Categories[c].Remains);
    // The old pictures must go before the loop, which reuses the same slots from 0, and before the
    // displayed count they are freed by is replaced.
    ActionDestroyGroupMemberHeader();
    for (int j = 0; j < int(header->Members.size()); ++j) {
      const TGroupMember& member = header->Members[std::size_t(j)];
      QFrame* category = header_.MemberPanels[std::size_t(member.Category)];
      auto picture =
          std::make_unique<TDataRepeaterGroupMember>(member, form_.INGroupID, j, category);
      picture->BOpenClick = [this](const TGroupMember& m) {
        form_.LoadSocialPage({.AccountID = m.ZRUserHeader.AccountID});
      };
      auto* row = static_cast<QHBoxLayout*>(category->layout());
      // A fresh row holds title, stretch and button, so the first picture goes in at 3 - 2 = 1,
      // just after the title. The next goes in at 4 - 2 = 2, which keeps the pictures in member
      // order and ahead of the stretch.
      row->insertWidget(row->count() - 2, picture->ImageLeft());
      picture->ImageLeft()->show();
      AskPicture(picture->ImageLeft(), member.Picture, kMemberThumbnail);
      // Ownership moves to the session here, so picture is empty afterwards and its label has to
      // be used before this line.
      s.DataRepeaterGroupMembers[std::size_t(j)] = std::move(picture);
      last = j;
    }
    s.NBGroupsMembersDisplayed = int(header->Members.size());
  });
  return last;
}

void TSidePanels::ActionGroupMemberJoin() {
  form_.ActionGroupMemberJoin();
}

// Typing asks the relation picker; a pick comes back through the edit's tag.
void TSidePanels::PickMember(const QString& text) {
  QLineEdit* edit = header_.EditAddGroupMember;
  // Any change of the text drops the earlier pick, so AddPickedMember cannot add a relation chosen
  // for a text that is gone.
  edit->setProperty(core::windows::kPickedIndexProperty, -1);
  edit->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  edit->setFocusPolicy(Qt::StrongFocus);
  if (text.isEmpty()) return;
  auto* pickers = core::windows::TPickerWindows::Current();
  if (!pickers) return;
  // The action is made once and found by name on later keystrokes. A new one each time would pile
  // up actions on the edit, each with its own connection to AddPickedMember.
  auto* action = edit->findChild<QAction*>(QStringLiteral("ActionAddGroupMember"));
  if (!action) {
    action = new QAction(edit);
    action->setObjectName(QStringLiteral("ActionAddGroupMember"));
    connect(action, &QAction::triggered, this,
            [this] { core::home::Swallowed([this] { AddPickedMember(); }); });
  }
  // The position is the edit's lower left corner in PanelActivity coordinates, which requires the
  // edit to sit inside that panel. The last argument is the action whose trigger runs
  // AddPickedMember.
  pickers->AccountItemImageSelect().GetItemID(
      0, edit, edit->mapTo(form_.Form().PanelActivity, QPoint(0, edit->height())),
      form_.Form().PanelActivity, false, std::nullopt, header_.BGroupMembers, action);
}

void TSidePanels::AddPickedMember() {
  const int index =
      header_.EditAddGroupMember->property(core::windows::kPickedIndexProperty).toInt();
  const auto relations = core::Login().ReferenceLists.Relations().ZRRelations;
  // The pick is a position in the relations list, checked against the list as it is now. Both -1,
  // for no pick, and a position past the end add nobody.
  if (index < 0 || index >= int(relations.size())) return;
  const core::TZRUserHeader& relation = relations[std::size_t(index)];
  form_.ActionAddGroupMember(relation.UserID, relation.AccountID);
}

// Serves the answers to both adding and joining. The edit is unlocked, focused and emptied before
// the answer is tested, so a refusal leaves it usable too.
void TSidePanels::MemberAnswered(const TPageMessage& m, bool join) {
  form_.Busy(form_.Form().ImageLoadingGroupAddMember).EndAll();
  QLineEdit* edit = header_.EditAddGroupMember;
  edit->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  edit->setFocusPolicy(Qt::StrongFocus);
  edit->setFocus();
  {
    // Clearing would otherwise emit textChanged and run PickMember. As that is blocked, the picked
    // index is reset by hand below.
    const QSignalBlocker quiet(edit);
    edit->clear();
  }
  edit->setProperty(core::windows::kPickedIndexProperty, -1);
  if (!TSocialDispatcher::OkTest(m)) return TSocialDispatcher::ShowRefusal(m);
  if (!join) return;
  // With "1" or "2" the request is still waiting for the administrator, so the join button stays.
  // Any other accepted answer hides it.
  if (m.VarStr2 == QStringLiteral("1") || m.VarStr2 == QStringLiteral("2")) {
    if (auto dialogs = core::windows::DialogProvider())
      dialogs->ShowMessage(QStringLiteral("Integration request sent to the group administrator"),
                           QStringLiteral("Alert"), 24, 0, -1);
    return;
  }
  header_.BGroupJoin->hide();
}

// Each handler ends its own busy state before showing anything. The handlers use header_ and
// widgets made by BuildGroupHeader, so the header must be built before an answer arrives.
void TSidePanels::RegisterGroupCodes() {
  TSocialDispatcher& d = form_.Dispatcher();
  d.OnCode(kCodeGroups, [this](const TPageMessage&) {
    form_.Busy(form_.Form().ImageLoadGroups).EndAll();
    DisPlayGroups();
  });
  d.OnCode(kCodeGroupMembers, [this](const TPageMessage&) {
    form_
        .Busy(form_.Form().PanelGroupHeader->findChild<QLabel*>(
            QStringLiteral("ImageLoadGroupMembers")))
        .EndAll();
    DisPlayGroupsMembersHeader();
  });
  d.OnCode(kCodeMemberAdded, [this](const TPageMessage& m) { MemberAnswered(m, false); });
  d.OnCode(kCodeJoinAnswered, [this](const TPageMessage& m) { MemberAnswered(m, true); });
  // Unlike MemberAnswered, a failed call unlocks the edit but keeps its text and pick, so the
  // entry is not lost.
  d.OnFailure(QString::number(kCodeMemberAdded), [this](const TPageMessage&) {
    form_.Busy(form_.Form().ImageLoadingGroupAddMember).EndAll();
    QLineEdit* edit = header_.EditAddGroupMember;
    edit->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->setFocus();
  });
  // Only the busy state ends here; the join button is left as it was, so joining can be tried
  // again.
  d.OnFailure(QString::number(kCodeJoinAnswered), [this](const TPageMessage&) {
    form_.Busy(form_.Form().ImageLoadingGroupAddMember).EndAll();
  });
}

}  // namespace zr::social::page::panels
