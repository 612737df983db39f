/*
 * Lets the user pick a CSV file and returns its leading bytes, or an empty array when the dialog
 * is cancelled or the file won't open.
 */
#include "apps/inquiry/windows/ImportFile.h"

#include <QFile>

#include "apps/inquiry/ScriptTexts.h"
#include "core/windows/logic/DialogProvider.h"

namespace zr::apps::inquiry {

QByteArray ChooseImportFile() {
  const QString name = core::windows::DialogProvider()->OpenFileNameFiltered(
      QStringLiteral("Import pictures from computer"), QStringLiteral("CSV (*.csv)"));
  QFile file(name);
  if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  return file.read(kMaxImportBytes);
}

}  // namespace zr::apps::inquiry
