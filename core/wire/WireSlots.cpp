// Escaping, joining and splitting of slot lists.
#include "core/wire/WireSlots.h"

#include "core/wire/FieldLists.h"

namespace zr::core::wire {

// Turns a slot list into one text and such a text back into slots. JoinSlots escapes and
// terminates without testing anything, so slots that would not read back have to be found
// beforehand with RefusedSlotsError, which tries the same escaping through SlotTravelsIntact.
// SplitSlots cuts at the separators first and unescapes each piece afterwards.
QString EscapeSlot(QString slot, bool filterDelimiters) {
  slot = EscapeLineBreaks(std::move(slot));
  if (filterDelimiters) slot.remove(csSimple);
  return slot;
}

QString UnescapeSlot(QString slot) {
  slot = UnescapeLineBreaks(std::move(slot));
  slot.remove(csExtended);
  return slot;
}

bool SlotTravelsIntact(const QString& slot, bool filterDelimiters) {
  const QString escaped = EscapeSlot(slot, filterDelimiters);
  // The 11-character slot "**1ZREOLZR1" fuses with the separator after it: the first match is at
  // 0, not 11, and a reader would cut there.
  if ((escaped + csExtended).indexOf(csExtended) != escaped.size()) return false;
  QString expected = slot;
  if (filterDelimiters) expected.remove(csSimple);
  // A slot that already spells **ZREOL10** would come back as a line feed and so differs here.
  return UnescapeLineBreaks(escaped) == expected;
}

QString RefusedSlotsError(const QStringList& slotList, bool filterDelimiters) {
  // The platform reads no other escape, so such a slot cannot be sent at all.
  for (qsizetype i = 0; i < slotList.size(); ++i) {
    if (!SlotTravelsIntact(slotList[i], filterDelimiters))
      return QStringLiteral("Slot %1 holds a record separator or an escape sequence").arg(i + 1);
  }
  return {};
}

QString JoinSlots(const QStringList& slotList, bool filterDelimiters) {
  QString out;
  qsizetype total = 0;
  for (const QString& slot : slotList) total += slot.size() + csExtended.size();
  out.reserve(total);
  for (const QString& slot : slotList) {
    out += EscapeSlot(slot, filterDelimiters);
    out += csExtended;
  }
  return out;
}

QStringList SplitSlots(const QString& text) {
  QStringList slotList;
  GetFieldsListFromString(text, slotList, csExtended);
  for (QString& slot : slotList) slot = UnescapeSlot(std::move(slot));
  return slotList;
}

}  // namespace zr::core::wire
