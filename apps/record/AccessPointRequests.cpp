// Slots and sending of the access point requests.
#include "apps/record/AccessPointRequests.h"

#include "core/request/LoggedRequest.h"
#include "core/request/ServerObject.h"
#include "core/wire/FieldLists.h"

namespace zr::apps {
namespace {

// Lays out the slot lists of the access point requests and sends them. The builders start from
// Head, which sizes the list and writes the identifier and account; the Request functions choose
// the command and delimiter filtering, then pass the caller's finished list to Send. No state is
// kept between calls.
constexpr int kLoadSlotCount = 5;
constexpr int kCashLoadSlotCount = 12;

core::RequestResult Send(core::TServerObject& server, const QString& command,
                         const QStringList& slotList, bool filterDelimiters) {
  core::RequestOptions options;
  options.filterDelimiters = filterDelimiters;
  return core::SendLogged(server, QStringLiteral("apps.record"), command, slotList, options);
}

QStringList Head(int count, qint64 ID, qint64 AccountID) {
  QStringList slotList;
  // The list must be sized before the writes below, as indexing a QStringList does not grow it.
  core::InitializeDataBuffer(slotList, count);
  slotList[0] = QString::number(ID);
  slotList[1] = QString::number(AccountID);
  return slotList;
}

}  // namespace

QStringList LoadSlots(qint64 ID, qint64 AccountID, TServiceType type) {
  QStringList slotList = Head(kLoadSlotCount, ID, AccountID);
  // Slots 3 and 4 stay as the buffer was initialised.
  slotList[2] = QString::number(int(type));
  return slotList;
}

QStringList CashLoadSlots(qint64 ID, qint64 AccountID) {
  return Head(kCashLoadSlotCount, ID, AccountID);
}

QStringList CodeRequestSlots(qint64 ID, qint64 AccountID) {
  return LoadSlots(ID, AccountID, TServiceType::Inquiry);
}

core::RequestResult RequestLoad(core::TServerObject& server, const QStringList& slotList) {
  return Send(server, QString::fromLatin1(kLoadCommand), slotList, true);
}

core::RequestResult RequestCode(core::TServerObject& server, const QStringList& slotList) {
  return Send(server, QString::fromLatin1(kCodeRequestCommand), slotList, true);
}

core::RequestResult RequestSave(core::TServerObject& server, TServiceType type,
                                const QStringList& slotList) {
  // The type decides both the command and the filtering, so the two must change together; vote,
  // cash collect and market share the second call.
  if (type == TServiceType::Inquiry)
    return Send(server, QString::fromLatin1(kSaveFinalCommand), slotList, false);
  return Send(server, QString::fromLatin1(kSaveCommand), slotList, true);
}

}  // namespace zr::apps
