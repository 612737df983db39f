// Floating-point numbers formatted by a picture: 0 # . , E+ E- "quoted text", up to three
// ";"-separated sections for positive, negative and zero values. Pure, for tests and fuzzing.
#pragma once

#include <QString>

namespace zr::settings {

QString FormatFloatPicture(const QString& Picture, double Value, QChar DecimalSeparator,
                           QChar ThousandSeparator);

}  // namespace zr::settings
