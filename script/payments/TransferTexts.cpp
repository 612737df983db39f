// Transfer texts, apart from the database.
#include "script/payments/TransferTexts.h"

#include <QStringList>
#include <cmath>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "script/runtime/protocol/JsonHelpers.h"

namespace zr::payments {
namespace {

// Turns the amounts, options and names of a transfer into the texts it hands out: numbers, JSON
// parameter objects and notice bodies. The functions keep no state and work from their arguments
// alone. The parameter builders quote identifiers with JsonString and pass the options through
// OptionsPart, so the joined text stays one JSON object whatever the options contain. NoticeBody
// takes amounts that were formatted beforehand, as GroupedAmount does.
constexpr int kNameLength = 16;

QString JsonString(const QString& Text) {
  return json::WriteFull(json::TJsonValue::String(Text));
}

}  // namespace

// Large values switch to an exponent, written in capitals: with "," as separator 0.5 gives "0,5"
// and 1e20 gives "1E+20".
QString GeneralNumber(double Value, QChar DecimalSeparator) {
  return QString::number(Value, 'g', 15).toUpper().replace(u'.', DecimalSeparator);
}

QString GroupedAmount(double Value, const settings::FormatSettings& Formats) {
  const QString fixed = QString::number(std::fabs(Value), 'f', 2);
  const QString whole = fixed.section(u'.', 0, 0);
  QString grouped;
  for (qsizetype i = 0; i < whole.size(); ++i) {
    // A separator goes in wherever the digits left are a multiple of three, but not in front of
    // the first. For -1234567.891 whole is "1234567", so it falls before positions 1 and 4 and the
    // result is "-1,234,567.89".
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += Formats.ThousandSeparator;
    grouped += whole.at(i);
  }
  // The sign is decided after rounding: -0.001 becomes "0.00" and loses its minus.
  const bool negative = Value < 0 && fixed != QLatin1String("0.00");
  return (negative ? QStringLiteral("-") : QString()) + grouped + Formats.DecimalSeparator +
         fixed.section(u'.', 1, 1);
}

QString OptionValue(const QString& Options, const char* Name) {
  QString value;
  runtime::GetSimpleJSonValue(Options, QString::fromLatin1(Name), value, QStringLiteral("0"), 0);
  return value.isEmpty() ? QStringLiteral("0") : value;
}

std::optional<double> FeeValue(const QString& Text, QChar DecimalSeparator) {
  const QString trimmed = Text.trimmed();
  bool ok = false;
  double value = QString(trimmed).replace(DecimalSeparator, u'.').toDouble(&ok);
  if (!ok) value = QString(trimmed).replace(u',', u'.').toDouble(&ok);
  // A negative fee would credit money that no account paid.
  if (!ok || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

QString OptionsPart(const QString& Options) {
  const QString trimmed = Options.trimmed();
  const json::TJsonReadResult read = json::ReadJson(trimmed);
  // Only an object is passed through unquoted. An array, a bare number or unreadable text becomes
  // a JSON string, and empty options become "".
  if (read.Value && read.Value->Kind == json::TJsonKind::Object) return trimmed;
  return JsonString(trimmed);
}

QString PinFailParameters(const QString& PinKey, const QString& SessionID, const QString& Options) {
  return QStringLiteral("{\"Pin\":\"\", \"PinKey\":") + JsonString(PinKey) +
         QStringLiteral(", \"SessionID\":") + JsonString(SessionID) +
         QStringLiteral(", \"Options\":") + OptionsPart(Options) + u'}';
}

QString MovementParameters(const QString& SessionID, const QString& Options) {
  return QStringLiteral("{\"SessionID\":") + JsonString(SessionID) +
         QStringLiteral(", \"Options\":") + OptionsPart(Options) + u'}';
}

QString NoticeBody(const TNoticeBody& Body) {
  const bool en = Body.LanguageID == QLatin1String("EN");
  if (!en && Body.LanguageID != QLatin1String("FR")) return {};
  QString head;
  if (Body.Incoming)
    head = en ? QStringLiteral("Credit In") : QStringLiteral("Credit Entrant");
  else
    head = en ? QStringLiteral("Credit Out") : QStringLiteral("Credit Sortant");
  // The French sender reads "Solde"; the French receiver keeps "Balance".
  const QString balance =
      en || Body.Incoming ? QStringLiteral("Balance: ") : QStringLiteral("Solde: ");
  const QStringList lines{
      head,
      (en ? QStringLiteral("Amount: ") : QStringLiteral("Montant: ")) + Body.Amount + u' ' +
          Body.Currency,
      balance + Body.Balance + u' ' + Body.Currency,
      (en ? QStringLiteral("From: ") : QStringLiteral("De: ")) + Body.FromName.left(kNameLength),
      (en ? QStringLiteral("To: ") : QStringLiteral("A: ")) + Body.ToName.left(kNameLength),
      QStringLiteral("Type: ") + Body.TypeName};
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace zr::payments
