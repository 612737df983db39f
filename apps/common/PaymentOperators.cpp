// The financial operators list.
#include "apps/common/PaymentOperators.h"

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::apps {

// Builds the operators request, sends it with logging and splits the reply into three parallel
// lists. RequestPaymentOperators returns the raw result, which the caller then passes to
// ReadOperators.
QStringList OperatorsSlots(qint64 AccountID, const QString& Country) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, 7);
  slotList[0] = QString::number(AccountID);
  slotList[1] = QStringLiteral("1");
  slotList[2] = Country;
  return slotList;
}

std::optional<TPaymentOperators> ReadOperators(const core::RequestResult& result) {
  // No value means no reply came; a reply without operators gives three empty lists instead.
  if (!result || result->Size() == 0) return std::nullopt;
  // Slot 0 holds the row count. One list comes back per slot asked, even with no rows, so indexes
  // 0 to 2 exist below.
  TPagedReply group = ReadColumnGroup(*result, 0, {2, 3, 4});
  return TPaymentOperators{std::move(group.Columns[0]), std::move(group.Columns[1]),
                           std::move(group.Columns[2])};
}

core::RequestResult RequestPaymentOperators(core::TServerObject& server, const QString& category,
                                            qint64 AccountID, const QString& Country) {
  // SendLogged is found through the namespace of the server argument, core, whose header is
  // included here.
  return SendLogged(server, category, kOperatorsCommand, OperatorsSlots(AccountID, Country));
}

}  // namespace zr::apps
