// Checks of typed input the platform refuses.
#include "tools/platform-sim/model/InputChecks.h"

#include <QRegularExpression>

namespace zr::sim {

bool EmailAccepted(const QString& text) {
  static const QRegularExpression kEmail(
      QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}$"));
  return text.isEmpty() || kEmail.match(text).hasMatch();
}

}  // namespace zr::sim
