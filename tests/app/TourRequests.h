// What the demo platform's request log tells of a tour: requests that no rule
// answered, and requests naming an account or item that a rule answered
// without looking at it (so with some other one's data).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zr::tour {

// A command whose requests may go unanswered, and why the platform's empty
// answer is the right one there.
struct TFallThrough {
  QString Command;
  QString Reason;
};
const std::vector<TFallThrough>& AllowedFallThroughs();

// One text per faulty request (command, slots and what answered it); the log
// holds one JSON object a line. An unreadable log is a fault of its own.
QStringList RequestFaults(const QString& logPath);

// The same over lines already read.
QStringList RequestFaultsOf(const QList<QByteArray>& lines);

// The log's lines, none when it cannot be read.
QList<QByteArray> LogLines(const QString& logPath);
// The commands of the protocol requests among `lines` that a user's action
// sends, in order: the program's own polls and counters left out.
QStringList ActionRequests(const QList<QByteArray>& lines);

}  // namespace zr::tour
