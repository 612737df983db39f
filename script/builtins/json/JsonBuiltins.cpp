// The JSON family's table: one row per built-in, the work of each above it.
#include "script/builtins/json/JsonBuiltins.h"

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/ArrayEditorView.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/json/JsonItemBuild.h"
#include "script/runtime/protocol/JsonHelpers.h"

namespace zr::builtins {
namespace {

using json::TJsonKind;
using json::TJsonValue;

// The text read as JSON of the kind asked; raises with the reader's reason otherwise.
TJsonValue ReadKind(const QString& text, TJsonKind kind) {
  json::TJsonReadResult read = json::ReadJson(text);
  // This test must come first, because the kind check below reads through Value.
  if (!read.Value) throw interp::EZRException(QStringLiteral("Invalid JSON: ") + read.Error);
  if (read.Value->Kind != kind)
    throw interp::EZRException(kind == TJsonKind::Object
                                   ? QStringLiteral("The JSON text is not an object")
                                   : QStringLiteral("The JSON text is not an array"));
  return std::move(*read.Value);
}

void JsonValue(TBuiltinCall& c) {
  // With exactly two arguments the script gets a text such as 0,key "id" not found; otherwise the
  // third argument is the default, even when empty.
  const QString fallback =
      c.Count() == 2 ? QStringLiteral("0,key \"") + c.Text(1) + QStringLiteral("\" not found")
                     : c.Text(2);
  const int filter = c.Count() >= 4 ? ArgToInt32(c.Text(3)) : 0;
  // The value starts as the fallback, so it already holds the default when GetSimpleJSonValue is
  // called.
  QString value = fallback;
  runtime::GetSimpleJSonValue(c.Text(0), c.Text(1), value, fallback, filter);
  SetString(c, value);
}

void JsonValue2(TBuiltinCall& c) {
  QString value = c.Text(2);
  runtime::GetSimpleJSonValue(c.Text(0), c.Text(1), value, c.Text(2), 0);
  SetString(c, value);
}

// The member value made from a script value: the formatter's text read as JSON; a text the
// formatter leaves unreadable stays a plain string, so the result is always JSON.
TJsonValue MemberValue(const QString& text) {
  json::TJsonReadResult read = json::ReadJson(runtime::JSonFormating(text));
  return read.Value ? std::move(*read.Value) : TJsonValue::String(text);
}

QString AlteredObject(TBuiltinCall& c) {
  // An empty text counts as an empty object, so a script can start a new one without passing "{}".
  TJsonValue object =
      ReadKind(c.Text(0).isEmpty() ? QStringLiteral("{}") : c.Text(0), TJsonKind::Object);
  const int present = object.MemberIndex(c.Text(1));
  const QString& override = c.Text(3);
  // An existing member is kept unless Override is "1" (replace) or "2" (remove). The object is
  // still read and written again, so invalid JSON raises even when nothing changes.
  if (present >= 0 && override != u"1" && override != u"2") return json::WritePlain(object);
  if (present < 0 && override == u"2") return json::WritePlain(object);
  // Replacing is an erase followed by an append, so the member moves to the end: replacing a in
  // {"a":1,"b":2} leaves b first. With "2" only the erase happens, and with an absent member only
  // the append.
  if (present >= 0) object.Members.erase(object.Members.begin() + present);
  if (override != u"2") object.Members.push_back({c.Text(1), MemberValue(c.Text(2))});
  return json::WritePlain(object);
}

void JsonAlter(TBuiltinCall& c) {
  try {
    SetString(c, AlteredObject(c));
  } catch (...) {
    c.Result.Errors = CurrentException().Message;
    SetString(c, c.Text(4));
  }
}

void JsonArrayItem(TBuiltinCall& c) {
  // The result type is set before the steps that can raise, so it is already STRING if the text is
  // not an array.
  c.Result.TypeResult = QStringLiteral("STRING");
  const TJsonValue array = ReadKind(c.Text(0), TJsonKind::Array);
  // Only the low 32 bits of the index count: 4294967297 selects item 1, and 4294967295 becomes -1.
  // CheckListIndex has to run before the cast to size_t, which would turn a negative position into
  // a huge one.
  const auto position = qint32(quint32(quint64(ArgToInt64(c.Text(1))) & 0xFFFFFFFFu));
  CheckListIndex(position, qsizetype(array.Items.size()));
  const TJsonValue& item = array.Items[std::size_t(position)];
  const QString text = json::ValueText(item);
  // An item without a plain text of its own is returned as written JSON instead of an empty
  // result.
  SetString(c, text.isEmpty() ? json::WriteFull(item) : text);
}

void JsonArrayItemsCount(TBuiltinCall& c) {
  c.Result.TypeResult = QStringLiteral("INTEGER");
  // A text that is not an array raises in ReadKind, so 0 is returned only for an empty array.
  SetIntegerAndText(c, qint64(ReadKind(c.Text(0), TJsonKind::Array).Items.size()));
}

void JsonItemClear(TBuiltinCall& c) {
  const QString name = ArrayStoreName(c.Text(0));
  const int list = FindJsonList(c.Compiler, name);
  if (list < 0)
    return ErrorsFailure(
        c, c.Name + QStringLiteral(" : \"") + name + QStringLiteral("\" json object not found"));
  // Names and values are parallel lists that JsonItemBuild addresses with one index, so both must
  // be emptied together. The list itself stays in the interpreter, now without members.
  c.Compiler.JSONsObjectsItems[std::size_t(list)]->clear();
  c.Compiler.JSONsObjectsValues[std::size_t(list)]->clear();
  SetString(c, QString());
  ShowListCleared(ResultPagesFor(c.Compiler), TResultPage::Json, name);
}

using enum TCountRule;
using enum TExceptionForm;

// These rows carry no type checks, so each work converts its arguments from text itself.
TBuiltinRow Row(QStringList names, TCountRule rule, int count, const QString& signature,
                TExceptionForm form, TRowWork work) {
  return UntypedRow(std::move(names), rule, count, signature, form, work);
}

// The counts protect the works, which read arguments by position. JSONALTER needs its minimum of 5
// because Text(4) is read without a test, while JSONVALUE accepts 2 and tests Count before reading
// further. Lowering a count means adding such a test to the work.
std::vector<TBuiltinRow> JsonRows() {
  return {
      Row({"JSONVALUE"}, AtLeast, 2,
          "(JSONText : String; ValueName, DefaultValue : String, FilterType : Integer); //Return "
          "String]",
          Outer, &JsonValue),
      Row({"JSONVALUE2"}, AtLeast, 4,
          "(JSONText, ValueName, DefaultValue, Encoding : String); //Return String]", Outer,
          &JsonValue2),
      Row({"JSONALTER"}, AtLeast, 5,
          "(AJSONText, FieldName, FieldValue : String, Override : Integer, DefaultValue : "
          "String); //Return String]",
          Outer, &JsonAlter),
      Row({"JSONARRAYITEM"}, Exactly, 2,
          "(JsonString : String; ItemIndex : Integer); //Return String]", ZeroComma,
          &JsonArrayItem),
      Row({"JSONARRAYITEMSCOUNT"}, Exactly, 1, "(JsonString : String); //Return Integer]", Integer,
          &JsonArrayItemsCount),
      Row({"JSONITEMCLEAR"}, Exactly, 1, "(JSONName)] //---Return cleared Json", Outer,
          &JsonItemClear),
      Row({"JSONITEMBUILD"}, AtLeast, 3,
          "(JSONName, JSONItemName, JSONItemValue, Options : String, DonotReturnParsel : "
          "Integer)] //---Return Builded Json",
          ZeroComma, &JsonItemBuild),
  };
}

}  // namespace

void RegisterJsonBuiltins(interp::TBuiltinRegistry& Registry) {
  // The table is built anew on each call and handed over, so no static copy of the rows is kept.
  RegisterRows(Registry, JsonRows());
}

}  // namespace zr::builtins
