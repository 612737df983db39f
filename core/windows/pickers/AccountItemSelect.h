// The modal item picker: one of the account's albums, publications,
// published products or groups, loaded from the platform and filtered by
// typing.
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/services/PickerRequests.h"
#include "core/session/MessagesQueue.h"
#include "core/windows/BusyState.h"

namespace Ui {
class TAccountItemSelect;
}

namespace zr::core::windows {

class TAccountItemSelect final : public QDialog, public IMessageConsumer {
  Q_OBJECT

 public:
  explicit TAccountItemSelect(QWidget* parent = nullptr);
  ~TAccountItemSelect() override;

  // Empty when nothing was picked (or when called while already showing),
  // else the caption and the identifier of the pick. The caller's lists,
  // when given, are used instead of the loaded ones until a load answers.
  QStringList GetItemID(int ItemType, const QString& TextInfosStr, const QStringList* ItemsList,
                        const QStringList* ItemsIDsList);

  // Starts the kind's load in a pool task; other kinds load nothing.
  void ActionLoadList();
  bool Loading() const;
  void ActionMessagesExecute() override;

  Ui::TAccountItemSelect& Form() { return *ui_; }
  const QStringList& ItemsIDsSelect() const { return itemsIDsSelect_; }
  const std::vector<QStringList>& Fields() const { return fields_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Prepare(int ItemType, const QString& TextInfosStr, const QStringList* ItemsList,
               const QStringList* ItemsIDsList);
  void LoadDone(std::optional<services::TItemRows> rows);
  void ShowAll();
  void Filter(const QString& text);
  void Pick();

  std::unique_ptr<Ui::TAccountItemSelect> ui_;
  TBusyState busy_;
  int itemType_ = 0;
  QStringList itemsList_;
  QStringList itemsIDsList_;
  QStringList itemsIDsSelect_;
  QStringList resultat_;
  std::vector<QStringList> fields_;
  bool loaded_ = false;
};

}  // namespace zr::core::windows
