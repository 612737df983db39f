// Reply and request framing and the field lists on any text: splitting never
// fails, accepted slots come back as themselves, row counts stay bounded.
#include "core/protocol/WireFraming.h"
#include "core/records/ReferenceLists.h"
#include "core/wire/FieldLists.h"
#include "fuzz/FuzzSupport.h"
#include "platform/log/Log.h"

using namespace zr::core;

namespace {

// Runs each input through two kinds of test: CheckFraming and CheckColumn compare results, while
// the bare calls after them only have to return. The first four bytes supply the row count and the
// mode flags, and the rest is the text, so count and flags share bits. Framing and parsing are
// given this same constant.
const QString kConstant = QStringLiteral("12345678901234567");

void CheckFraming(const QString& text, bool filter) {
  const QStringList slotList = text.split(QChar(u'\0'));
  // A list the framing refuses has no round trip to check.
  if (!wire::RefusedSlotsError(slotList, filter).isEmpty()) return;
  QStringList expected = slotList;
  // With the filter on, separators inside a slot are expected to be gone after the trip.
  if (filter) expected.replaceInStrings(QString(wire::csSimple), QString());
  ZR_FUZZ_CHECK(wire::SplitSlots(wire::JoinSlots(slotList, filter)) == expected);
  const auto parsed = wire::ParseRequest(
      wire::FrameRequest(slotList, QStringLiteral("ITEMS_LIST"), filter, true, kConstant),
      kConstant);
  ZR_FUZZ_CHECK(parsed && parsed->slotList == expected);
}

void CheckColumn(const QString& column, qint32 count) {
  // The row put in beforehand shows that a refused column leaves the list as it was.
  QStringList rows{QStringLiteral("before")};
  // Two separators allow at most three rows, whatever the count claims.
  if (UnpackColumn({column, QString::number(count)}, 0, 1, rows))
    ZR_FUZZ_CHECK(rows.size() <= column.count(wire::csSimple) + 1);
  else
    ZR_FUZZ_CHECK(rows == QStringList{QStringLiteral("before")});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (zr::log::SetSink([](const zr::log::LogEntry&) {}), true);
  (void)quiet;
  if (size < 4) return 0;
  // Lowest byte first: 01 02 00 00 gives 513, and a fourth byte of 80 hex or more gives a negative
  // count.
  const qint32 count = qint32(data[0] | data[1] << 8 | data[2] << 16 | uint32_t(data[3]) << 24);
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data) + 4, qsizetype(size) - 4);
  CheckFraming(text, (data[0] & 1) != 0);
  CheckColumn(text, count);
  wire::SplitSlots(text);
  wire::OpenReply(text);
  wire::ParseRequest(text, kConstant);
  QStringList list;
  GetIDListDyn(text, list, QStringView(), data[1] & 1, data[1] & 2, data[1] & 4);
  GetFieldsListFromString(text, list, wire::csExtended);
  return 0;
}
