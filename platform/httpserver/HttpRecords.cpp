// Header look-ups of the request and answer records.
#include "platform/httpserver/HttpRecords.h"

namespace zr::httpserver {
namespace {

// Finds a header by a linear scan that ignores case; a const record gets a read-only iterator and
// SetHeader a writable one, through which it changes the value in place.
template <typename Headers>
auto FindHeader(Headers& headers, const QString& name) {
  return std::find_if(headers.begin(), headers.end(), [&name](const THttpHeader& h) {
    return h.Name.compare(name, Qt::CaseInsensitive) == 0;
  });
}

}  // namespace

QString THttpRequest::Header(const QString& Name) const {
  const auto it = FindHeader(Headers, Name);
  return it == Headers.end() ? QString() : it->Value;
}

bool THttpResponse::HasHeader(const QString& Name) const {
  return FindHeader(Headers, Name) != Headers.end();
}

void THttpResponse::SetHeader(const QString& Name, const QString& Value) {
  // Only the first match is replaced, so later headers of the same name keep their values.
  const auto it = FindHeader(Headers, Name);
  if (it != Headers.end())
    it->Value = Value;
  else
    Headers.push_back({Name, Value});
}

}  // namespace zr::httpserver
