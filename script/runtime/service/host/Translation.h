// Translation of texts with embedded variables over the runtime layer's language tables.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "script/interpreter/ResultRecord.h"

namespace zr::runtime {

// One translation language of the layer: native words (lower case) and their translations.
struct TTranslationTable {
  QString TranslationLanguageID;
  QStringList NativeLang;
  QStringList Translation;
};

// The database side of "add for translation": the languages in use and the waiting rows.
class ITranslationRows {
 public:
  virtual ~ITranslationRows() = default;
  virtual QStringList ActiveLanguageCodes() = 0;
  virtual bool HasRow(const QString& NativeWord, const QString& LangCode) = 0;
  // A row with an empty translation; failures are the caller's to swallow.
  virtual void AddRow(const QString& NativeWord, const QString& LangCode) = 0;
};

struct TTranslationSource {
  std::function<std::vector<TTranslationTable>()> Tables;  // loaded when needed
  ITranslationRows* Rows = nullptr;                        // none: nothing is added
};

// "*<{" + value + "}*|*{" + position + "}>*": the value survives translation untouched.
QString LanguageADDTransVar(const QString& VARValue, int VARPosition);

interp::TAllResultTypeExtended LanguageDoWordTranslationEX(
    const TTranslationSource& Source, const QString& Word, const QString& OriginalLangID,
    const QString& DestinationLangID, int AddForTranslation, const QString& DefautTransLate,
    const QString& TransLateSurfix);

// LanguageID must already be the session's when the caller was given none.
interp::TAllResultTypeExtended LanguageDOVarTextTranslation(
    const TTranslationSource& Source, const QString& Texte, const QString& LanguageID,
    int AddForTranslation, const QString& DefautTransLate, const QString& TransLateSurfix);

}  // namespace zr::runtime
