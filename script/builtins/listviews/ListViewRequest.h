// One list-view call as both roads see it, after its checks.
#pragma once

#include <QString>

#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/listviews/ListViewTable.h"

namespace zr::builtins {

struct TViewRequest {
  TViewParts Parts;
  QString Files;           // argument 2 ("ZRHO" for MYSQL_SELECT)
  bool OwnerBlock = true;  // false: "ZRHO" from the head office or a stand-alone engine
  bool Checked = false;    // the script's texts go through the fragment grammar
  bool UserTable = false;  // the table is the script's (MYSQL_SELECT): it must exist
};

// The optional argument Index, empty when not given.
QString ViewArgument(const TBuiltinCall& Call, int Index);

// The refusal of the command-word guard, naming the twelve words.
void RefuseCommandWords(TBuiltinCall& Call);

// The service road: the eleven items to "/ZR/BUSINESS/COMPILER/QUERIES", the reply as the result,
// and in the editor's own test run the reply's rows on a result tab.
void ListViewOnService(TBuiltinCall& Call, const TViewRequest& Request);

// The database road: the statement in the named query, opened; the row count as the result.
void ListViewOnDatabase(TBuiltinCall& Call, const TViewRequest& Request);

}  // namespace zr::builtins
