// Opens through the shell; a failure is logged and shown under "Alert".
#include "core/windows/logic/OpenForUser.h"

#include <QDir>

#include "core/windows/logic/DialogProvider.h"
#include "platform/log/Log.h"
#include "platform/shell/Shell.h"

namespace zr::core::windows {

// Hands an address to the given opener or, when that is empty, to the process's shell, and reports
// whether something opened. On failure the address is made readable, a local file as a native
// path, then logged and shown through the dialog provider.
bool OpenForUser(const QUrl& url, const QString& missing, const TOpenUrl& open) {
  if (open ? open(url) : shell::CurrentShell().OpenUrl(url)) return true;
  const QString shown =
      url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toDisplayString();
  log::Warn(QStringLiteral("core.windows"), QStringLiteral("Open"),
            QStringLiteral("nothing opened %1").arg(shown));
  // Both texts go in through one arg call, so a sequence such as %20 in the address is not taken
  // for a placeholder.
  DialogProvider()->ShowMessage(
      QStringLiteral("%1 could not be opened: %2 could be started on this machine.")
          .arg(shown, missing),
      QStringLiteral("Alert"), 0, 0, -1);
  return false;
}

bool OpenWebAddress(const QUrl& url, const TOpenUrl& open) {
  return OpenForUser(url, QStringLiteral("no web browser"), open);
}

}  // namespace zr::core::windows
