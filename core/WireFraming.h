// The platform wire format: slot escapes, request and reply framing, shared by
// the request object and the platform simulator.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

#include "core/SlotEscapes.h"

namespace zr::core::wire {

// Field separator written after every row of a column slot.
inline constexpr QChar csSimple = u'`';
// Record separator ending every slot of a request and of a reply.
inline const QString csExtended = QStringLiteral("**1ZREOLZR1**");
// Packet split marker; kept for callers, the exchange does not use it.
inline const QString csExtendedSplit = QStringLiteral("*#ZREOLPKTSPT#*");

inline constexpr auto kProtocolFinalPath = "/ZR/PROTOCOLFINAL";
inline constexpr auto kCheckConnectionPath = "/ZR/CheckConnection";
inline constexpr auto kInvalidVersionText = "Invalid version. Update please.";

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

// The request-layer key text: the deployment constant followed by the command.
QString RequestKeyText(const QString& keyConstant, const QString& command);

// The request text before AES: the joined slots, one more separator, the command.
QString RequestPlaintext(const QStringList& slotList, const QString& command,
                         bool filterDelimiters);

// The request text handed to the outer layer: "CMD " + AES(plaintext) when
// encrypted, "CMD " + joined slots when not; only the joined slots without a command.
QString FrameRequest(const QStringList& slotList, const QString& command, bool filterDelimiters,
                     bool encrypted, const QString& keyConstant);

struct DecodedRequest {
  QString command;
  QStringList slotList;
};

// Inverse of FrameRequest with encryption on (the server side); empty on any
// mismatch (no command, bad AES, plaintext not ending with the command).
std::optional<DecodedRequest> ParseRequest(const QString& framed, const QString& keyConstant);

// The reply before the outer layer: "K " + AES_K(innerWord + " " + joined slots).
// innerWord is the key itself on a sound reply.
QString FrameReply(const QStringList& slotList, const QString& replyKey, const QString& innerWord);
inline QString FrameReply(const QStringList& slotList, const QString& replyKey) {
  return FrameReply(slotList, replyKey, replyKey);
}

enum class ReplyStatus { Ok, InvalidVersion, DecryptFailed };

struct OpenedReply {
  ReplyStatus status = ReplyStatus::DecryptFailed;
  QString text;  // the terminated, still escaped slots when Ok
};

// Opens a reply after the outer layer: key word, inner decryption, key check.
OpenedReply OpenReply(const QString& reply);

}  // namespace zr::core::wire
