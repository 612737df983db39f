// Link-preview fetches over the platform's HTTP client.
#include "core/services/WebHelpers.h"

#include <QImage>

#include "platform/codec/AnsiCodec.h"
#include "platform/http/HttpGet.h"

namespace zr::core::services {

QString GetWebLinkSourceCode(const QString& URL) {
  http::HttpGetRequest request;
  request.Url = URL.toUtf8();
  request.UserAgent = kWebLinkAgent;
  request.NoCache = true;
  const http::HttpGetResult result = http::HttpGet(request);
  // A failed fetch and an empty page both give an empty text, so callers cannot tell them apart.
  return result.Ok ? codec::AnsiToUnicode(result.Body) : QString();
}

bool LoadImageFromUrl(const QString& Url, QImage* ImageComponent) {
  if (!ImageComponent) return false;
  http::HttpGetRequest request;
  request.Url = Url.toUtf8();
  const http::HttpGetResult result = http::HttpGet(request);
  // The bytes are decoded into a local image first, so *ImageComponent keeps its old picture when
  // the fetch or the decoding fails.
  QImage picture;
  if (!result.Ok || !picture.loadFromData(result.Body)) return false;
  *ImageComponent = std::move(picture);
  return true;
}

}  // namespace zr::core::services
