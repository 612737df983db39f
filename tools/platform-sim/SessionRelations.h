// Relation requests as the platform keeps them: an accepted one leaves the
// pending list and the invitations and joins the confirmed relations; a
// cancelled one leaves the pending list.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

#include "tools/platform-sim/SessionRows.h"
#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class Relations final {
 public:
  void Register(SessionHandlers& handlers);

 private:
  using Answer = std::optional<SessionAnswer>;
  Answer Accept(const QStringList& s, const DemoAnswer& demo);
  Answer Cancel(const QStringList& s, const DemoAnswer& demo);
  Answer List(const QStringList& s, const DemoAnswer& demo);

  struct Owner {
    std::vector<Row> accepted;  // newest first
    QSet<QString> requests;     // answered, by request
    QSet<QString> users;        // whose relation request was answered
  };
  struct Request {
    QString owner;  // the user whose list showed it
    Row row;
  };
  void Remember(const QString& owner, const QStringList& reply);
  void Answered(const QString& request, bool accepted);
  // Every row of the list the request asks for, the session's changes made.
  std::vector<Row> AllRows(const QStringList& s, const Owner& owner, const DemoAnswer& demo) const;

  QHash<QString, Request> requests_;  // pending requests the lists have shown
  QHash<QString, Owner> owners_;      // user whose lists changed -> the changes
};

}  // namespace zr::sim
