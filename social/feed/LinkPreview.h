// A linked page's title and picture candidates for the composer's link
// preview, and the first candidate that loads.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

namespace zr::social::feed {

struct TLinkInfos {
  QString Title;
  // Absolute http(s) addresses in page order.
  QStringList Candidates;
};

// The page text read against its own address: the title between the first
// "<title>" and "</title>", the pictures of its image tags.
TLinkInfos ReadLinkInfos(const QString& page, const QString& address);
// Blocking: fetches the page; an address that is no web address fetches nothing.
TLinkInfos GetLinkInfos(const QString& address);

struct TLinkPicture {
  int Index = -1;  // the candidate that loaded; -1 when none did
  QImage Picture;
};

using TPictureLoad = std::function<bool(const QString& Url, QImage* picture)>;
// Blocking: the candidates from index `from` on, the next tried when one fails.
TLinkPicture LoadLinkPicture(const QStringList& candidates, int from, const TPictureLoad& load);
TLinkPicture LoadLinkPicture(const QStringList& candidates, int from);

}  // namespace zr::social::feed
