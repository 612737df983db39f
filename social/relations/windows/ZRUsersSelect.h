// "Selection": ticks any number of the people or pages one user has and
// another has not, for the social page's suggestions.
#pragma once

#include <QDialog>
#include <QFrame>
#include <memory>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "core/windows/BusyState.h"
#include "social/relations/UsersSelectRequests.h"

namespace Ui {
class TZRUsersSelect;
class ZRUsersSelectRow;
}  // namespace Ui

namespace zr::social::relations {

// One row: a click on the picture or the name ticks it.
class TZRUsersSelectRow final : public QFrame {
  Q_OBJECT

 public:
  TZRUsersSelectRow(TSelectableUser user, QWidget* parent);
  ~TZRUsersSelectRow() override;
  Ui::ZRUsersSelectRow& Form() { return *ui_; }
  const TSelectableUser& User() const { return user_; }
  bool Selected() const;
  void SetSelected(bool on);
  int DisplayIndex = 0;

 private:
  std::unique_ptr<Ui::ZRUsersSelectRow> ui_;
  TSelectableUser user_;
};

class TZRUsersSelect final : public QDialog {
  Q_OBJECT

 public:
  explicit TZRUsersSelect(core::home::TPictureLoader pictures = {}, QWidget* parent = nullptr);
  ~TZRUsersSelect() override;

  // Shows modally unless shown already; true, with the ticked users in
  // row order, when the user completed a selection.
  bool SelectZRUsersNonCommon(qint64 UserID1, qint64 UserID2, QStringList& UsersIDs,
                              int RelationType);
  // The entry without the modal show; false when there is nobody to ask for.
  bool Prepare(qint64 UserID1, qint64 UserID2, int RelationType);

  Ui::TZRUsersSelect& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  const std::vector<TZRUsersSelectRow*>& Rows() const { return rows_; }
  bool Validated = false;
  QStringList UsersIDs;

  void ActionLoadUsersInfosCommon();

 private:
  void ClearRows();
  void DisPlayUsers(std::vector<TSelectableUser> users);
  void EditSearchChangeTracking(const QString& text);
  void CheckBoxAllChange(bool on);
  void BCompleteClick();

  std::unique_ptr<Ui::TZRUsersSelect> ui_;
  core::home::TPictureLoader pictures_;
  core::windows::TBusyState busy_;
  std::vector<TZRUsersSelectRow*> rows_;
  int generation_ = 0;
  qint64 UserID1_ = 0;
  qint64 UserID2_ = 0;
  int RelationType_ = 0;
};

}  // namespace zr::social::relations
