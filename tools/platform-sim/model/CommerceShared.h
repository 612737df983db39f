// What the seller's command files share.
#pragma once

#include <QString>
#include <QVariant>

#include "tools/platform-sim/model/DemoModel.h"

namespace zr::sim {

inline bool KnownAccount(DemoModel& model, const QString& account) {
  return model.Count(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE id = ?"),
                     {account.toLongLong()}) > 0;
}

// A text slot bound as text, never NULL (the columns are NOT NULL).
inline QVariant Text(const QString& text) {
  return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// A switch as stored: "1" on, anything else off.
inline QString OnOff(const QString& text) {
  return text == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
}

// A price as typed ("6,500" or "6500.5"); false unless it is above 0.
inline bool ReadPrice(const QString& text, double& value) {
  bool ok = false;
  value = QString(text).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
  return ok && value > 0;
}

}  // namespace zr::sim
