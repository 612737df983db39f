// The texts of a transfer: its number forms, the hooks' parameter objects and the notice bodies.
#pragma once

#include <QString>
#include <optional>

#include "platform/settings/RegionalSettings.h"

namespace zr::payments {

// The shortest text of the value with at most 15 significant digits, no thousands separator.
QString GeneralNumber(double Value, QChar DecimalSeparator);
// "#,##0.00" with the given separators.
QString GroupedAmount(double Value, const settings::FormatSettings& Formats);

// A member of the options text, "0" when it is missing or empty.
QString OptionValue(const QString& Options, const char* Name);
// A fee text of the options as a number: the host's decimal separator first, then ".". None when
// it is not a number of 0 or more.
std::optional<double> FeeValue(const QString& Text, QChar DecimalSeparator);

// The options as the hooks receive them: a JSON object as written (trimmed), anything else as a
// JSON string.
QString OptionsPart(const QString& Options);
// {"Pin":"", "PinKey":…, "SessionID":…, "Options":…}: the typed code never goes to a hook.
QString PinFailParameters(const QString& PinKey, const QString& SessionID, const QString& Options);
// {"SessionID":…, "Options":…}
QString MovementParameters(const QString& SessionID, const QString& Options);

// One party's notice body, CR LF between lines; names cut to 16 characters. Incoming picks the
// receiver's words. Empty for a language other than "EN" and "FR".
struct TNoticeBody {
  QString LanguageID;
  bool Incoming = false;
  QString Amount, Balance, Currency;  // the amounts already formatted
  QString FromName, ToName, TypeName;
};
QString NoticeBody(const TNoticeBody& Body);

}  // namespace zr::payments
