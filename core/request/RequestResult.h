// The typed outcome of one platform request: the reply's slots or why there
// is none.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace zr::core {

enum class RequestFailure {
  Offline,         // the session is offline; nothing was sent
  BadSlot,         // a slot would not arrive as itself; nothing was sent
  Envelope,        // the outer layer refused the request
  Transport,       // no complete answer (connection refused or closed, time-out, 5xx)
  Refused,         // the platform could not read the request (HTTP 4xx)
  Undecodable,     // the answer could not be opened (outer layer, key, AES)
  InvalidVersion,  // the platform answered "Invalid version. Update please."
  Unexpected,      // an exception inside the request road
};

struct RequestError {
  RequestFailure kind = RequestFailure::Unexpected;
  QString message;
  long httpStatus = 0;
};

struct RequestOptions {
  bool filterDelimiters = true;
  bool encrypted = true;
  int cacheLevel = 0;
};

// Slots that carry backquote-ended lists of their own go out as they are.
inline constexpr RequestOptions kUnfilteredSlots{false, true, 0};

// A reply's slots, read by position through the typed accessors; a missing
// slot reads as empty text or no number.
class Reply final {
 public:
  Reply() = default;
  explicit Reply(QStringList slotList) : slots_(std::move(slotList)) {}

  int Size() const { return int(slots_.size()); }
  bool Has(int index) const { return index >= 0 && index < slots_.size(); }
  QString Text(int index) const { return Has(index) ? slots_[index] : QString(); }
  std::optional<qint32> Int(int index) const;
  std::optional<qint64> Int64(int index) const;
  const QStringList& Slots() const { return slots_; }
  QStringList TakeSlots() { return std::move(slots_); }

 private:
  QStringList slots_;
};

class RequestResult final {
 public:
  RequestResult(Reply reply) : value_(std::move(reply)) {}
  RequestResult(RequestError error) : value_(std::move(error)) {}

  explicit operator bool() const { return std::holds_alternative<Reply>(value_); }
  const Reply& operator*() const { return std::get<Reply>(value_); }
  Reply& operator*() { return std::get<Reply>(value_); }
  const Reply* operator->() const { return &std::get<Reply>(value_); }
  const RequestError& Error() const { return std::get<RequestError>(value_); }

 private:
  std::variant<Reply, RequestError> value_;
};

}  // namespace zr::core
