// Request and reply framing of the platform protocol.
#include "core/WireFraming.h"

#include "core/FieldLists.h"
#include "platform/crypto/RequestCipher.h"

namespace zr::core::wire {

// Turns lists of text slots into the request and reply texts exchanged with the platform, and back
// again. Outgoing slots are escaped and each is closed by the record separator; an encrypted
// request is sealed under a key that contains its own command. ParseRequest and OpenReply undo
// this and accept a text only when its decrypted part repeats a word that travelled in front of
// it. JoinSlots does not test its slots, so RefusedSlotsError has to be asked before framing.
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
  // The first separator must start exactly where the slot ends. A slot of "**1ZREOLZR1" contains
  // no full separator, yet with the next one's leading "**" it forms one at index 0 instead of 11,
  // and the split would come too early.
  if ((escaped + csExtended).indexOf(csExtended) != escaped.size()) return false;
  QString expected = slot;
  if (filterDelimiters) expected.remove(csSimple);
  // Catches a slot that already contains escape text, which would come back as a line break.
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

QString RequestKeyText(const QString& keyConstant, const QString& command) {
  return keyConstant + command;
}

QString RequestPlaintext(const QStringList& slotList, const QString& command,
                         bool filterDelimiters) {
  QString plain = JoinSlots(slotList, filterDelimiters);
  // Slots a and b with command C give a, separator, b, separator, separator, C. ParseRequest cuts
  // off the last separator and C, which leaves both slots terminated for SplitSlots.
  plain += csExtended;
  plain += command;
  return plain;
}

QString FrameRequest(const QStringList& slotList, const QString& command, bool filterDelimiters,
                     bool encrypted, const QString& keyConstant) {
  // Without a command there is no key text to build, so the encrypted flag has no effect here.
  if (command.isEmpty()) return JoinSlots(slotList, filterDelimiters);
  const QString body =
      encrypted ? crypto::EncryptBase64(RequestPlaintext(slotList, command, filterDelimiters),
                                        RequestKeyText(keyConstant, command))
                : JoinSlots(slotList, filterDelimiters);
  return command + u' ' + body;
}

std::optional<DecodedRequest> ParseRequest(const QString& framed, const QString& keyConstant) {
  const qsizetype blank = framed.indexOf(u' ');
  // Rejects both a missing blank (-1) and a leading one (0), which would mean an empty command.
  if (blank <= 0) return std::nullopt;
  DecodedRequest request;
  request.command = framed.left(blank);
  // The command is part of the key, so it has to be cut out before decryption.
  const auto plain =
      crypto::DecryptBase64(framed.mid(blank + 1), RequestKeyText(keyConstant, request.command));
  if (!plain) return std::nullopt;
  const QString ending = csExtended + request.command;
  if (!plain->endsWith(ending)) return std::nullopt;
  request.slotList = SplitSlots(plain->left(plain->size() - ending.size()));
  return request;
}

QString FrameReply(const QStringList& slotList, const QString& replyKey, const QString& innerWord) {
  const QString inner = innerWord + u' ' + JoinSlots(slotList, false);
  return replyKey + u' ' + crypto::EncryptBase64(inner, replyKey);
}

OpenedReply OpenReply(const QString& reply) {
  OpenedReply opened;
  const qsizetype blank = reply.indexOf(u' ');
  const QString key = blank < 0 ? reply : reply.left(blank);
  const auto plain = crypto::DecryptBase64(blank < 0 ? QString() : reply.mid(blank + 1), key);
  // The status still has its default here, DecryptFailed.
  if (!plain) return opened;
  const qsizetype innerBlank = plain->indexOf(u' ');
  const QStringView word =
      innerBlank < 0 ? QStringView(*plain) : QStringView(*plain).left(innerBlank);
  if (word != key) {
    opened.status = ReplyStatus::InvalidVersion;
    opened.text = QString::fromLatin1(kInvalidVersionText);
    return opened;
  }
  opened.status = ReplyStatus::Ok;
  // A decrypted text of just the key word is Ok with empty text.
  if (innerBlank >= 0) opened.text = plain->mid(innerBlank + 1);
  return opened;
}

}  // namespace zr::core::wire
