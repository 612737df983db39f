// The API switch's top-up request and answer. Pure, for tests and fuzzing.
#pragma once

#include <QString>
#include <optional>

namespace zr::builtins {

// {"Phone":…,"montant":…,"Currency":…,"OperatorID":…}, every value a JSON string.
QString SwitchTopUpBody(const QString& Phone, const QString& Amount, const QString& Currency,
                        const QString& OperatorID);

// The members as their value texts; an absent member stays empty.
struct TSwitchAnswer {
  std::optional<QString> Status, Message, TransactionId;
};

// Raises EZRException when the text is no JSON object.
TSwitchAnswer ReadSwitchAnswer(const QString& Answer);

// The member's text; raises EZRException "Member "<name>" not found" for an absent one.
QString SwitchMember(const std::optional<QString>& Member, const char* Name);

// The transaction identifier alone; "" when it cannot be read.
QString SwitchTransactionId(const QString& Answer);

}  // namespace zr::builtins
