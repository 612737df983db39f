// Outside texts of the payment services: the changed-rows checks and splitting, and the counts
// of message rows. Accepted names and identifiers hold nothing but identifier characters and
// whole numbers; splits join back; counts match the text they count.
#include <QRegularExpression>

#include "fuzz/FuzzSupport.h"
#include "script/payments/MessageCounts.h"
#include "script/payments/UpdatedIDsCheck.h"

using namespace zr::payments;

namespace {

void CheckUpdatedIDs(const TUpdatedIDsArgs& args) {
  static const QRegularExpression kName(QStringLiteral("^[A-Za-z0-9_$]{1,64}$"));
  static const QRegularExpression kIDs(QStringLiteral("^-?[0-9]{1,20}(,-?[0-9]{1,20})*$"));
  const std::optional<QString> refusal = UpdatedIDsRefusal(args);
  if (refusal) {
    ZR_FUZZ_CHECK(refusal->startsWith(QStringLiteral("Invalid ")));
    return;
  }
  ZR_FUZZ_CHECK(kName.match(args.TableName).hasMatch());
  ZR_FUZZ_CHECK(kName.match(args.UpdateField).hasMatch());
  ZR_FUZZ_CHECK(kIDs.match(args.NEngs).hasMatch());
  const QStringList ids = SplitKept(args.NEngs, QStringLiteral(","));
  const QStringList known = SplitKept(args.UpdateFieldValues, args.UpdateFieldValuesSeperator);
  ZR_FUZZ_CHECK(known.join(args.UpdateFieldValuesSeperator) == args.UpdateFieldValues);
  // Rows holding exactly the known values: nothing changed, or too few values.
  QHash<QString, QString> current;
  for (qsizetype i = 0; i < ids.size() && i < known.size(); ++i)
    current.insert(ids.at(i), known.at(i));
  try {
    const QStringList changed = ChangedIDs(ids, known, current);
    for (const QString& id : changed) ZR_FUZZ_CHECK(ids.contains(id));
  } catch (const std::out_of_range&) {
    ZR_FUZZ_CHECK(ids.size() > known.size());
  }
}

void CheckCounts(const QString& body, const QString& recipient) {
  if (const std::optional<QString> length = MessageLengthText(body)) {
    const int open = length->indexOf(u'[');
    const qsizetype rest = length->left(open).toLongLong();
    const qsizetype parts = length->mid(open + 1).section(u' ', 0, 0).toLongLong();
    ZR_FUZZ_CHECK(rest < 160 && parts >= 1 && rest + 160 * (parts - 1) == body.size());
  }
  const int count = RecipientCount(recipient);
  if (recipient.isEmpty() || recipient == QLatin1String("0"))
    ZR_FUZZ_CHECK(count == 0);
  else
    ZR_FUZZ_CHECK(count == recipient.count(u',') + 1);
}

}  // namespace

// Parts between NUL bytes: table, identifiers, column, values, separator, body, recipient.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QList<QString> parts;
  for (const QByteArray& part : zr::fuzz::Parts(data, size)) parts.append(QString::fromUtf8(part));
  while (parts.size() < 7) parts.append(QString());
  CheckUpdatedIDs({parts[0], parts[1], parts[2], parts[3], parts[4]});
  CheckCounts(parts[5], parts[6]);
  return 0;
}
