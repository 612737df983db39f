// Translation of shown texts through the session's dictionary, with variable
// parts written "*<{value}*|*{name}>*" so one entry serves every value.
#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include "core/records/ClientRecords.h"

namespace zr::core::windows {

class TTextTranslation final {
 public:
  // Dictionary lines "original" + ".=." + "translation"; the first entry of an
  // original with a non-empty translation wins.
  void SetDictionary(const QStringList& lines);
  void SetLangCode(const QString& code);
  QString LangCode() const;

  records::TAllResultTypeExtended LanguageDoWordTranslationEX(
      const QString& Word, const QString& OriginalLangCode,
      const QString& DestinationLangCode) const;
  records::TAllResultTypeExtended LanguageDOVarTextTranslation(const QString& Texte) const;

 private:
  mutable QMutex mutex_;
  QHash<QString, QString> entries_;
  QString langCode_ = QStringLiteral("en");
};

// The process's translation (the session object's dictionary and language).
TTextTranslation& TextTranslation();

// The text with every marked variable replaced by its value.
QString RenderVariables(const QString& text);

}  // namespace zr::core::windows
