// Dictionary look-up and variable markers of shown texts.
#include "core/windows/logic/TextTranslation.h"

#include <vector>

namespace zr::core::windows {
namespace {

// Translates shown texts through a dictionary whose keys hold the names of variables instead of
// their values. For a marked text, buildKey reduces each marker to its name, the look-up fetches
// the translation and the values then replace the names. nextVariable finds the markers for both
// buildKey and RenderVariables. Dictionary and language share one mutex, which is held for single
// accesses and not for a whole translation.
const QString kOpen = QStringLiteral("*<{");
const QString kMiddle = QStringLiteral("}*|*{");
const QString kClose = QStringLiteral("}>*");
const QString kEntrySeparator = QStringLiteral(".=.");

struct TMarkedVariable {
  QString Value;
  QString Name;
};

// One complete marker at or after `from`; false when none is left.
bool nextVariable(const QString& text, qsizetype from, qsizetype& begin, qsizetype& end,
                  TMarkedVariable& var) {
  // This is written even when the marker proves incomplete, so callers go on from their own pos
  // after a false result.
  begin = text.indexOf(kOpen, from);
  if (begin < 0) return false;
  const qsizetype middle = text.indexOf(kMiddle, begin + kOpen.size());
  if (middle < 0) return false;
  const qsizetype close = text.indexOf(kClose, middle + kMiddle.size());
  if (close < 0) return false;
  var.Value = text.mid(begin + kOpen.size(), middle - begin - kOpen.size());
  var.Name = text.mid(middle + kMiddle.size(), close - middle - kMiddle.size());
  end = close + kClose.size();
  return true;
}

QString keyForm(const QString& name) {
  return kOpen + name + kClose;
}

// Splits a marked text into its dictionary key and its variables. The text
// after the last variable stays unless it holds a broken marker.
QString buildKey(const QString& text, std::vector<TMarkedVariable>& vars) {
  QString key;
  qsizetype pos = 0, begin = 0, end = 0;
  TMarkedVariable var;
  while (nextVariable(text, pos, begin, end, var)) {
    // "Page *<{3}*|*{n}>*" gives the key "Page *<{n}>*" and a variable with value 3 and name n.
    key += text.mid(pos, begin - pos) + keyForm(var.Name);
    vars.push_back(var);
    pos = end;
  }
  const QString tail = text.mid(pos);
  if (tail.size() <= 2 || !tail.contains(kOpen)) key += tail;
  return key;
}

}  // namespace

QString RenderVariables(const QString& text) {
  QString out;
  qsizetype pos = 0, begin = 0, end = 0;
  TMarkedVariable var;
  while (nextVariable(text, pos, begin, end, var)) {
    out += text.mid(pos, begin - pos) + var.Value;
    pos = end;
  }
  // An incomplete marker is kept as it stands, together with the text around it.
  return out + text.mid(pos);
}

void TTextTranslation::SetDictionary(const QStringList& lines) {
  QHash<QString, QString> entries;
  for (const QString& line : lines) {
    const qsizetype at = line.indexOf(kEntrySeparator);
    if (at < 0) continue;
    const QString original = line.left(at);
    const QString translation = line.mid(at + kEntrySeparator.size());
    if (!translation.isEmpty() && !entries.contains(original))
      entries.insert(original, translation);
  }
  // The table is built before the lock is taken, so look-ups do not wait while the lines are
  // parsed.
  QMutexLocker lock(&mutex_);
  entries_ = std::move(entries);
}

void TTextTranslation::SetLangCode(const QString& code) {
  QMutexLocker lock(&mutex_);
  langCode_ = code;
}

QString TTextTranslation::LangCode() const {
  QMutexLocker lock(&mutex_);
  return langCode_;
}

records::TAllResultTypeExtended TTextTranslation::LanguageDoWordTranslationEX(
    const QString& Word, const QString&, const QString&) const {
  records::TAllResultTypeExtended result;
  QMutexLocker lock(&mutex_);
  const auto it = entries_.constFind(Word);
  result.ResultBoolean = it != entries_.constEnd();
  // A word without an entry comes back unchanged, so the result can be shown either way.
  result.ResultString = result.ResultBoolean ? *it : Word;
  return result;
}

records::TAllResultTypeExtended TTextTranslation::LanguageDOVarTextTranslation(
    const QString& Texte) const {
  // LangCode and the look-up each take the mutex, which is not recursive, so it must not be held
  // here.
  const QString lang = LangCode();
  QString text = Texte;
  // In English the values are put in before the look-up, which then searches for the finished
  // text.
  if (lang == QLatin1String("en") && text.contains(kOpen)) text = RenderVariables(text);
  if (!text.contains(kOpen)) return LanguageDoWordTranslationEX(text, lang, lang);

  std::vector<TMarkedVariable> vars;
  const QString key = buildKey(text, vars);
  records::TAllResultTypeExtended result = LanguageDoWordTranslationEX(key, lang, lang);
  QString out = result.ResultString;
  // Replacing by name lets a translation put the variables in another order; where two share a
  // name, the first value fills every place.
  for (const TMarkedVariable& var : vars) out.replace(keyForm(var.Name), var.Value);
  bool removed = false;
  // A name the text did not supply is still marked here: "*<{x}>*" loses its marks and the result
  // is shown as "*x".
  if (out.contains(kClose)) {
    out.remove(kClose);
    removed = true;
  }
  if (out.contains(kOpen)) {
    out.remove(kOpen);
    removed = true;
  }
  result.ResultString = removed ? QStringLiteral("*") + out : out;
  return result;
}

TTextTranslation& TextTranslation() {
  static TTextTranslation translation;
  return translation;
}

}  // namespace zr::core::windows
