// "Relation Request": one relation request with its editable covering text.
#pragma once

#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"
#include "social/relations/RelationRequests.h"

namespace Ui {
class TZRMessengerFriendRequest;
}

namespace zr::social::relations {

class TZRMessengerFriendRequest final : public QDialog {
  Q_OBJECT

 public:
  explicit TZRMessengerFriendRequest(QWidget* parent = nullptr);
  ~TZRMessengerFriendRequest() override;

  // 1 submitted, 0 refused or failed, -1 left without an answer. Direct
  // sends at once without showing, and returns before the answer.
  int LoadRequest(qint64 NEng, qint64 UserIDLeft, qint64 UserIDRight, qint64 AccountIDRight,
                  const QString& RequestText, bool Direct);
  void Prepare(qint64 NEng, qint64 UserIDLeft, qint64 UserIDRight, qint64 AccountIDRight,
               const QString& RequestText);

  Ui::TZRMessengerFriendRequest& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  int Validated = -1;
  QString ServerMessage;

  void ActionSumit();

 private:
  void Submitted(const TFriendRequestOutcome& outcome);

  std::unique_ptr<Ui::TZRMessengerFriendRequest> ui_;
  TFriendRequest request_;
  core::windows::TBusyState busy_;
};

}  // namespace zr::social::relations
