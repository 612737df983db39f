// The account's identifiers at its financial operators: the list, the add
// of an operator, and each identifier's save and removal. Record
// identifiers are 64-bit.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::wallet {

inline constexpr auto kLoadOperatorsIdentifiersCommand = "ACCOUNT_LOAD_OPERATORS_IDENTIFIERS";
inline constexpr auto kAddFinancialsOperatorsCommand = "ACCOUNT_ADD_FINANCIALS_OPERATORS";
inline constexpr auto kSaveOperatorIdentifierCommand =
    "ACCOUNT_SAVE_FINANCIALS_OPERATORS_IDENTIFIER";
inline constexpr auto kRemoveOperatorIdentifierCommand =
    "ACCOUNT_REMOVE_FINANCIALS_OPERATORS_IDENTIFIER";

struct TOperatorIdentifier {
  qint64 NEng = 0;
  QString OperatorName, Identifier;
  bool Disabled = false;  // the flag column is exactly "1"
};

struct TOperatorIdentifiers {
  std::vector<TOperatorIdentifier> Rows;
  int Blocks = 0;
};

QStringList LoadIdentifiersSlots(qint64 AccountID, int Block);
// Rows up to the first record identifier that is no number.
std::optional<TOperatorIdentifiers> ReadOperatorIdentifiers(const core::RequestResult& result);
QStringList AddOperatorSlots(qint64 AccountID, qint64 UserID, const QString& OperatorID);
QStringList SaveIdentifierSlots(const TOperatorIdentifier& row);
QStringList RemoveIdentifierSlots(qint64 NEng);

core::RequestResult RequestOperatorIdentifiers(core::TServerObject& server, qint64 AccountID,
                                               int Block);
core::RequestResult RequestAddOperator(core::TServerObject& server, qint64 AccountID, qint64 UserID,
                                       const QString& OperatorID);
core::RequestResult RequestSaveIdentifier(core::TServerObject& server,
                                          const TOperatorIdentifier& row);
core::RequestResult RequestRemoveIdentifier(core::TServerObject& server, qint64 NEng);

}  // namespace zr::wallet
