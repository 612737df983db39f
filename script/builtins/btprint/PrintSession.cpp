// Print sessions in the interpreter's named arrays, and the text items' lines.
#include "script/builtins/btprint/PrintSession.h"

#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/HostGuards.h"

namespace zr::builtins {

// Keeps print items in named interpreter arrays and cuts text into lines of a fixed width.
// PrintSession gives the array index that AddPrintItem needs, so it has to be called first.
QString BarcodeSeparator(const TBuiltinCall& Call) {
  if (OnPlatform(Call, QLatin1StringView("PF_COUNTER_DESK")) ||
      OnPlatform(Call, QLatin1StringView("PF_STAND_ALONE")))
    return QStringLiteral("**1ZREOLZR1**");
  return QStringLiteral(":::::");
}

int PrintSession(TBuiltinCall& Call, const QString& Name) {
  return FindOrCreateArray(Call.Compiler, ArrayStoreName(Name));
}

qsizetype AddPrintItem(TBuiltinCall& Call, int Session, const QString& Item) {
  QStringList& items = ArrayDimension(Call.Compiler, Session, 0);
  items.append(Item);
  ArrayDimension(Call.Compiler, Session, 1).append(QString());
  ArrayDimension(Call.Compiler, Session, 2).append(QString());
  return items.size();
}

QStringList TextLines(QString Text, int Width) {
  Text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  const int width = qMax(Width, 0);
  QStringList lines;
  do {
    lines << Text.left(width).leftJustified(width, u' ');
    // "ABCDE" at width 2 gives "AB", "CD" and "E ". At width 0 nothing is removed here, so the
    // width test below is what ends the loop.
    Text.remove(0, width);
  } while (!Text.isEmpty() && width > 0);
  return lines;
}

}  // namespace zr::builtins
