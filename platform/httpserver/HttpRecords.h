// One HTTP request and the answer being built for it, as the embedded server hands them out.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace zr::httpserver {

struct THttpHeader {
  QString Name;
  QString Value;
};

struct THttpRequest {
  QString Method;
  QString Path;
  QString Target;  // the path with its query, as sent
  QString RemoteAddr;
  int RemotePort = 0;
  int LocalPort = 0;
  std::vector<THttpHeader> Headers;
  QByteArray Body;

  // The first header of that name (any case), or empty.
  QString Header(const QString& Name) const;
  QString ContentType() const { return Header(QStringLiteral("Content-Type")); }
};

struct THttpResponse {
  int StatusCode = 200;
  QString StatusText;  // kept for the writer's logs; the wire has the code's standard text
  QString ContentType;
  QString ContentEncoding;  // set only by our writer; the server never compresses on its own
  QString ETag;
  std::vector<THttpHeader> Headers;
  QByteArray Body;
  bool HeaderWritten = false;  // the answer is complete; a second writer must not change it

  bool HasHeader(const QString& Name) const;
  // Replaces a header of that name (any case) or adds it.
  void SetHeader(const QString& Name, const QString& Value);
};

}  // namespace zr::httpserver
