// Link and HTML element helpers of the link previews.
#include "core/services/UrlHelpers.h"

namespace zr::core::services {
namespace {

const QString kUp = QStringLiteral("../");
const QString kSchemeEnd = QStringLiteral("://");

// Where the path of an address begins (after "scheme://host"); 0 without a scheme.
qsizetype PathStart(const QString& url) {
  const qsizetype scheme = url.indexOf(kSchemeEnd);
  if (scheme < 0) return 0;
  const qsizetype slash = url.indexOf(QLatin1Char('/'), scheme + kSchemeEnd.size());
  return slash < 0 ? url.size() : slash;
}

// The folder one level above a folder text ending in "/"; the host's root
// stays the root.
QString ParentFolder(const QString& folder) {
  QString trimmed = folder;
  // The closing "/" must go first, or the search below would find it and return the same folder.
  if (trimmed.endsWith(QLatin1Char('/'))) trimmed.chop(1);
  const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return QString();
  const qsizetype root = PathStart(folder);
  return root > 0 && slash < root ? folder : trimmed.left(slash + 1);
}

// The path part's extension (from its last "." after its last "/"), the query left out.
QString FileExtension(const QString& link) {
  QString path = link;
  const qsizetype query = path.indexOf(QLatin1Char('?'));
  // The query is cut first because it may hold dots and slashes of its own.
  if (query >= 0) path.truncate(query);
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  if (dot < 0 || dot < path.lastIndexOf(QLatin1Char('/'))) return {};
  return path.mid(dot);
}

// The comparison is exact, so callers pass the scheme in lower case.
bool IsWebScheme(const QString& scheme) {
  return scheme == u"http" || scheme == u"https";
}

// Another scheme (file:, data:, qrc: …) is dropped, not hidden behind the page's folder.
bool HasOtherScheme(const QString& value) {
  const QString scheme = QUrl(value).scheme().toLower();
  // A relative link has an empty scheme and is let through.
  return !scheme.isEmpty() && !IsWebScheme(scheme);
}

bool IsPictureCandidate(const QString& value) {
  if (HasOtherScheme(value)) return false;
  const QString extension = FileExtension(value);
  // A size above 1 rules out both a missing extension and a lone dot.
  return extension.size() > 1 && extension != u".php" && extension != u".html";
}

QString AbsoluteLink(const QString& Url, const QString& value) {
  return verifierHttp(Url, BuilImageUrlIntegrity(Url, VerifierSlash(Url, value)));
}

}  // namespace

QString ExtractHTMLElement(const QString& Ini, const QString& Fin, const QString& StrIn) {
  const qsizetype start = StrIn.indexOf(Ini);
  // An empty Ini would be found at position 0, so empty markers are refused explicitly.
  if (Ini.isEmpty() || Fin.isEmpty() || start < 0) return {};
  const qsizetype from = start + Ini.size();
  const qsizetype end = StrIn.indexOf(Fin, from);
  return end < 0 ? QString() : StrIn.mid(from, end - from);
}

// With Ini <img, other src=" and Fin ", the text <img alt="x" src="a.png"> adds a.png, made
// absolute. Items are appended; what the list already holds stays.
void ExtractHTMLElementAttribut(const QString& Ini, const QString& other, const QString& Fin,
                                const QString& StrIn, QStringList& ItemsList, const QString& Url) {
  if (Ini.isEmpty() || Fin.isEmpty()) return;
  qsizetype at = StrIn.indexOf(Ini);
  while (at >= 0) {
    qsizetype from = at + Ini.size();
    if (!other.isEmpty()) {
      const qsizetype marker = StrIn.indexOf(other, from);
      // If the marker is not found from here on, no later Ini can have one either, so the whole
      // scan ends.
      if (marker < 0) return;
      from = marker + other.size();
    }
    const qsizetype end = StrIn.indexOf(Fin, from);
    if (end < 0) return;
    const QString value = StrIn.mid(from, end - from);
    if (IsPictureCandidate(value)) ItemsList.append(AbsoluteLink(Url, value));
    // Resuming after Fin moves the position forward each round, which ends the loop.
    at = StrIn.indexOf(Ini, end + Fin.size());
  }
}

QString verifierHttp(const QString& Urlpage, const QString& srcImage) {
  if (srcImage.contains(QStringLiteral("http"))) return srcImage;
  return ExtractUrlFilePath(Urlpage) + srcImage;
}

QString VerifierSlash(const QString& urlPage, const QString& srcImage) {
  // This test must come before the one for a single "/", which "//" would pass as well.
  if (srcImage.startsWith(QStringLiteral("//"))) return QStringLiteral("http:") + srcImage;
  if (!srcImage.startsWith(QLatin1Char('/'))) return srcImage;
  // An https page keeps its scheme for its own pictures.
  const bool secure = urlPage.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
  const QString scheme = secure ? QStringLiteral("https://") : QStringLiteral("http://");
  const qsizetype start = urlPage.indexOf(scheme, 0, Qt::CaseInsensitive);
  QString host;
  if (start >= 0) {
    const qsizetype from = start + scheme.size();
    qsizetype end = from;
    while (end < urlPage.size() && !QStringLiteral("/?#").contains(urlPage[end])) ++end;
    host = urlPage.mid(from, end - from);
  }
  return scheme + host + QLatin1Char('/') + srcImage.mid(1);
}

QString ExtractUrlFilePath(const QString& Url) {
  const qsizetype slash = Url.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? Url : Url.left(slash + 1);
}

int CountNB_RelatifPath(const QString& url) {
  return int(url.count(kUp));
}

QString BuilImageUrlIntegrity(const QString& URLpage, const QString& src) {
  QString link = src;
  const qsizetype query = link.indexOf(QLatin1Char('?'));
  // Cut before counting, so that a "../" inside the query is not taken for a level.
  if (query >= 0) link.truncate(query);
  const int levels = CountNB_RelatifPath(link);
  // A link without "../" goes back still relative; verifierHttp adds the folder later.
  if (levels == 0) return link;
  link.remove(kUp);
  QString folder = ExtractUrlFilePath(URLpage);
  for (int i = 0; i < levels; ++i) folder = ParentFolder(folder);
  return folder + link;
}

std::optional<QUrl> WebAddressOf(const QString& LinkText) {
  const QString text = LinkText.trimmed();
  if (text.isEmpty()) return std::nullopt;
  // Another scheme is refused, not hidden behind the prefix.
  const bool hasScheme = text.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
                         text.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
  if (!hasScheme && text.contains(kSchemeEnd)) return std::nullopt;
  const QUrl url(hasScheme ? text : QStringLiteral("http://") + text, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() || !IsWebScheme(url.scheme().toLower()))
    return std::nullopt;
  return url;
}

// Unlike WebAddressOf, this neither trims nor adds a scheme, so "a.com" is false.
bool IsAbsoluteWebAddress(const QString& link) {
  const QUrl url(link, QUrl::StrictMode);
  return url.isValid() && !url.host().isEmpty() && IsWebScheme(url.scheme().toLower());
}

}  // namespace zr::core::services
