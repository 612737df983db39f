// Link and HTML element helpers of the link previews.
#include "core/services/UrlHelpers.h"

namespace zr::core::services {
namespace {

const QString kUp = QStringLiteral("../");

// The folder one level above a folder text ending in "/".
QString ParentFolder(const QString& folder) {
  QString trimmed = folder;
  if (trimmed.endsWith(QLatin1Char('/'))) trimmed.chop(1);
  const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : trimmed.left(slash + 1);
}

}  // namespace

QString ExtractHTMLElement(const QString& Ini, const QString& Fin, const QString& StrIn) {
  const qsizetype start = StrIn.indexOf(Ini);
  if (Ini.isEmpty() || Fin.isEmpty() || start < 0) return {};
  const qsizetype from = start + Ini.size();
  const qsizetype end = StrIn.indexOf(Fin, from);
  return end < 0 ? QString() : StrIn.mid(from, end - from);
}

void ExtractHTMLElementAttribut(const QString& Ini, const QString&, const QString& Fin,
                                const QString& StrIn, QStringList& ItemsList, const QString& Url) {
  if (Ini.isEmpty() || Fin.isEmpty()) return;
  qsizetype at = StrIn.indexOf(Ini);
  while (at >= 0) {
    const qsizetype from = at + Ini.size();
    const qsizetype end = StrIn.indexOf(Fin, from);
    if (end < 0) return;
    const QString value = StrIn.mid(from, end - from);
    if (!value.isEmpty()) ItemsList.append(verifierHttp(Url, value));
    at = StrIn.indexOf(Ini, end + Fin.size());
  }
}

QString verifierHttp(const QString& Urlpage, const QString& srcImage) {
  if (srcImage.contains(QStringLiteral("http"))) return srcImage;
  return ExtractUrlFilePath(Urlpage) + srcImage;
}

QString VerifierSlash(const QString& urlPage, const QString& srcImage) {
  if (srcImage.startsWith(QStringLiteral("//"))) return QStringLiteral("http:") + srcImage;
  if (!srcImage.startsWith(QLatin1Char('/'))) return srcImage;
  const QString scheme = QStringLiteral("http://");
  const qsizetype start = urlPage.indexOf(scheme);
  QString host;
  if (start >= 0) {
    const qsizetype from = start + scheme.size();
    const qsizetype end = urlPage.indexOf(QLatin1Char('/'), from);
    host = end < 0 ? urlPage.mid(from) : urlPage.mid(from, end - from);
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
  if (query >= 0) link.truncate(query);
  const int levels = CountNB_RelatifPath(link);
  if (levels == 0) return link;
  link.remove(kUp);
  QString folder = ExtractUrlFilePath(URLpage);
  for (int i = 0; i < levels; ++i) folder = ParentFolder(folder);
  return folder + link;
}

}  // namespace zr::core::services
