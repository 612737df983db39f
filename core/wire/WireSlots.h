// Slot lists as the platform writes them: escaped slots, each ended by the
// record separator.
#pragma once

#include <QString>
#include <QStringList>

#include "core/wire/Separators.h"
#include "core/wire/SlotEscapes.h"

namespace zr::core::wire {

// Line breaks escaped; with filterDelimiters every field separator removed.
QString EscapeSlot(QString slot, bool filterDelimiters);
// Escapes restored and any record separator removed.
QString UnescapeSlot(QString slot);

// True when the slot arrives as itself on the other side: its escaped text
// holds no record separator, does not fuse with the one that follows, and
// unescapes to the slot (without field separators when filtered).
bool SlotTravelsIntact(const QString& slot, bool filterDelimiters);
// Empty when every slot travels intact, else why the request cannot be sent.
QString RefusedSlotsError(const QStringList& slotList, bool filterDelimiters);

// Every slot escaped and followed by the record separator.
QString JoinSlots(const QStringList& slotList, bool filterDelimiters);
// The terminated slots of a text, unescaped; text after the last separator is dropped.
QStringList SplitSlots(const QString& text);

}  // namespace zr::core::wire
