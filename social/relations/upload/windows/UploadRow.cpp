// The upload row.
#include "social/relations/upload/windows/UploadRow.h"

#include <QAction>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include "apps/upload/windows/UploadRows.h"
#include "core/images/Thumbnails.h"
#include "core/windows/pickers/AccountItemImageSelect.h"
#include "core/windows/pickers/PickerWindows.h"
#include "ui_UploadRow.h"

namespace zr::social::relations::upload {
namespace {

constexpr int kRelationsItem = 0;
const char* const kPicked = core::windows::kPickedIndexProperty;

// The pick is an index kept as a property on the field; -1 means nothing is picked yet. A property
// that was never set reads as 0, which is a valid index, so a new field must get -1 before
// anything asks for its pick.
int Picked(const QLineEdit* edit) {
  return edit->property(kPicked).toInt();
}

}  // namespace

TDataRepeater::TDataRepeater(const core::TPhotoUploadParam& param, QWidget* parent)
    : QFrame(parent), PhotoUploadParam(param), ui_(std::make_unique<Ui::TUploadRow>()) {
  ui_->setupUi(this);
  ui_->MemoDescription->setPlainText(param.Description);
  actionAutoAddTag_ = new QAction(this);
  connect(actionAutoAddTag_, &QAction::triggered, this, &TDataRepeater::AutoAddTag);
  connect(ui_->ButtonIDentificationAdd, &QPushButton::clicked, this, &TDataRepeater::AutoAddTag);
}

TDataRepeater::~TDataRepeater() {
  // The flag is held by a shared pointer, so work that keeps its own copy can still read it after
  // the row is gone and learn that it should stop.
  Abort->store(true);
}

void TDataRepeater::MeasureAndRemoveThumbs() {
  const auto measure = [this](int thumb, int& w, int& h) {
    const QString path = core::ThumbFileName(PhotoUploadParam.FileName, thumb);
    // The reader is a temporary, gone at the end of this statement, so it no longer holds the file
    // open when it is removed below. A missing or unreadable file gives an invalid size, stored as
    // -1 by -1; a second call would give that too, the files being gone.
    const QSize size = QImageReader(path).size();
    w = size.width();
    h = size.height();
    QFile::remove(path);
  };
  measure(4, T4Width, T4Height);
  measure(2, T2Width, T2Height);
  measure(1, T1Width, T1Height);
}

void TDataRepeater::ShowEnd(bool arrived) {
  apps::ShowUploadEnd(*ui_->ImageUploadEnd, *ui_->BPausePlay, arrived);
  update();
}

}  // namespace zr::social::relations::upload

namespace zr::social::relations::upload {

void TDataRepeater::ShowTagging(bool on) {
  ui_->ScrollBoxIdentification->setVisible(on);
  ui_->TextIdentification->setVisible(on);
}

void TDataRepeater::AutoAddTag() {
  for (QLineEdit* edit : editIdentification_) {
    // Hidden fields were emptied by the user and don't count as waiting. isHidden tests the
    // field's own state, so this also works while the row itself isn't on screen.
    if (!edit->isHidden() && Picked(edit) == -1) {
      edit->setFocus();
      return;
    }
  }
  auto* edit = new QLineEdit(QStringLiteral("Select"), ui_->ScrollBoxIdentificationContents);
  edit->setObjectName(QStringLiteral("EditIdentification%1").arg(editIdentification_.size()));
  edit->setProperty(kPicked, -1);
  // textEdited fires for the user's typing but not for setText, so filling the field from code
  // doesn't drop its pick.
  connect(edit, &QLineEdit::textEdited, this, [this, edit] { ClearingEditChangeTracking(edit); });
  auto* layout = static_cast<QBoxLayout*>(ui_->ScrollBoxIdentificationContents->layout());
  // Goes in before the layout's last item, which stays at the end: with three items the new field
  // gets index 2.
  layout->insertWidget(layout->count() - 1, edit);
  editIdentification_.push_back(edit);
  edit->show();
  edit->setFocus();
  edit->selectAll();
  // Waits for the event loop, since the scroll range doesn't yet include the field just added.
  // With the row as context, the call is dropped if the row is destroyed first.
  QTimer::singleShot(0, this, [this] {
    QScrollBar* bar = ui_->ScrollBoxIdentification->verticalScrollBar();
    bar->setValue(bar->maximum());
  });
}

void TDataRepeater::ClearingEditChangeTracking(QLineEdit* edit) {
  if (edit->text().isEmpty()) {
    // An emptied field is retired, not deleted: this runs inside its own signal, and
    // editIdentification_ keeps its pointer. Hidden, it is passed over by the exclusions and by
    // TagUserIDs.
    edit->setProperty(kPicked, -1);
    edit->hide();
    return;
  }
  if (Picked(edit) != -1) {
    // A picked relation typed over becomes a search again.
    edit->setProperty(kPicked, -1);
    edit->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->setFocus();
  }
  auto* pickers = core::windows::TPickerWindows::Current();
  QWidget* display = parentWidget();
  if (!pickers || !display) return;
  QStringList exclusion;
  // Relations picked in other fields aren't offered twice. This field's own pick is -1 by now, so
  // it never excludes itself: picks of 4, -1 and 7 give "4" and "7".
  for (const QLineEdit* other : editIdentification_)
    if (!other->isHidden() && Picked(other) != -1) exclusion << QString::number(Picked(other));
  pickers->AccountItemImageSelect().GetItemID(
      kRelationsItem, edit, edit->mapTo(display, QPoint(0, edit->height())), display, false,
      exclusion, ui_->ButtonIDentificationAdd, actionAutoAddTag_);
}

std::vector<qint64> TDataRepeater::TagUserIDs(
    const std::vector<core::TZRUserHeader>& relations) const {
  std::vector<qint64> ids;
  for (const QLineEdit* edit : editIdentification_) {
    const int picked = Picked(edit);
    // A pick has meaning only against the list and order it was made from. Picks 2, -1 and 9
    // against five relations yield just the id at index 2. The negative test must come before the
    // cast, which would turn -1 into a huge index.
    if (edit->isHidden() || picked < 0 || size_t(picked) >= relations.size()) continue;
    ids.push_back(relations[size_t(picked)].UserID);
  }
  return ids;
}

}  // namespace zr::social::relations::upload
