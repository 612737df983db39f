// The relation rows' requests: accept, cancel and the enabled switch. A
// completion reaches its record, not a row: rows are reused while scrolling,
// and a newer load of the list leaves the record behind.
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "social/relations/windows/AccountUsersRelations.h"
#include "social/relations/windows/ContactsRowPool.h"
#include "social/relations/windows/DataRepeaterContacts.h"

namespace zr::social::relations {

// Notes which record a row stands for at this moment. It must be taken before the request starts,
// because the row may be bound to another record by the time the reply comes.
TAccountUsersRelations::TRecordRef TAccountUsersRelations::RefOf(const TDataRepeaterContacts& row) {
  return {row.List(), State(row.List()).Generation, size_t(row.Index)};
}

void TAccountUsersRelations::UpdateRecord(const TRecordRef& ref,
                                          const std::function<void(TRowState&)>& change) {
  TListState& s = State(ref.List);
  // A reference from an older generation is ignored, since its index would now point at a
  // different record.
  if (ref.Generation != s.Generation || ref.Item >= s.States.size()) return;
  TRowState& state = s.States[ref.Item];
  change(state);
  // The stored state changes first, and the row follows if one is bound. A record scrolled out of
  // view gets its new look from BindRow later.
  if (TDataRepeaterContacts* row = s.Pool->RowOf(ref.Item)) row->ApplyState(state);
}

void TAccountUsersRelations::RemoveRecord(const TRecordRef& ref) {
  TListState& s = State(ref.List);
  // Takes the item out of the pool and leaves the vectors untouched, so references to the other
  // records keep their positions.
  if (ref.Generation == s.Generation) s.Pool->Remove(ref.Item);
}

void TAccountUsersRelations::Accept(TDataRepeaterContacts& row) {
  const TRecordRef ref = RefOf(row);
  // The switch is read before UpdateRecord applies a new state to the row and hides it. The
  // request then sends the value the user saw.
  const bool enabled = row.SwitchOn();
  UpdateRecord(ref, [](TRowState& state) {
    state.SwitchHidden = true;
    state.ActionHidden = true;
    state.Pending = true;
  });
  const core::TSessionIdentity id = core::Login().Identity.Get();
  const qint64 contact = row.Record().ContactID;
  core::StartRequestTask(
      this,
      [contact, enabled, id](core::TServerObject& server) {
        return AcceptRelation(server, contact, enabled, id.AccountID, id.UserID);
      },
      [ref](TAccountUsersRelations& w, TAcceptOutcome outcome) {
        w.UpdateRecord(ref, [](TRowState& state) { state.Pending = false; });
        if (!outcome.Done) return;
        if (outcome.Accepted) {
          // Neither of the reloads below covers the pending list, so the accepted record is
          // removed from its own list here.
          w.RemoveRecord(ref);
          if (w.isVisible()) {
            w.ActionLoadtContactsOK();
            w.ActionLoadtContactsSuggestion();
          }
        }
        w.Validated = true;
      });
}

// Hides the action while the request runs, so it can't be sent twice. Success removes the record
// and reloads the pending and suggested lists if the window is still shown. Validated is left
// alone, as a cancelled request doesn't count as a change for Open.
void TAccountUsersRelations::Cancel(TDataRepeaterContacts& row) {
  const TRecordRef ref = RefOf(row);
  UpdateRecord(ref, [](TRowState& state) {
    state.ActionHidden = true;
    state.Pending = true;
  });
  const qint64 contact = row.Record().ContactID;
  core::StartRequestTask(
      this,
      [contact](core::TServerObject& server) { return CancelRelationRequest(server, contact); },
      [ref](TAccountUsersRelations& w, bool done) {
        w.UpdateRecord(ref, [](TRowState& state) { state.Pending = false; });
        if (!done) return;
        w.RemoveRecord(ref);
        if (w.isVisible()) {
          w.ActionLoadtContactsPending();
          w.ActionLoadtContactsSuggestion();
        }
      });
}

void TAccountUsersRelations::RowSwitched(TDataRepeaterContacts& row) {
  // In the other lists the switch sends nothing when flipped. Accept reads its position when the
  // relation is accepted.
  if (row.List() != TRelationList::Confirmed) return;
  const TRecordRef ref = RefOf(row);
  const bool enabled = row.SwitchOn();
  UpdateRecord(ref, [enabled](TRowState& state) {
    // The new position is stored in the record, so a row bound to it later shows the same setting.
    state.SwitchOn = enabled;
    state.SwitchHidden = true;
    state.Pending = true;
  });
  const qint64 contact = row.Record().ContactID;
  const qint64 user = core::Login().Identity.Get().UserID;
  core::StartRequestTask(
      this,
      [contact, enabled, user](core::TServerObject& server) {
        return UpdateRelationStatus(server, contact, enabled, user);
      },
      [ref](TAccountUsersRelations& w, bool done) {
        w.UpdateRecord(ref, [done](TRowState& state) {
          state.Pending = false;
          // A refused switch stays hidden, as the platform left it unknown.
          if (done) state.SwitchHidden = false;
        });
        if (done) w.Validated = true;
      });
}

}  // namespace zr::social::relations
