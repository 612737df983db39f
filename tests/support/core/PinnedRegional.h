// Regional settings pinned for a test's span (the process's, the session's
// and Qt's default locale), and the check that texts sent to the platform
// carry none of a locale's customs.
#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

#include "core/login/Login.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::test {

// C, English (United States) and French (France) with "," decimals.
inline std::vector<QLocale> RoundTripLocales() {
  return {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::French, QLocale::France)};
}

class TPinnedRegional {
 public:
  explicit TPinnedRegional(const QLocale& locale) {
    const settings::FormatSettings fs = settings::FormatSettings::FromLocale(locale);
    settings::SetRegional(fs);
    core::Login().FormatSettings.Set(fs);
    QLocale::setDefault(locale);
  }
  ~TPinnedRegional() {
    settings::SetRegional(process_);
    core::Login().FormatSettings.Set(session_);
    QLocale::setDefault(default_);
  }
  TPinnedRegional(const TPinnedRegional&) = delete;
  TPinnedRegional& operator=(const TPinnedRegional&) = delete;

 private:
  settings::FormatSettings process_ = settings::Regional();
  settings::FormatSettings session_ = core::Login().FormatSettings.Get();
  QLocale default_;
};

// No slot names a zone or a month the way a locale writes them.
inline void ExpectNoLocaleDateTexts(const QStringList& slotList) {
  static const QRegularExpression customs(
      QStringLiteral("\\b(UTC|GMT|CET|Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec|"
                     "janv|févr|mars|avr|juin|juil|août|sept|oct|nov|déc)\\b"));
  for (qsizetype i = 0; i < slotList.size(); ++i)
    EXPECT_FALSE(customs.match(slotList[i]).hasMatch())
        << "slot " << i << ": " << slotList[i].toStdString();
}

}  // namespace zr::test
