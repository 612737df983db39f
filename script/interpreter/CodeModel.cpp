// The code source: separators, clearing and variable look-up.
#include "script/interpreter/CodeModel.h"

namespace zr::interp {

// The row separator holds the column separator's characters in reverse order, so the two differ
// and neither contains the other.
TiCodeSource::TiCodeSource()
    : ColSeperator(QStringLiteral(u"@\u0152@\u20AC@\u00FF@")),
      RowSeperator(QStringLiteral(u"@\u00FF@\u20AC@\u0152@")) {}

TiCodeSource::~TiCodeSource() {
  ExpressionClear();
  VariablesClear();
}

void TiCodeSource::ExpressionClear() {
  Expression.clear();
}

void TiCodeSource::VariablesClear() {
  Variables.clear();
}

int TiCodeSource::VariableIndex(const QString& Nom) const {
  // Scans from the front, so among duplicate names the lowest index wins.
  for (std::size_t i = 0; i < Variables.size(); ++i)
    if (Variables[i].Nom == Nom) return int(i);
  return -1;
}

}  // namespace zr::interp
