// What a USSD handset can show, and the delimited-list rules the helpers share.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::runtime {

// Accented letters to plain ones, brackets and quotes simplified, the thousands separator blanked.
QString UssdFilterText(QString Text, QChar ThousandSeparator);

QString DelimitedText(const QStringList& List, const QString& Delimiter, const QString& Quote);

struct TIdListRule {
  QString Separator;  // "," when empty
  bool DenyEmpty = false;
  bool DenyZero = false;
  bool ApplyTrim = false;
  int Occurence = 0;  // above 0: the rest after that many items is one last item
};
QStringList SplitIdList(const QString& Text, const TIdListRule& Rule);

}  // namespace zr::runtime
