// The rows of the desktop input dialog from its captions and option blocks, and its answer text.
#include "script/interpreter/UserInputFields.h"

namespace zr::interp {
namespace {

// Turns the dialog's captions and option blocks into rows and joins the answers into one text.
// Captions and blocks are split separately and paired by position, so an empty block, being
// dropped here, moves the later blocks up to earlier captions.
QStringList SplitNonEmpty(const QString& text, const QString& separator) {
  if (separator.isEmpty()) return text.isEmpty() ? QStringList{} : QStringList{text};
  return text.split(separator, Qt::SkipEmptyParts);
}

}  // namespace

QList<TInputDialogRow> InputDialogRows(const QString& Header, const QString& Inputs,
                                       const QString& FieldsOptions,
                                       const QString& optionsSeparator,
                                       const QString& propertiesSeparator) {
  const QStringList captions =
      SplitNonEmpty(Inputs.isEmpty() ? Header : Inputs, QStringLiteral(","));
  const QStringList blocks = SplitNonEmpty(FieldsOptions, optionsSeparator);
  QList<TInputDialogRow> rows;
  for (qsizetype i = 0; i < captions.size(); ++i) {
    TInputDialogRow row;
    row.Caption = captions.at(i).trimmed();
    // Captions beyond the last block keep an empty value, and surplus blocks are ignored.
    if (i < blocks.size()) {
      // Empty properties are kept here, since the fields are read by position. With ":" as
      // separator, "a:b:5:d:e:x" gives the value 5 and appends " (x)" to the caption; absent
      // fields read as empty.
      const QStringList properties = propertiesSeparator.isEmpty()
                                         ? QStringList{blocks.at(i)}
                                         : blocks.at(i).split(propertiesSeparator);
      row.Value = properties.value(2);
      const QString pickList = properties.value(5);
      if (!pickList.isEmpty()) row.Caption += QStringLiteral(" (") + pickList + u')';
    }
    rows.append(row);
  }
  return rows;
}

QString JoinInputValues(const QStringList& values, const QString& separator) {
  return values.join(separator.isEmpty() ? QStringLiteral("*") : separator);
}

}  // namespace zr::interp
