// The relation tag bar of a comment input: typing in its edit asks the
// relation picker, and the picker's choice or the add button writes the
// relation into the memo as a tag.
#pragma once

#include <QObject>
#include <functional>

#include "social/feed/CommentTags.h"

class QAction;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zr::social::feed {

struct TRelationTagBarControls {
  QFrame* Bar = nullptr;
  QLineEdit* Edit = nullptr;
  QPushButton* Add = nullptr;
  QPlainTextEdit* Memo = nullptr;
};

class TRelationTagBar final : public QObject {
  Q_OBJECT

 public:
  // The memo with the relation's name written as a tag.
  using TInsert = std::function<QString(const QString& memo, const QString& name)>;

  TRelationTagBar(TRelationTagBarControls controls, std::function<TRelations()> relations,
                  std::function<QWidget*()> pickerContainer, TInsert insert, QObject* parent);

  // Shows the bar with its right edge at `right`, the memo locked meanwhile.
  void Open(int right);
  void EditChanged();
  void Insert();
  void Cancel();
  // Triggered by the picker when the user chose a relation.
  QAction* AutoInsert() const { return autoInsert_; }

 private:
  int Picked() const;
  void SetPicked(int index);

  TRelationTagBarControls c_;
  std::function<TRelations()> relations_;
  std::function<QWidget*()> pickerContainer_;
  TInsert insert_;
  QAction* autoInsert_;
};

}  // namespace zr::social::feed
