// The rows of the desktop input dialog from its captions and option blocks, and its answer text.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zr::interp {

struct TInputDialogRow {
  QString Caption;  // trimmed, " (pick list)" appended when the block names one
  QString Value;    // the block's default
};

// Captions split at "," (empty pieces dropped; none: the header); option blocks split at
// optionsSeparator (empty blocks dropped), properties at propertiesSeparator: the third is the
// default, a non-empty sixth the pick list. An empty separator does not split.
QList<TInputDialogRow> InputDialogRows(const QString& Header, const QString& Inputs,
                                       const QString& FieldsOptions,
                                       const QString& optionsSeparator,
                                       const QString& propertiesSeparator);

// The values in order, joined by the separator ("*" when it is empty).
QString JoinInputValues(const QStringList& values, const QString& separator);

}  // namespace zr::interp
