// Pieces of HTML pages and links for link previews: elements, picture
// links, and links made absolute against the page's address.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::core::services {

// The text between the first Ini and the next Fin; empty when either is missing.
QString ExtractHTMLElement(const QString& Ini, const QString& Fin, const QString& StrIn);
// Every value that follows Ini and ends at Fin, made absolute against Url.
void ExtractHTMLElementAttribut(const QString& Ini, const QString& other, const QString& Fin,
                                const QString& StrIn, QStringList& ItemsList, const QString& Url);
// srcImage when it holds "http", else the page's folder + srcImage.
QString verifierHttp(const QString& Urlpage, const QString& srcImage);
// "//x" -> "http://x"; "/x" -> "http://" + the page's host + "/x".
QString VerifierSlash(const QString& urlPage, const QString& srcImage);
// Up to and including the last "/"; the whole text without one.
QString ExtractUrlFilePath(const QString& Url);
int CountNB_RelatifPath(const QString& url);
// src without its query; "../" levels resolved against the page's folder.
QString BuilImageUrlIntegrity(const QString& URLpage, const QString& src);

}  // namespace zr::core::services
