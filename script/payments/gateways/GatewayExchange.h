// One exchange with an outside gateway over the HTTP call: TLS verified where the address is
// https, a bounded read, no redirects (they would carry the credentials elsewhere).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace zr::payments {

struct TGatewayCall {
  QByteArray Method = "POST";
  QString Url;
  QList<QByteArray> HeaderLines;  // sent as given, in order
  QByteArray Body;
  bool HttpsOnly = false;  // a plain http address is refused, nothing sent
  int ReadTimeOutMs = 120000;
};

struct TGatewayAnswer {
  bool Replied = false;  // a whole reply arrived, whatever its status
  long Status = 0;
  QString StatusLine;  // "HTTP/1.1 503 Service Unavailable"
  QString Text;        // the body read as UTF-8
  QString Error;       // why nothing arrived
  // The client's view of a failed exchange: an error status or no reply.
  bool Failed() const { return !Replied || Status >= 400; }
  // What a failure reads as: the status line, or why nothing arrived.
  QString FailureMessage() const { return Replied ? StatusLine : Error; }
};

TGatewayAnswer GatewayExchange(const TGatewayCall& Call);

// A value put into a header line: line breaks would start a header of their own.
bool HeaderSafe(const QString& Value);

}  // namespace zr::payments
