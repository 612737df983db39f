// The relation picker.
#include "core/windows/pickers/AccountItemImageSelect.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QScrollBar>

#include "core/images/ImageService.h"
#include "core/images/windows/LabelPicture.h"
#include "core/login/Login.h"
#include "core/services/PickerFilters.h"
#include "core/windows/KeyboardLoss.h"
#include "core/windows/OnClick.h"
#include "core/windows/StyleNames.h"
#include "ui_AccountItemImageRow.h"
#include "ui_AccountItemImageSelect.h"

namespace zr::core::windows {
namespace {

// Searches the login's relations while the user types and offers the hits as rows in a drop-down,
// for the caller's edit or its own. GetItemID only starts a pick: it stores the targets and hooks
// into the edit, after which key events lead through eventFilter to Search, which rebuilds rows_.
// A click writes the name into the edit and ends the pick. EndPick undoes the hooks and takes the
// panel back, so every way out of a pick has to go through it.
constexpr int kUserPicture = 2;
constexpr int kSmallThumb = 1;
const QString kRowStyle = QStringLiteral("ZRPanelStyle1");
const QString kHoverStyle = QStringLiteral("PanelItemProtoStyle1");

}  // namespace

TAccountItemImageSelect::TAccountItemImageSelect(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TAccountItemImageSelect>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("AccountItemImageSelect"));
  connect(ui_->BClose, &QPushButton::clicked, this, &TAccountItemImageSelect::EndPick);
  // The own search field keeps this filter for good, while a caller's edit has it only during a
  // pick.
  ui_->EditSearch->installEventFilter(this);
}

TAccountItemImageSelect::~TAccountItemImageSelect() {
  // A running pick is undone first, so the caller's edit gets its signals back and a panel lent to
  // another window returns to be freed with this widget.
  EndPick();
}

QWidget* TAccountItemImageSelect::DropDown() const {
  return ui_->PanelForm;
}

bool TAccountItemImageSelect::DropDownShown() const {
  // Inside this widget the panel does not count as a drop-down, even when visible.
  return ui_->PanelForm->parentWidget() != this && ui_->PanelForm->isVisible();
}

bool TAccountItemImageSelect::GetItemID(int ItemType, QLineEdit* SearchControl,
                                        QPoint LayerPosition, QWidget* DiaplyParent, bool HitTest,
                                        std::optional<QStringList> Exclusion, QWidget* ExitFocus,
                                        QAction* ActionJob) {
  itemType_ = ItemType;
  exclusion_ = Exclusion.value_or(QStringList());
  layerPosition_ = LayerPosition;
  displayParent_ = DiaplyParent;
  hitTest_ = HitTest;
  exitFocus_ = ExitFocus;
  actionJob_ = ActionJob;
  ui_->EditSearch->clear();
  // The targets above are already replaced at this point, while the edit and its hooks stay as
  // they are. The result is false on every path, since a pick arrives later through the edit and
  // the action.
  if (Picking()) return false;
  QLineEdit* edit = SearchControl ? SearchControl : ui_->EditSearch;
  ui_->EditSearch->setVisible(!SearchControl);
  searchControl_ = edit;
  lastText_ = edit->text();
  focusWatch_ = OnFocusLoss(edit, [this] { KeyboardLeft(); });
  if (SearchControl) {
    // The caller's own change handling rests while the picker serves its edit.
    callerSignalsBlocked_ = edit->blockSignals(true);
    edit->installEventFilter(this);
  }
  if (!edit->text().isEmpty()) Search(edit->text());
  return false;
}

bool TAccountItemImageSelect::eventFilter(QObject* watched, QEvent* event) {
  // The type first: the edit is read only for typing, never while it is being freed.
  if ((event->type() == QEvent::KeyRelease || event->type() == QEvent::InputMethod) &&
      watched == searchControl_.data()) {
    // Blocked signals mean no textChanged from a caller's edit, so its text is compared instead;
    // arrow keys leave it equal and start no search.
    if (searchControl_->text() != lastText_) SearchChanged(searchControl_->text());
  }
  if (event->type() == QEvent::Enter) {
    const int row = RowOf(watched);
    if (row >= 0) Hover(row);
  }
  return QWidget::eventFilter(watched, event);
}

// The list stays while the keyboard is in the search control or on a row.
void TAccountItemImageSelect::KeyboardLeft() {
  const QWidget* now = QApplication::focusWidget();
  if (now && (now == searchControl_ || ui_->PanelForm->isAncestorOf(now))) return;
  // The panel is only hidden and the pick goes on, so a later search with hits shows it again.
  if (ui_->PanelForm->parentWidget() != this) ui_->PanelForm->hide();
}

void TAccountItemImageSelect::SearchChanged(const QString& text) {
  lastText_ = text;
  if (text.isEmpty()) {
    // Emptying the edit, like a search without hits, ends the pick altogether; searching again
    // takes a new GetItemID call.
    EndPick();
    return;
  }
  Search(text);
}

void TAccountItemImageSelect::Search(const QString& text) {
  FreeRows();
  const TRelations relations = Login().ReferenceLists.Relations();
  const std::vector<int> found = services::FilterRelations(relations.ZRRelations, text, exclusion_);
  if (found.empty()) {
    EndPick();
    return;
  }
  // The hits are positions in ZRRelations, not row numbers: with hits 4 and 9, row 1 stands for
  // relation 9.
  for (int index : found) AddRow(index);
  PlaceDropDown();
  highLightIndex_ = -1;
}

void TAccountItemImageSelect::FreeRows() {
  for (const TDataRepeaterSelected& row : rows_) {
    // Image loads were started with these pictures as targets, so they are ended before the
    // pictures are deleted with their row.
    for (auto* picture : row.Layer->findChildren<TLabelPicture*>())
      ImageService().TerminateThreadsImages({}, picture);
    delete row.Layer;
  }
  rows_.clear();
  ui_->ScrollBoxForm->verticalScrollBar()->setValue(0);
}

void TAccountItemImageSelect::AddRow(int selectionIndex) {
  const TZRUserHeader relation = Login().ReferenceLists.Relations().ZRRelations.at(selectionIndex);
  auto* layer = new QFrame(ui_->ScrollBoxContent);
  Ui::TAccountItemImageRow row;
  row.setupUi(layer);
  layer->setObjectName(QStringLiteral("PanelItem%1").arg(rows_.size()));
  row.TextHeaderTextProto->setText(relation.AccountHolderName);
  row.TextItemInfoProto->setText(services::RelationPlace(relation));
  row.ImageItemLeftProto->setObjectName(QStringLiteral("ImageItemLeft") + Login().CreateGuid());
  // Enter goes to the widget under the pointer, so the parts are watched too; RowOf leads them
  // back to the row through their parent.
  for (QWidget* part : std::initializer_list<QWidget*>{
           layer, row.ImageItemLeftProto, row.TextHeaderTextProto, row.TextItemInfoProto})
    part->installEventFilter(this);
  // The row is one stop: its picture and texts pass their clicks to it.
  OnClick(layer, [this, row = int(rows_.size())] { RowClicked(row); });
  OnFocusLoss(layer, [this] { KeyboardLeft(); });
  // The row goes in before the layout's last item, which thus stays below all rows.
  ui_->LayoutRows->insertWidget(ui_->LayoutRows->count() - 1, layer);
  // The index is taken before the row is added, so it equals the row's place in rows_ and the
  // number its click handler holds.
  rows_.push_back(
      {layer, int(rows_.size()), selectionIndex, relation.UserID, relation.UserProfileImageID});
  auto* picture = new TLabelPicture(row.ImageItemLeftProto);
  ImageService().LoadPhotoThreaded(relation.UserID, kUserPicture, picture, kSmallThumb,
                                   relation.UserProfileImageID, false, false, true, false, 0,
                                   relation.UserGender);
}

void TAccountItemImageSelect::PlaceDropDown() {
  QWidget* host = displayParent_ ? displayParent_.data() : searchControl_->window();
  QFrame* panel = ui_->PanelForm;
  if (host == this) {
    show();
  } else if (panel->parentWidget() != host) {
    panel->setParent(host);
  }
  const int editHeight = searchControl_ ? searchControl_->height() : 0;
  // The panel opens just below the edit: position y 40 and an edit 24 high give 64.
  panel->move(layerPosition_.x(), layerPosition_.y() + editHeight);
  panel->resize(qMax(panel->minimumWidth(), panel->sizeHint().width()), 260);
  // Changing the parent hides a widget, so the panel must be shown again each time.
  panel->show();
  panel->raise();
}

void TAccountItemImageSelect::Hover(int row) {
  highLightIndex_ = row;
  for (const TDataRepeaterSelected& r : rows_)
    ApplyStyleName(r.Layer, r.Index == row ? kHoverStyle : kRowStyle);
}

int TAccountItemImageSelect::RowOf(QObject* object) const {
  for (const TDataRepeaterSelected& row : rows_)
    if (object == row.Layer || (object && object->parent() == row.Layer)) return row.Index;
  return -1;
}

void TAccountItemImageSelect::RowClicked(int row) {
  if (row < 0 || row >= int(rows_.size()) || !searchControl_) return;
  const int index = rows_[row].SelectionIndex;
  const TZRUserHeader relation = Login().ReferenceLists.Relations().ZRRelations.at(index);
  // EndPick clears searchControl_, so the edit is held here for the steps after it. The other two
  // pointers turn null if their objects are deleted, which the checks below rely on.
  QPointer<QLineEdit> edit = searchControl_;
  QPointer<QWidget> focus = exitFocus_;
  QPointer<QAction> action = actionJob_;
  // Written while the caller's handler still rests, as a pick is no typing.
  edit->setProperty(kPickedIndexProperty, index);
  edit->setText(relation.AccountHolderName);
  // The pick ends before focus and action run, so their handlers find the edit's signals restored
  // and can start a new pick.
  EndPick();
  // Without hitTest_ the edit takes neither clicks nor focus once a pick is made.
  edit->setAttribute(Qt::WA_TransparentForMouseEvents, !hitTest_);
  edit->setFocusPolicy(hitTest_ ? Qt::StrongFocus : Qt::NoFocus);
  if (focus) focus->setFocus();
  if (action) action->trigger();
}

void TAccountItemImageSelect::EndPick() {
  exclusion_.clear();
  delete focusWatch_;
  if (searchControl_ && searchControl_ != ui_->EditSearch) {
    searchControl_->removeEventFilter(this);
    // The state found by GetItemID is restored, so an edit the caller had already blocked stays
    // blocked.
    searchControl_->blockSignals(callerSignalsBlocked_);
  }
  searchControl_.clear();
  FreeRows();
  QFrame* panel = ui_->PanelForm;
  if (panel->parentWidget() != this) {
    // Left with its host, the panel would be deleted along with that window, and ui_ would point
    // to a freed widget.
    panel->setParent(this);
    layout()->addWidget(panel);
  }
  hide();
}

}  // namespace zr::core::windows
