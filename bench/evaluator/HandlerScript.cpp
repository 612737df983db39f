// The handler-shaped script: one block per menu entry, each with nested IF, WHILE and string work.
#include "HandlerScript.h"

#include <QStringList>

namespace zr::interp::bench {

QString HandlerScript() {
  QStringList lines{QStringLiteral("VAR CHOICE, STEP, N, K, TOTAL : INTEGER;"),
                    QStringLiteral("VAR MENU, LINE, REPLY, SEP : STRING;"),
                    QStringLiteral("VAR RATE, AMOUNT : DOUBLE;"),
                    QStringLiteral("CHOICE := 3; SEP := '*'; RATE := 1.5; MENU := '';")};
  // Ten entries of 19 statements each, with the set-up about 200.
  for (int entry = 1; entry <= 10; ++entry) {
    const QString e = QString::number(entry);
    lines.append(QStringLiteral("IF (CHOICE = %1) THEN (REPLY := 'Entry %1'; STEP := STEP + 1;) "
                                "ELSE (LINE := '%1. Item ' + SEP; MENU := MENU + LINE;);")
                     .arg(e));
    lines.append(QStringLiteral(
        "K := 0; WHILE (K < 3) DO (K := K + 1; IF (K = 2) THEN (LINE := LINE + '-';) "
        "ELSE (TOTAL := TOTAL + K;););"));
    lines.append(
        QStringLiteral("AMOUNT := RATE * %1; IF ((AMOUNT > 5) AND (STEP < 2)) THEN (N := N + 1; "
                       "REPLY := REPLY + ' ok';) ELSE (N := N + 2;);")
            .arg(e));
    lines.append(QStringLiteral("IF (MENU <> '') THEN (LINE := ''; TOTAL := TOTAL + 1;);"));
  }
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace zr::interp::bench
