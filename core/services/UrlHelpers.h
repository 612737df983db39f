// Pieces of HTML pages and links for link previews: elements, picture
// links, and links made absolute against the page's address.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace zr::core::services {

// The text between the first Ini and the next Fin; empty when either is missing.
QString ExtractHTMLElement(const QString& Ini, const QString& Fin, const QString& StrIn);
// After each Ini, the text after the next other (when given) up to the next
// Fin, kept when it names a file with an extension other than ".php" and
// ".html", made absolute against Url.
void ExtractHTMLElementAttribut(const QString& Ini, const QString& other, const QString& Fin,
                                const QString& StrIn, QStringList& ItemsList, const QString& Url);
// srcImage when it holds "http", else the page's folder + srcImage.
QString verifierHttp(const QString& Urlpage, const QString& srcImage);
// "//x" -> "http://x"; "/x" -> the page's scheme and host + "/x".
QString VerifierSlash(const QString& urlPage, const QString& srcImage);
// Up to and including the last "/"; the whole text without one.
QString ExtractUrlFilePath(const QString& Url);
int CountNB_RelatifPath(const QString& url);
// src without its query; "../" levels resolved against the page's folder,
// never above its host.
QString BuilImageUrlIntegrity(const QString& URLpage, const QString& src);
// A link written by someone else as an http(s) address: "http://" goes
// before a text without "http://" or "https://"; another scheme, no host or
// a malformed address gives none.
std::optional<QUrl> WebAddressOf(const QString& LinkText);
// Already an absolute http(s) address with a host.
bool IsAbsoluteWebAddress(const QString& link);

}  // namespace zr::core::services
