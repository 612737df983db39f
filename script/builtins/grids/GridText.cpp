// Grid texts joined member by member; only the column model leaves out empty fields.
#include "script/builtins/grids/GridText.h"

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {
namespace {

QString Quoted(const QString& text) {
  return u'"' + text + u'"';
}

// Quotes the name but not the value, so the caller decides the value's kind: a value passed
// through Quoted gives "width":"80", a bare one gives "editable":true.
QString Member(const char* name, const QString& value) {
  return Quoted(QString::fromLatin1(name)) + u':' + value;
}

// name always; the other fields only when set, the flags bare.
QString ColumnModel(const interp::TGridColumn& column) {
  QStringList members{Member("name", Quoted(column.nameid))};
  // The table sets both the order of the members and which ones are quoted. Its value references
  // point into column and need no copies, as the table does not outlive the call. With nameid qty,
  // index 2, editable true and the rest empty, the result is
  // {"name":"qty","index":"2","editable":true}.
  const struct {
    const char* name;
    const QString& value;
    bool quoted;
  } fields[] = {{"index", column.index, true},        {"width", column.width, true},
                {"editable", column.editable, false}, {"editoptions", column.editoptions, true},
                {"align", column.align, true},        {"sorttype", column.sorttype, true},
                {"sortable", column.sortable, false}};
  for (const auto& field : fields)
    if (!field.value.isEmpty())
      members.append(Member(field.name, field.quoted ? Quoted(field.value) : field.value));
  return u'{' + members.join(u',') + u'}';
}

// Joins ready-made elements without quoting them; an empty list gives [].
QString Array(const QStringList& values) {
  return u'[' + values.join(u',') + u']';
}

}  // namespace

// Columns id and qty with items 7 and "x" (its quotes part of the item) give {"id":7,"qty":"x"}.
// value() yields an empty text for a missing index, where at() would not allow it; GridLineDataAdd
// has compared the counts beforehand.
QString GridLineText(const interp::TGridZR& Grid, const QStringList& Items) {
  QStringList members;
  for (std::size_t i = 0; i < Grid.GridCulumnsObjects.size(); ++i)
    members.append(Quoted(Grid.GridCulumnsObjects[i]->nameid) + u':' + Items.value(qsizetype(i)));
  return u'{' + members.join(u',') + u'}';
}

// Names and models are filled in one pass, so entry n of colNames and entry n of colModel describe
// the same column. The stored lines are joined as they are.
QString GridObjectText(const interp::TGridZR& Grid, const QStringList& Leading) {
  QStringList names;
  QStringList models;
  for (const auto& column : Grid.GridCulumnsObjects) {
    names.append(u'\'' + column->ColName + u'\'');
    models.append(ColumnModel(*column));
  }
  // The test is on the joined text, not on the list, so a list holding one empty item adds no
  // stray comma either.
  const QString leading = Leading.join(u',');
  return u'{' + (leading.isEmpty() ? QString() : leading + u',') +
         Member("colNames", Array(names)) + u',' + Member("colModel", Array(models)) + u',' +
         Member("GridLines", Array(Grid.GridCulumnsLines)) + u'}';
}

}  // namespace zr::builtins
