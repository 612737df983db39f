// The group members window: the header load starts the member load; each
// page's rows alternate between the two columns.
#include "social/relations/windows/ZRGroupMembers.h"

#include <QVBoxLayout>

#include "apps/common/windows/PagerBinding.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "social/relations/GroupMemberRules.h"
#include "social/relations/windows/DataRepeaterGroupMembers.h"
#include "social/relations/windows/RelationsChatOpener.h"
#include "social/relations/windows/SearchPager.h"
#include "ui_DataRepeaterGroupMembers.h"
#include "ui_ZRGroupMembers.h"

namespace zr::social::relations {
namespace {

constexpr int kMemberPictureType = 2;
constexpr int kMemberThumbnail = 1;

// Replaces only the openers left empty, so AddRow can call both without checking them.
TGroupMembersOpeners WithDefaults(TGroupMembersOpeners o) {
  if (!o.Message) o.Message = MessengerChat();
  if (!o.Pictures) o.Pictures = core::home::ImageServicePictures();
  return o;
}

}  // namespace

TZRGroupMembers::TZRGroupMembers(TGroupMembersOpeners openers, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TZRGroupMembers>()),
      openers_(WithDefaults(std::move(openers))) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BSearch);
  // Must follow setupUi, which creates the ImageLoading widget that the busy state is given.
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  core::windows::PrepareDialogWindow(this);
  // The pager is owned by this window, so the captured `this` outlives it.
  pager_ = BindSearchPager(
      ui_->ListBoxBlocks, ui_->BSearch, ui_->EditSearch,
      [this](int block) { ActionLoadMembers(block); }, this);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
}

TZRGroupMembers::~TZRGroupMembers() = default;

// The header request is started before exec(), whose event loop then lets the reply arrive. A
// window already on screen is only reloaded and the answer is false; otherwise the call returns
// once the window closes.
bool TZRGroupMembers::LoadGroupMembers(qint64 Group) {
  GroupID = Group;
  ActionGetGroupInfos();
  if (isVisible()) return false;
  exec();
  return Validated;
}

// The numbers are positions in the two boxes, and ActionLoadMembers later sends those same
// positions as the filters.
void TZRGroupMembers::PresetFilters(int MemberStatus, int MemberType, const QString& Search) {
  ui_->PopupBoxMemberStatus->setCurrentIndex(MemberStatus);
  ui_->PopupBoxMemberType->setCurrentIndex(MemberType);
  ui_->EditSearch->setText(Search);
}

// The window is reused for other groups, so the filters are reset on closing; otherwise the next
// caller without a preset would inherit them.
void TZRGroupMembers::done(int result) {
  ui_->PopupBoxMemberType->setCurrentIndex(0);
  ui_->PopupBoxMemberStatus->setCurrentIndex(0);
  ui_->EditSearch->clear();
  QDialog::done(result);
}

void TZRGroupMembers::ActionGetGroupInfos() {
  if (!busy_.TryBegin()) return;
  // The request works on copies of these values and not on the window's fields, which may change
  // while it runs.
  const qint64 group = GroupID;
  const qint64 root = core::Login().Identity.Get().UserIDRoot;
  const TZRGroupInfos previous = infos_;
  core::StartRequestTask(
      this,
      [group, root, previous](core::TServerObject& server) {
        return LoadGroupHeader(server, group, root, previous);
      },
      [](TZRGroupMembers& w, std::optional<TZRGroupInfos> infos) {
        // The busy state must end before FirstLoad, because ActionLoadMembers returns at once
        // while it is still held. A failed header load also frees it, but keeps the old header and
        // starts no member load.
        w.busy_.End();
        if (!infos) return;
        w.infos_ = std::move(*infos);
        if (const auto header = GroupHeaderText(w.infos_)) w.ui_->TextZrText->setText(*header);
        w.pager_->FirstLoad();
      });
}

void TZRGroupMembers::ClearRows() {
  // Deletion waits for the event loop, so a row whose own signal is still being handled is not
  // destroyed under it.
  for (TDataRepeaterGroupMembers* row : rows_) row->deleteLater();
  rows_.clear();
}

// Ignored while another load is running. The old rows go before the request starts, so a failed
// reply leaves the list empty.
void TZRGroupMembers::ActionLoadMembers(int block) {
  if (!busy_.TryBegin()) return;
  ClearRows();
  TGroupMembersAsk ask;
  ask.GroupID = GroupID;
  ask.UserIDRoot = core::Login().Identity.Get().UserIDRoot;
  ask.MemberType = ui_->PopupBoxMemberType->currentIndex();
  ask.MemberStatus = ui_->PopupBoxMemberStatus->currentIndex();
  ask.Search = ui_->EditSearch->text();
  ask.Block = block;
  core::StartRequestTask(
      this, [ask](core::TServerObject& server) { return LoadGroupMembersPage(server, ask); },
      [block](TZRGroupMembers& w, std::optional<TGroupMembersPage> page) {
        w.busy_.End();
        if (page) w.DisPlayGroupsMembers(block, std::move(*page));
      });
}

void TZRGroupMembers::DisPlayGroupsMembers(int block, TGroupMembersPage page) {
  apps::ShowPagerAfterReply(ui_->ListBoxBlocks, block, page.Pages);
  // The index restarts at 0 for each page, so the first row is always on the left.
  for (size_t i = 0; i < page.Rows.size(); ++i) AddRow(int(i), std::move(page.Rows[i]));
}

void TZRGroupMembers::AddRow(int index, TGroupMemberRecord record) {
  // Rows 0, 2 and 4 go left, rows 1 and 3 go right.
  QWidget* column = index % 2 == 0 ? ui_->PanellayerLeft : ui_->PanellayerRight;
  auto* layout = static_cast<QVBoxLayout*>(column->layout());
  // The look is worked out before the record is moved into the row; after that the user's data is
  // read back from the row.
  const TMemberRowLook look =
      GroupMemberLook(infos_, core::Login().Identity.Get().UserIDRoot, record);
  auto* row = new TDataRepeaterGroupMembers(std::move(record), look, GroupID, column);
  row->DisplayIndex = index;
  // Inserts before the layout's last item, which so stays at the bottom: with three items the row
  // takes position 2.
  layout->insertWidget(layout->count() - 1, row);
  row->show();
  // The captured row is safe to use, as the button belongs to it and the connection ends with the
  // button.
  connect(row->Form().BMessage, &QPushButton::clicked, this, [this, row] {
    openers_.Message(row->ZRUserHeader().UserID, row->ZRUserHeader().AccountHolderName);
  });
  core::home::TPictureAsk ask;
  ask.ItemID = row->ZRUserHeader().UserID;
  ask.ItemType = kMemberPictureType;
  ask.ThumbNumber = kMemberThumbnail;
  ask.ImageID = row->ZRUserHeader().UserProfileImageID;
  ask.Placeholder = row->ZRUserHeader().UserGender;
  openers_.Pictures(row->Form().ImageLeft, ask);
  rows_.push_back(row);
}

}  // namespace zr::social::relations
