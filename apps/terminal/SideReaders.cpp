// Short or broken replies read as what they hold; nothing indexes past them.
#include "apps/terminal/SideReaders.h"

#include <algorithm>
#include <array>

#include "apps/terminal/ScreenReader.h"
#include "core/request/ServerObject.h"
#include "core/wire/FieldLists.h"

namespace zr::apps::terminal {
namespace {

constexpr int kSearchColumns = 9;  // reply slots 2 to 10
constexpr int kStatsSlot = 20;
constexpr int kPagesSlot = 21;

// Missing, unreadable or negative text counts as 0, so "abc" and "-3" both give no rows or pages
// and no loop runs on a negative count.
int CountOf(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? std::max(value, 0) : 0;
}

// Each entry reads as item, image, type, and one unreadable part drops that entry alone:
// "5:77:1,6:x:2" gives a single picture. A missing part comes from value() as an empty string,
// which fails its conversion.
std::vector<TBannerPicture> ReadBannerPictures(const QString& field) {
  std::vector<TBannerPicture> pictures;
  for (const QString& entry : field.split(u',', Qt::SkipEmptyParts)) {
    const QStringList parts = entry.split(u':');
    bool item = false, image = false, type = false;
    TBannerPicture picture{parts.value(0).toLongLong(&item), parts.value(1).toLongLong(&image),
                           parts.value(2).toInt(&type)};
    if (item && image && type) pictures.push_back(picture);
  }
  return pictures;
}

}  // namespace

QString TSearchResult::RowText() const {
  QString text = SearchText1 + u'\n';
  if (SearchText3 != SearchText1) text += SearchText3 + u'\n';
  return text + AccountName + u'\n' + StartCode();
}

TSearchPage ReadSearchPage(const QString& reply) {
  TSearchPage page;
  const TProxyReply read = ReadProxyReply(reply);
  if (read.Kind == TReplyKind::Refusal) {
    page.Refused = true;
    page.Text = reply;
    return page;
  }
  const QStringList slotList = ReplySlots(read.Text);
  // Slot 0 states the row count. It passes through HeldRowCount with the column slots before a
  // column is split or a row is built by it.
  const int rows = core::HeldRowCount(CountOf(slotList.value(0)), slotList.mid(2, kSearchColumns));
  page.Stats = slotList.value(kStatsSlot);
  page.Pages = CountOf(slotList.value(kPagesSlot));
  std::array<QStringList, kSearchColumns> columns;
  for (int c = 0; c < kSearchColumns; ++c) {
    // A reply cut short keeps what it has: with 8 slots the loop ends at c = 6, columns 0 to 5 are
    // filled and the later ones stay empty.
    if (2 + c >= slotList.size()) {
      page.Complete = false;
      break;
    }
    columns[c] = core::UnpackColumn(slotList[2 + c], rows);
  }
  for (int i = 0; i < rows; ++i) {
    // value() gives an empty string where a column is shorter than the rows. The nine calls follow
    // the member order of TSearchResult, so reordering that struct would mix up the fields.
    auto at = [&](int c) { return columns[c].value(i); };
    page.Results.push_back({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8)});
  }
  return page;
}

std::optional<TAdsDetail> ReadBanner(const QString& reply) {
  const QStringList fields = reply.split(u'|');
  // This check keeps the direct indexing up to fields[6] in range; the web link is optional and is
  // therefore read through value(7).
  if (fields.size() < 7) return std::nullopt;
  bool ok = false;
  TAdsDetail ads;
  ads.Duration = fields[0].trimmed().toInt(&ok);
  if (!ok || ads.Duration <= 0) return std::nullopt;
  ads.Pictures = ReadBannerPictures(fields[1]);
  ads.BusinessName = fields[2];
  ads.Description = fields[3];
  ads.TextColor = fields[4];
  ads.BackColor = fields[5];
  ads.UssdLink = fields[6];
  ads.WebLink = fields.value(7);
  return ads;
}

// Fields after the second are ignored: "1,25,x" gives state "1" and count "25".
std::optional<TStateCount> ReadStateCount(const QString& reply) {
  const QStringList fields = reply.split(u',');
  if (fields.size() < 2) return std::nullopt;
  return TStateCount{fields[0].trimmed(), fields[1].trimmed()};
}

}  // namespace zr::apps::terminal
