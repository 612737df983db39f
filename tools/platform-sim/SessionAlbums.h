// Photo albums as the platform keeps them: a saved new album is listed with
// the account's albums, a renamed one shows and loads its new title.
#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "tools/platform-sim/SessionRows.h"
#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class Albums final {
 public:
  void Register(SessionHandlers& handlers);

 private:
  using Answer = std::optional<SessionAnswer>;
  Answer Save(const QStringList& s, const DemoAnswer& demo);
  Answer List(const QStringList& s, const DemoAnswer& demo);
  Answer Load(const QStringList& s, const DemoAnswer& demo);
  Answer Details(const QStringList& s, const DemoAnswer& demo);

  QHash<QString, std::vector<Row>> added_;  // account -> albums saved, oldest first
  QHash<QString, QString> titles_;          // album -> the title saved last
  qint64 nextAlbum_ = 7401;
};

}  // namespace zr::sim
