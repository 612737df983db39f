// The relation rows' requests: accept, cancel and the enabled switch. A
// completion reaches its row only while the row lives.
#include <QPointer>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "social/relations/windows/AccountUsersRelations.h"
#include "social/relations/windows/DataRepeaterContacts.h"
#include "ui_DataRepeaterContacts.h"

namespace zr::social::relations {

void TAccountUsersRelations::Accept(TDataRepeaterContacts& row) {
  row.Form().CheckBoxEnabled->hide();
  row.Form().BAction->hide();
  row.SetPending(true);
  const core::TSessionIdentity id = core::Login().Identity.Get();
  const qint64 contact = row.Record().ContactID;
  const bool enabled = row.SwitchOn();
  QPointer<TAccountUsersRelations> window(this);
  core::StartRequestTask(
      &row,
      [contact, enabled, id](core::TServerObject& server) {
        return AcceptRelation(server, contact, enabled, id.AccountID, id.UserID);
      },
      [window](TDataRepeaterContacts& r, TAcceptOutcome outcome) {
        r.SetPending(false);
        if (!outcome.Done || !window) return;
        if (outcome.Accepted) {
          r.hide();
          if (window->isVisible()) {
            window->ActionLoadtContactsOK();
            window->ActionLoadtContactsSuggestion();
          }
        }
        window->Validated = true;
      });
}

void TAccountUsersRelations::Cancel(TDataRepeaterContacts& row) {
  row.Form().BAction->hide();
  row.SetPending(true);
  const qint64 contact = row.Record().ContactID;
  QPointer<TAccountUsersRelations> window(this);
  core::StartRequestTask(
      &row,
      [contact](core::TServerObject& server) { return CancelRelationRequest(server, contact); },
      [window](TDataRepeaterContacts& r, bool done) {
        r.SetPending(false);
        if (!done) return;
        r.hide();
        if (window && window->isVisible()) {
          window->ActionLoadtContactsPending();
          window->ActionLoadtContactsSuggestion();
        }
      });
}

void TAccountUsersRelations::RowSwitched(TDataRepeaterContacts& row) {
  if (row.List() != TRelationList::Confirmed) return;
  row.SetPending(true);
  row.Form().CheckBoxEnabled->hide();
  const qint64 contact = row.Record().ContactID;
  const bool enabled = row.SwitchOn();
  const qint64 user = core::Login().Identity.Get().UserID;
  QPointer<TAccountUsersRelations> window(this);
  core::StartRequestTask(
      &row,
      [contact, enabled, user](core::TServerObject& server) {
        return UpdateRelationStatus(server, contact, enabled, user);
      },
      [window](TDataRepeaterContacts& r, bool done) {
        r.SetPending(false);
        if (!done) return;
        r.ShowSwitch();
        if (window) window->Validated = true;
      });
}

}  // namespace zr::social::relations
