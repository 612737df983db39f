// What a USSD handset can show.
#pragma once

#include <QString>

namespace zr::runtime {

// Accented letters to plain ones, brackets and quotes simplified, the thousands separator blanked.
QString UssdFilterText(QString Text, QChar ThousandSeparator);

}  // namespace zr::runtime
