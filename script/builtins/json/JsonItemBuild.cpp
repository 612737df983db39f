// JSONITEMBUILD: members added or replaced in the interpreter's named JSON lists, the object
// written out, and each call logged on the editor's JSON page during its own test run.
#include "script/builtins/json/JsonItemBuild.h"

#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/runtime/protocol/JsonHelpers.h"
#include "script/services/EditorResultPages.h"
#include "script/services/StoreName.h"

namespace zr::builtins {
namespace {

const QString kJsonDoubleQuotesMarker = QStringLiteral("*#ZR*DQ#*");

// Member names match without regard to case; the first spelling stays.
qsizetype MemberIndex(const QStringList& names, const QString& name) {
  for (qsizetype i = 0; i < names.size(); ++i)
    if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Options "1": double quotes become the protocol's marker; "2": they are escaped.
QString QuotedValue(const TBuiltinCall& c) {
  QString value = c.Text(2);
  if (c.Count() <= 3) return value;
  if (c.Text(3) == u"1") return value.replace(u'"', kJsonDoubleQuotesMarker);
  if (c.Text(3) == u"2") return value.replace(QStringLiteral("\""), QStringLiteral("\\\""));
  return value;
}

// One row per call, so replacing a member still adds a row: the view is a log of calls.
void ShowJsonItem(IEditorResultPages* pages, const QString& name, const QString& item,
                  const QString& value) {
  if (!pages) return;
  constexpr TResultPage kJson = TResultPage::Json;
  try {
    int tab = pages->FindTab(kJson, name);
    if (tab < 0) tab = pages->AddTab(kJson, name, {"Index", "Item", "Value"});
    const int row = pages->RowCount(kJson, tab);
    pages->SetRowCount(kJson, tab, row + 1);
    pages->SetCell(kJson, tab, 0, row, QString::number(row));
    pages->SetCell(kJson, tab, 1, row, item);
    pages->SetCell(kJson, tab, 2, row, value);
    pages->SetCaption(
        kJson, tab,
        name + QStringLiteral(" (") + QString::number(row + 1) + QStringLiteral(" Items)"));
    pages->Activate(kJson, tab);
  } catch (...) {
    // The view only watches the object grow; the result stands without it.
  }
}

}  // namespace

QString JsonItemsText(const QStringList& Names, const QStringList& Values) {
  QString text = QStringLiteral("{");
  for (qsizetype i = 0; i < Names.size() && i < Values.size(); ++i) {
    if (i > 0) text += QStringLiteral(", ");
    text += u'"' + Names[i] + QStringLiteral("\":") + runtime::JSonFormating(Values[i]);
  }
  return text + u'}';
}

void JsonItemBuild(TBuiltinCall& Call) {
  QString& name = Call.Args[0].ElementValeur;
  name = UpperStoreText(name);
  const auto list = std::size_t(FindOrCreateJsonList(Call.Compiler, name));
  QStringList& names = *Call.Compiler.JSONsObjectsItems[list];
  QStringList& values = *Call.Compiler.JSONsObjectsValues[list];
  const qsizetype member = MemberIndex(names, Call.Text(1));
  if (Call.Count() > 3) Call.Args[2].ElementValeur = QuotedValue(Call);
  const QString& value = Call.Text(2);
  if (member < 0) {
    names.append(Call.Text(1));
    values.append(value);
  } else {
    values[member] = value;
  }
  Call.Result.TypeResult = QStringLiteral("STRING");
  if (Call.Count() > 4 && Call.Text(4) == u"1") return SetString(Call, QStringLiteral("1"));
  SetString(Call, JsonItemsText(names, values));
  ShowJsonItem(ResultPagesFor(Call.Compiler), name, Call.Text(1), value);
}

}  // namespace zr::builtins
