// Albums saved in the session, in the album list and the title dialog.
#include "tools/platform-sim/SessionAlbums.h"

namespace zr::sim {
namespace {

const QString kAlbumSave = QStringLiteral("ACCOUNT_IMAGE_ALBUMS_SAVE");
const QString kAlbumsList = QStringLiteral("ACCOUNT_IMAGE_ALBUMS_LIST");
const QString kAlbumLoad = QStringLiteral("ACCOUNT_IMAGE_ALBUMS_LOAD");
const QString kAlbumDetails = QStringLiteral("ACCOUNT_IMAGE_ALBUMS_DETAILS");

// The list reply: slot 0 rows, slot 1 pages, columns 2 to 7.
enum AlbumColumn { AlbumId = 2, AlbumImage, AlbumTitle, AlbumSystem, AlbumPictures, AlbumSpare };
const ColumnLayout kAlbumLayout{
    0, {AlbumId, AlbumImage, AlbumTitle, AlbumSystem, AlbumPictures, AlbumSpare}, 8};
// The details reply: slot 0 rows, slot 11 the album's total.
const ColumnLayout kAlbumPictureLayout{0, {2, 3, 4, 5, 6, 7, 8, 9, 10}, 12};

// AlbumTitle request slots: 0 account, 1 album ("0": a new one), 3 title.
bool NewAlbumAsked(const QStringList& s) {
  return s.value(1).isEmpty() || s.value(1) == u"0";
}

}  // namespace

void Albums::Register(SessionHandlers& handlers) {
  handlers.insert(kAlbumSave, Bound(this, &Albums::Save));
  handlers.insert(kAlbumsList, Bound(this, &Albums::List));
  handlers.insert(kAlbumLoad, Bound(this, &Albums::Load));
  handlers.insert(kAlbumDetails, Bound(this, &Albums::Details));
}

// The demo's reply is asked for before anything is stored: if its slot 0 is not "OK", that reply
// is passed on and the session's albums and titles stay as they were.
Albums::Answer Albums::Save(const QStringList& s, const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:album-save");
  const QString title = s.value(3).trimmed();
  if (title.isEmpty()) return Refusal(rule, QStringLiteral("Enter the album's title."));
  QStringList decided = demo(kAlbumSave, s).value_or(QStringList{QStringLiteral("OK")});
  if (decided.value(0) != u"OK") return SessionAnswer{decided, rule, {0, 1}};
  // Slot 1 is written below, but the fallback reply holds just "OK". Growing to two slots makes
  // that write valid, and a longer demo reply keeps its length.
  decided.resize(std::max<qsizetype>(decided.size(), 2));
  if (NewAlbumAsked(s)) {
    // The counter moves on after use, so the first new album is 7401 and the next 7402. The same
    // number goes into the reply and the stored row, which lets Details find it later.
    decided[1] = QString::number(nextAlbum_++);
    added_[s.value(0)].push_back({{AlbumId, decided[1]},
                                  {AlbumImage, QStringLiteral("0")},
                                  {AlbumTitle, title},
                                  {AlbumSystem, QStringLiteral("0")},
                                  {AlbumPictures, QStringLiteral("0")}});
  } else {
    decided[1] = s.value(1);
  }
  // New and renamed albums both get an entry here, which is what Load answers from. The key is the
  // album alone, without the account.
  titles_.insert(decided[1], title);
  return SessionAnswer{decided, rule, {0, 1}};
}

// Slot 0 the account; its new albums follow the demo's on the first page.
Albums::Answer Albums::List(const QStringList& s, const DemoAnswer& demo) {
  const std::vector<Row> added = added_.value(s.value(0));
  // The title map covers all accounts, so one saved title is enough for the session to answer any
  // account's list.
  if (added.empty() && titles_.isEmpty()) return std::nullopt;
  QStringList reply = demo(kAlbumsList, s).value_or(EmptyPage(kAlbumLayout));
  // The row's present title is the default of the lookup, so albums without a saved title keep
  // theirs.
  EditRows(reply, kAlbumLayout, [this](Row& row) {
    row[AlbumTitle] = titles_.value(row.value(AlbumId), row.value(AlbumTitle));
  });
  // An empty page slot reads as 0 and "-1" as -1, so both count as the first page, like "1".
  const bool firstPage = s.value(10).toInt() <= 1;
  if (firstPage && !added.empty()) {
    // The rows are copied out, extended, cleared from the reply and put back in one go, because
    // PrependRows alone would set the new albums before the demo's. Demo albums A and B with a new
    // 7401 become A, B, 7401.
    std::vector<Row> rows;
    for (int row = 0; row < RowCount(reply, kAlbumLayout); ++row)
      rows.push_back(RowAt(reply, kAlbumLayout, row));
    rows.insert(rows.end(), added.begin(), added.end());
    RemoveRows(reply, kAlbumLayout, [](const Row&) { return true; });
    PrependRows(reply, kAlbumLayout, rows);
  }
  return SessionAnswer{reply, QStringLiteral("session:albums"), {0, 10}};
}

Albums::Answer Albums::Load(const QStringList& s, const DemoAnswer&) {
  const auto title = titles_.constFind(s.value(1));
  // An album not saved in this session has no title here, and the method gives no answer.
  if (title == titles_.cend()) return std::nullopt;
  return SessionAnswer{{QStringLiteral("OK"), *title}, QStringLiteral("session:album-title"), {1}};
}

// A new album holds no pictures yet.
Albums::Answer Albums::Details(const QStringList& s, const DemoAnswer&) {
  // Slot 0 is the album and not the account, so the albums of all accounts are searched.
  for (const auto& albums : added_)
    for (const Row& album : albums)
      if (album.value(AlbumId) == s.value(0)) {
        QStringList reply = EmptyPage(kAlbumPictureLayout);
        reply[11] = QStringLiteral("0");
        return SessionAnswer{reply, QStringLiteral("session:album"), {0}};
      }
  return std::nullopt;
}

}  // namespace zr::sim
