// Operator identifier requests.
#include "wallet/users/OperatorIdentifierRequests.h"

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::wallet {
namespace {

// Builds and sends the four operator identifier commands: load, add, save and remove. Each request
// has a function that lays its values out in numbered text slots and another that sends them under
// a shared log category. Loaded pages come back through ReadOperatorIdentifiers, and the NEng read
// there identifies the row when it is saved or removed.
const QString kUsersCategory = QStringLiteral("wallet.users");
constexpr int kOperationSlots = 7;

QStringList EmptySlots(int count) {
  QStringList s;
  core::InitializeDataBuffer(s, count);
  return s;
}

}  // namespace

// Account 42 and block 2 give "42" in slot 0 and "2" in slot 10, the last of the eleven; those
// between are not filled.
QStringList LoadIdentifiersSlots(qint64 AccountID, int Block) {
  QStringList s = EmptySlots(11);
  s[0] = QString::number(AccountID);
  s[10] = QString::number(Block);
  return s;
}

std::optional<TOperatorIdentifiers> ReadOperatorIdentifiers(const core::RequestResult& result) {
  // No result gives nullopt, which a caller can tell apart from an answered but empty list.
  if (!result) return std::nullopt;
  std::vector<QStringList> columns;
  // Field 0 gives the row count. Fields 2, 3, 4 and 7 land in columns[0] to columns[3], so the
  // NEng read below comes from field 7.
  const int rows = apps::UnpackColumns(*result, result->Int(0).value_or(0), {2, 3, 4, 7}, columns);
  TOperatorIdentifiers list;
  list.Blocks = result->Int(1).value_or(0);
  for (int i = 0; i < rows; ++i) {
    bool number = false;
    const qint64 neng = columns[3][i].toLongLong(&number);
    // The first row whose NEng is not a number ends the reading; the rows before it are kept.
    if (!number) break;
    list.Rows.push_back({neng, columns[0][i], columns[1][i], columns[2][i] == u"1"});
  }
  return list;
}

QStringList AddOperatorSlots(qint64 AccountID, qint64 UserID, const QString& OperatorID) {
  QStringList s = EmptySlots(kOperationSlots);
  s[0] = QString::number(AccountID);
  s[1] = QString::number(UserID);
  s[2] = OperatorID;
  return s;
}

QStringList SaveIdentifierSlots(const TOperatorIdentifier& row) {
  QStringList s = EmptySlots(kOperationSlots);
  s[0] = QString::number(row.NEng);
  s[1] = row.Identifier;
  // Written as "1" or "0", in line with the reader above, which takes only "1" as true.
  s[2] = row.Disabled ? QStringLiteral("1") : QStringLiteral("0");
  return s;
}

// NEng alone names the row to remove, but the request still has the same seven slots as add and
// save.
QStringList RemoveIdentifierSlots(qint64 NEng) {
  QStringList s = EmptySlots(kOperationSlots);
  s[0] = QString::number(NEng);
  return s;
}

core::RequestResult RequestOperatorIdentifiers(core::TServerObject& server, qint64 AccountID,
                                               int Block) {
  return core::SendLogged(server, kUsersCategory, kLoadOperatorsIdentifiersCommand,
                          LoadIdentifiersSlots(AccountID, Block));
}

core::RequestResult RequestAddOperator(core::TServerObject& server, qint64 AccountID, qint64 UserID,
                                       const QString& OperatorID) {
  return core::SendLogged(server, kUsersCategory, kAddFinancialsOperatorsCommand,
                          AddOperatorSlots(AccountID, UserID, OperatorID));
}

core::RequestResult RequestSaveIdentifier(core::TServerObject& server,
                                          const TOperatorIdentifier& row) {
  return core::SendLogged(server, kUsersCategory, kSaveOperatorIdentifierCommand,
                          SaveIdentifierSlots(row));
}

core::RequestResult RequestRemoveIdentifier(core::TServerObject& server, qint64 NEng) {
  return core::SendLogged(server, kUsersCategory, kRemoveOperatorIdentifierCommand,
                          RemoveIdentifierSlots(NEng));
}

}  // namespace zr::wallet
