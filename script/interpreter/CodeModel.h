// The script code model: expression elements, variables and the code source holding both.
#pragma once

#include <QString>
#include <vector>

#include "script/interpreter/ShortString.h"

namespace zr::interp {

// One element of parsed code; also the form in which a built-in receives each argument.
struct TiExpressionRecord {
  ShortString<40> Element;       // upper-cased text; names are recognised by it
  QString ElementValeur;         // literal, keyword, bound value or function result
  ShortString<32> TypeElement;   // element tag (ElementTags.h)
  ShortString<32> TypeVariable;  // value type, empty while unknown
  double Plafond = 0;
  int NbJourPaie = 0;
  bool Jump = false;
  bool WasFunction = false;
  QString Error;
  QString Advice;
  int EditorLine = 0;  // 0-based
  int EditorCol = 0;   // 1-based, within the not yet consumed rest of the text
  int Index = 0;       // position in the main code
  bool InLoop = false;
  bool Breaked = false;
  bool Exited = false;
  bool InQuotes = false;
  bool IsSystemVAR = false;
  bool Continue = false;
  int IndiceVariable = 0;  // -1 when unbound (set by the binder)
  int ScopeVariable = 0;   // kScopeMainVariables, kScopeCodeVariables; -1 or 0 unbound

  void Clear() { *this = TiExpressionRecord{}; }
};

// One script variable.
struct TiVariableRecord {
  QString Nom;  // upper case
  QString Valeur;
  QString TypeVariable;
  qint64 OriginVariable = 0;  // 1: system variable of the run pipeline

  void Clear() { *this = TiVariableRecord{}; }
};

// The code of one script: its elements and its variables.
class TiCodeSource final {
 public:
  TiCodeSource();
  ~TiCodeSource();
  TiCodeSource(const TiCodeSource&) = delete;
  TiCodeSource& operator=(const TiCodeSource&) = delete;

  void ExpressionClear();
  void VariablesClear();
  // Index of the first variable whose name equals Nom exactly, or -1.
  int VariableIndex(const QString& Nom) const;

  std::vector<TiExpressionRecord> Expression;
  std::vector<TiVariableRecord> Variables;
  QString ColSeperator;
  QString RowSeperator;
};

}  // namespace zr::interp
