// One lock for all lists: a loader fills a name list and its identifier list
// one after the other, and readers copy.
#include "core/records/ReferenceLists.h"

#include <QMutexLocker>
#include <limits>

#include "core/wire/FieldLists.h"
#include "core/wire/Separators.h"
#include "platform/log/Log.h"

namespace zr::core {

QStringList TReferenceLists::Get(TRefList list) const {
  QMutexLocker lock(&mutex_);
  return lists_[size_t(list)];
}

void TReferenceLists::Set(TRefList list, QStringList items) {
  QMutexLocker lock(&mutex_);
  lists_[size_t(list)] = std::move(items);
}

void TReferenceLists::Publish(TRefListItems lists) {
  QMutexLocker lock(&mutex_);
  for (auto& [list, items] : lists) lists_[size_t(list)] = std::move(items);
}

bool TReferenceLists::IsEmpty(TRefList list) const {
  QMutexLocker lock(&mutex_);
  return lists_[size_t(list)].isEmpty();
}

void TReferenceLists::Clear(std::initializer_list<TRefList> lists) {
  QMutexLocker lock(&mutex_);
  for (TRefList list : lists) lists_[size_t(list)].clear();
}

void TReferenceLists::ClearAll() {
  QMutexLocker lock(&mutex_);
  for (QStringList& list : lists_) list.clear();
  relations_ = {};
}

TRelations TReferenceLists::Relations() const {
  QMutexLocker lock(&mutex_);
  return relations_;
}

void TReferenceLists::SetRelations(TRelations relations) {
  QMutexLocker lock(&mutex_);
  relations_ = std::move(relations);
}

namespace {

template <class T>
std::optional<T> ParseSigned(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  if (i == text.size()) return std::nullopt;
  // Accumulated as a negative number so the type's minimum fits.
  T value = 0;
  constexpr T kMin = std::numeric_limits<T>::min();
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    const T digit = T(c - u'0');
    if (value < (kMin + digit) / 10) return std::nullopt;
    value = value * 10 - digit;
  }
  if (negative) return value;
  if (value == kMin) return std::nullopt;
  return T(-value);
}

}  // namespace

std::optional<qint32> SlotToInt(QStringView text) {
  return ParseSigned<qint32>(text);
}

std::optional<qint64> SlotToInt64(QStringView text) {
  return ParseSigned<qint64>(text);
}

bool UnpackColumn(const QStringList& reply, int column, int countSlot, QStringList& out) {
  if (column >= reply.size() || countSlot >= reply.size()) return false;
  const std::optional<qint32> rows = SlotToInt(reply[countSlot]);
  if (!rows) return false;
  // A count past what the column holds would repeat a separator-free column
  // that many times: a malformed reply, not rows.
  if (*rows > reply[column].count(wire::csSimple) + 1) {
    log::Write(QStringLiteral("core.request"), QStringLiteral("Malformed reply"),
               QStringLiteral("row count %1 exceeds its column").arg(*rows));
    return false;
  }
  out.clear();
  GetStringFieldsAsList(reply[column], *rows, out);
  return true;
}

}  // namespace zr::core
