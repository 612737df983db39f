// The gallery row's remove step.
#include "apps/folders/windows/GalleryRemoveStep.h"

#include <QPointer>
#include <QWidget>

#include "apps/folders/AppletFilesRequests.h"
#include "apps/folders/windows/WindowMessages.h"
#include "core/login/SessionRequestTask.h"

namespace zr::apps {

// Asks for confirmation, hides the row at once and sends the removal of its entry through a
// request task. A zero NEng or a declined question returns before anything has changed.
void RemoveGalleryRow(QObject* owner, const TGalleryRemoveRow& row) {
  if (row.NEng == 0) return;
  if (!AskConfirmation(QStringLiteral("Do you confirm the remove of this gallery image?"))) return;
  row.Pending->show();
  row.Remove->hide();
  row.Row->hide();
  // The gallery may free the row while the request runs; a QPointer then turns null, where a plain
  // pointer would dangle.
  const QPointer<QWidget> guard(row.Row), pending(row.Pending), remove(row.Remove);
  core::StartRequestTask(
      owner,
      [entry = row.NEng](core::TServerObject& server) { return RemoveGalleryItem(server, entry); },
      [guard](QObject&, const TOperationReply& reply) {
        if (guard && reply.Ok) guard->hide();
      },
      // Shown again unless the platform removed it (the step above).
      [guard, pending, remove](QObject&) {
        if (!guard) return;
        if (pending) pending->hide();
        if (remove) remove->show();
        guard->show();
      });
}

}  // namespace zr::apps
