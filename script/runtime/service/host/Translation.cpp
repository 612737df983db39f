// Word lookup, marker cutting and putting the values back.
#include "script/runtime/service/host/Translation.h"

namespace zr::runtime {
namespace {

// Translates texts that may carry variable values inside markers. The values are cut out first, so
// that the remaining template can be looked up as one fixed key, and are put back into the
// translation by position. The lookup goes through the tables of the source and, on a miss, can
// add the key as a row waiting for translation. Both translation functions report through the
// result record: the flag tells whether a key was found, and the text is usable either way.
const QString kOpen = QStringLiteral("*<{");
const QString kValueEnd = QStringLiteral("}*|*{");
const QString kClose = QStringLiteral("}>*");

struct TMarker {
  QString Value;
  QString Position;
};

// The text with each marker reduced to its position, and the markers in order.
QString CutMarkers(const QString& text, std::vector<TMarker>& markers) {
  QString templateText;
  qsizetype from = 0;
  for (;;) {
    // Each search starts behind the previous match and is skipped once one has failed, so close is
    // negative unless all three parts follow in order. An incomplete marker ends the loop and
    // stays in the text.
    const qsizetype open = text.indexOf(kOpen, from);
    const qsizetype middle = open < 0 ? -1 : text.indexOf(kValueEnd, open + kOpen.size());
    const qsizetype close = middle < 0 ? -1 : text.indexOf(kClose, middle + kValueEnd.size());
    if (close < 0) break;
    const QString value = text.mid(open + kOpen.size(), middle - open - kOpen.size());
    const qsizetype positionStart = middle + kValueEnd.size();
    const QString position = text.mid(positionStart, close - positionStart);
    markers.push_back({value, position});
    // "Total *<{42}*|*{1}>* due" becomes "Total *<{1}>* due", the same key whatever the value is.
    templateText += text.mid(from, open - from) + kOpen + position + kClose;
    from = close + kClose.size();
  }
  return templateText + text.mid(from);
}

void AddForTranslation(ITranslationRows& rows, const QString& key) {
  try {
    for (const QString& code : rows.ActiveLanguageCodes()) {
      // Rows already present are skipped, so asking for the same word repeatedly adds no
      // duplicates.
      if (code == QStringLiteral("EN") || rows.HasRow(key, code)) continue;
      rows.AddRow(key, code);
    }
  } catch (...) {
    // A row that cannot be added waits for the next time the word is asked for.
  }
}

}  // namespace

QString LanguageADDTransVar(const QString& VARValue, int VARPosition) {
  return kOpen + VARValue + kValueEnd + QString::number(VARPosition) + kClose;
}

interp::TAllResultTypeExtended LanguageDoWordTranslationEX(
    const TTranslationSource& Source, const QString& Word, const QString& OriginalLangID,
    const QString& DestinationLangID, int AddForTranslation, const QString& DefautTransLate,
    const QString& TransLateSurfix) {
  interp::TAllResultTypeExtended result;
  result.ResultBoolean = false;
  result.ResultString = Word;
  // Nothing to translate: the word comes back unchanged with a false flag, even when a default
  // text was given.
  if (Word.isEmpty() || OriginalLangID == DestinationLangID) return result;
  if (!DefautTransLate.isEmpty()) result.ResultString = DefautTransLate;
  // The suffix separates equal words with different uses: "Open" with "menu" is looked up as
  // "open_menu", in lower case because the tables hold their native words that way.
  const QString key = TransLateSurfix.isEmpty() ? Word : Word + u'_' + TransLateSurfix;
  const QString lowered = key.toLower();
  const std::vector<TTranslationTable> tables =
      Source.Tables ? Source.Tables() : std::vector<TTranslationTable>{};
  for (const TTranslationTable& table : tables) {
    if (table.TranslationLanguageID != DestinationLangID) continue;
    const qsizetype at = table.NativeLang.indexOf(lowered);
    // Only the first table of the language is searched; a miss leads on to the adding step.
    if (at < 0) break;
    // value() gives an empty text when the translation list is shorter than the native one. An
    // empty translation still counts as found and yields the key in its original case.
    const QString translation = table.Translation.value(at);
    result.ResultBoolean = true;
    result.ResultString = translation.isEmpty() ? key : translation;
    return result;
  }
  // The int parameter AddForTranslation hides the function of the same name, hence the runtime::
  // qualifier.
  if (AddForTranslation == 1 && Source.Rows) runtime::AddForTranslation(*Source.Rows, key);
  return result;
}

interp::TAllResultTypeExtended LanguageDOVarTextTranslation(
    const TTranslationSource& Source, const QString& Texte, const QString& LanguageID,
    int AddForTranslation, const QString& DefautTransLate, const QString& TransLateSurfix) {
  if (!Texte.contains(kOpen))
    return LanguageDoWordTranslationEX(Source, Texte, QStringLiteral("EN"), LanguageID,
                                       AddForTranslation, DefautTransLate, TransLateSurfix);
  std::vector<TMarker> markers;
  const QString templateText = CutMarkers(Texte, markers);
  interp::TAllResultTypeExtended result =
      LanguageDoWordTranslationEX(Source, templateText, QStringLiteral("EN"), LanguageID,
                                  AddForTranslation, DefautTransLate, TransLateSurfix);
  // Matching by position lets a translation reorder its variables: "*<{2}>*" may stand before
  // "*<{1}>*". When no translation was found, the values go back into the template or the default
  // text.
  for (const TMarker& marker : markers)
    result.ResultString.replace(kOpen + marker.Position + kClose, marker.Value);
  // Brackets left over mean a position without a value. They are stripped and the text is marked
  // with a leading star: "Total *<{3}>*" without a marker 3 becomes "*Total 3".
  if (result.ResultString.contains(kClose) || result.ResultString.contains(kOpen)) {
    result.ResultString.remove(kClose);
    result.ResultString.remove(kOpen);
    result.ResultString.prepend(u'*');
  }
  return result;
}

}  // namespace zr::runtime
