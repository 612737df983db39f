// One row of the centre's invitation list: a relation or group membership
// request, accepted or cancelled from the row. Each action runs one request;
// its completion finds the row only while the row lives.
#pragma once

#include <QFrame>
#include <functional>
#include <memory>

#include "social/relations/notifications/InvitationAnswers.h"
#include "social/relations/notifications/NotificationColumns.h"

namespace Ui {
class InvitationRow;
}

namespace zr::social::relations::notifications {

// What the row's clicks reach outside it; the centre fills them.
struct TInvitationHandlers {
  // The contact's social page opens (the callout closes first).
  std::function<void(qint64 ContactAccountID)> OpenPage;
  std::function<void(qint64 ContactUserID, const QString& ContactName)> Message;
  // An accept went through: the social page's contacts and relations reload.
  std::function<void()> Accepted;
};

class TDataRepeaterContacts final : public QFrame, public IInvitationRow {
  Q_OBJECT

 public:
  TDataRepeaterContacts(TInvitationFields fields, TInvitationHandlers handlers, QWidget* parent);
  ~TDataRepeaterContacts() override;

  Ui::InvitationRow& Form() const { return *ui_; }
  const TInvitationFields& Fields() const { return fields_; }

  void ImageClick();
  void MessageClick();
  void AcceptContactSwitch();
  void CancelRequestContactClick();
  // The offline answer to an action: the button back, the indicator stopped.
  void ActionRefused();
  void Answered();
  bool Pending() const;
  // The centre's answers to a message about this row.
  void StopPending() override { SetPending(false); }
  void HideRow() override;
  void ShowAction() override;

  int Index = 0;
  // The row's Tag: -1 once its request was handled.
  int Tag = 0;

 private:
  void AcceptContact();
  void AcceptGroupMemberRequest();
  void CancelRequestContact();
  void SetPending(bool on);
  // A relation or membership accept went through.
  void Handled();

  std::unique_ptr<Ui::InvitationRow> ui_;
  TInvitationFields fields_;
  TInvitationHandlers handlers_;
};

}  // namespace zr::social::relations::notifications
