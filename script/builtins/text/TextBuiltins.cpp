// The text family's table: one row per built-in, the work of each below it in the same order.
#include "script/builtins/text/TextBuiltins.h"

#include <limits>

#include "platform/settings/FloatPicture.h"
#include "platform/settings/RegionalSettings.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/text/RandomSource.h"
#include "script/builtins/text/TextWork.h"
#include "script/services/TextProtocol.h"

namespace zr::builtins {
namespace {

// Carries out the text built-ins and lists them in one table that the registry receives. A call's
// work reads argument texts, converts them where needed and writes the typed result, often through
// a helper of the text protocol service. Some built-ins have a second form that works on values
// instead of a call; both forms share the same string helpers so that they give the same answer.
// The table at the end ties names, argument rules, messages and works together.
const QString kString = QStringLiteral("STRING");
const QString kInteger = QStringLiteral("INTEGER");
const QString kDouble = QStringLiteral("DOUBLE");

void SetString(TBuiltinCall& call, const QString& value) {
  call.Result.TypeResult = kString;
  call.Result.ResultString = value;
}

// With withText the number is also written as text; without it ResultString keeps what it held
// before.
void SetInteger(TBuiltinCall& call, qint64 value, bool withText) {
  call.Result.TypeResult = kInteger;
  call.Result.ResultInteger = value;
  if (withText) call.Result.ResultString = QString::number(value);
}

ITextProtocol& Helpers(TBuiltinCall& call) {
  return TextProtocolOf(call.Compiler);
}

// SubstringAt counts from 1, so the left part is the substring that starts at position 1.
void LeftStr(TBuiltinCall& c) {
  SetString(c, SubstringAt(c.Text(0), 1, ArgToInt32(c.Text(1))));
}
void RightStr(TBuiltinCall& c) {
  SetString(c, RightPart(c.Text(0), ArgToInt32(c.Text(1))));
}
void QuotedStr(TBuiltinCall& c) {
  // Works on a copy, so the argument keeps its text. O'Brien becomes 'O''Brien': inner quotes are
  // doubled before the outer ones are added, otherwise those would be doubled too.
  SetString(c, u'\'' + QString(c.Text(0)).replace(u'\'', QStringLiteral("''")) + u'\'');
}
void DoubleQuotesEncoded(TBuiltinCall& c) {
  SetString(c, QStringLiteral("*#ZR*DQ#*"));
}
void LineBreakEncoded(TBuiltinCall& c) {
  SetString(c, QStringLiteral("*#ZR*LB#*"));
}
void TagValueNotFound(TBuiltinCall& c) {
  SetString(c, QStringLiteral("*#ZRTagValueNotFound#*"));
}
void LineBreak(TBuiltinCall& c) {
  SetString(c, QStringLiteral("\r\n"));
}
void MySqlStrCompatible(TBuiltinCall& c) {
  SetString(c, Helpers(c).MySQL_Str_Compatible(c.Text(0)));
}
void StripTags(TBuiltinCall& c) {
  SetString(c, Helpers(c).Strip_Tags(c.Text(0)));
}
void SizeToStr(TBuiltinCall& c) {
  // The type is set before the conversion, so it is already in place if the conversion throws.
  // Other works that convert arguments do the same.
  c.Result.TypeResult = kString;
  // Spaces are removed first, which lets a grouped number through: "12 345" is read as 12345.
  const qint64 size = ArgToInt64(QString(c.Text(0)).remove(u' '));
  c.Result.ResultString = Helpers(c).SizeToStr(size);
}
void MinifyString(TBuiltinCall& c) {
  SetString(c, Helpers(c).MinifyString2(c.Text(0), QStringLiteral("js")));
}
void StringOccurrences(TBuiltinCall& c) {
  // Set ahead of the helper call for the case that it throws; SetInteger sets it again on success.
  c.Result.TypeResult = kInteger;
  SetInteger(c, Helpers(c).StringOccurrences(c.Text(0), c.Text(1)), true);
}
void FormatFloat(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  // Read at each call, so the separators are those in force when the script runs.
  const settings::FormatSettings fs = settings::Regional();
  c.Result.ResultString = settings::FormatFloatPicture(c.Text(0), ArgToFloat(c.Text(1)),
                                                       fs.DecimalSeparator, fs.ThousandSeparator);
}
void LowerCase(TBuiltinCall& c) {
  SetString(c, AsciiLower(c.Text(0)));
}
void UpperCase(TBuiltinCall& c) {
  SetString(c, AsciiUpper(c.Text(0)));
}
// An empty text stays empty, because left and mid accept it. "abc" becomes "Abc".
void UpperCaseFirst(TBuiltinCall& c) {
  // The result type stays the frame's initial one.
  c.Result.ResultString = AsciiUpper(c.Text(0).left(1)) + c.Text(0).mid(1);
}
void UssdStringFilter(TBuiltinCall& c) {
  SetString(c, Helpers(c).USSDStringFilter(c.Text(0)));
}
void Trim(TBuiltinCall& c) {
  SetString(c, TrimControl(c.Text(0)));
}
void Length(TBuiltinCall& c) {
  // Counts UTF-16 units, as QString does: a character outside the basic plane, such as an emoji,
  // counts as 2.
  SetInteger(c, c.Text(0).size(), true);
}
void StrToInt(TBuiltinCall& c) {
  c.Result.TypeResult = kInteger;
  SetInteger(c, ArgToInt64(c.Text(0)), false);
}
void StrToFloat(TBuiltinCall& c) {
  c.Result.TypeResult = kDouble;
  double value = 0;
  // The text is tried as given and then with dots turned into commas, so "1.5" gets a second
  // chance as "1,5".
  if (TryArgToFloat(c.Text(0), value)) {
    c.Result.ResultDouble = value;
    return;
  }
  const QString changed = QString(c.Text(0)).replace(u'.', u',');
  if (TryArgToFloat(changed, value)) {
    c.Result.ResultDouble = value;
    return;
  }
  // No exception is thrown: the success flag is cleared and the message quotes the changed text,
  // so "a.b" is reported as [a,b].
  c.Result.Errors = QStringLiteral("Invalid float value [") + changed + u']';
  c.Result.ResultBoolean1 = false;
}
void IntToStr(TBuiltinCall& c) {
  // The argument's own text is passed on without being read as a number.
  SetString(c, c.Text(0));
}
void FloatToStr(TBuiltinCall& c) {
  // The comma is fixed here and does not follow the regional settings, unlike FORMATFLOAT: 3.14
  // becomes "3,14".
  SetString(c, QString(c.Text(0)).replace(u'.', u','));
}
void Random(TBuiltinCall& c) {
  c.Result.TypeResult = kInteger;
  // Keeps the low 32 bits and reads them as signed. 4294967301 becomes 5, while 3000000000 becomes
  // negative, for which RandomBelow answers 0, as it does for 0 itself.
  const auto bound = qint32(quint32(quint64(ArgToInt64(c.Text(0))) & 0xFFFFFFFFu));
  SetInteger(c, RandomBelow(bound), false);
}
void CreateStrId(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  // The pointer is used directly below, so a run without a service object has to end here, with an
  // exception that the row's form reports.
  if (!c.Compiler.ServerObjectLight)
    throw interp::EZRException(QStringLiteral("No service object for this run"));
  c.Result.ResultString = c.Compiler.ServerObjectLight->Protocol().CreateGuidZR2();
}
void ContainsText(TBuiltinCall& c) {
  // The first argument is the text looked for, the second the text searched. The empty test is
  // needed because contains() finds an empty string in every text, while this built-in answers 0.
  // Both sides are upper-cased by Qt's Unicode rules, so "é" matches "É".
  const bool found = !c.Text(0).isEmpty() && c.Text(1).toUpper().contains(c.Text(0).toUpper());
  SetInteger(c, found ? 1 : 0, false);
}
void GetFileNameFromUrl(TBuiltinCall& c) {
  SetString(c, Helpers(c).GetURLFileName(c.Text(0), c.Text(1)));
}
void Pos(TBuiltinCall& c) {
  c.Result.TypeResult = kInteger;
  // The third argument is optional; without it the search starts at position 1.
  const qint64 offset = c.Count() > 2 ? ArgToInt32(c.Text(2)) : 1;
  SetInteger(c, PosFrom(c.Text(0), c.Text(1), offset), false);
}
void SlashForward(TBuiltinCall& c) {
  SetString(c, QStringLiteral("/"));
}
void SlashBackward(TBuiltinCall& c) {
  SetString(c, QStringLiteral("\\"));
}
void Copy(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  // A start of 0 or -3 counts as 1, and the count is not shortened for the positions skipped.
  const qint32 start = qMax(ArgToInt32(c.Text(1)), 1);
  c.Result.ResultString = SubstringAt(c.Text(0), start, ArgToInt32(c.Text(2)));
}
void PosChar(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  const qint32 index = ArgToInt32(c.Text(1));
  // Reading outside the text would read foreign memory: it is reported instead.
  if (index < 1 || index > c.Text(0).size())
    throw interp::EZRException(QStringLiteral("Position [") + QString::number(index) +
                               QStringLiteral("] is outside the text"));
  // Script positions begin at 1 and at() begins at 0: position 3 of "abc" reads index 2, the "c".
  // An empty text has no valid position, so the test above turns each index away.
  c.Result.ResultString = c.Text(0).at(index - 1);
}
void StringReplace(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  // The row asks for at least three arguments, so the fourth is tested for and defaults to option
  // 1.
  const int option = c.Count() > 3 ? ArgToInt32(c.Text(3)) : 1;
  c.Result.ResultString = ReplaceByOption(c.Text(0), c.Text(1), c.Text(2), option);
}
void StringReplace2(TBuiltinCall& c) {
  SetString(c, Helpers(c).StringReplaceZR(c.Text(0), c.Text(1), c.Text(2), c.Text(3), true));
}
void UnicodeToFrench(TBuiltinCall& c) {
  SetString(c, Helpers(c).UnicodeToFrenchCaracters(c.Text(0)));
}
void HtmlToFrench(TBuiltinCall& c) {
  SetString(c, Helpers(c).HtmlToFrenchCaracters(c.Text(0)));
}

// The same works on values, for the prepared road's calls: an argument's text is the value's
// own for a STRING, and an INTEGER read as the work reads its text.
bool Int32Of(const interp::TValue& value, qint32& out) {
  // The range is tested before narrowing, since 4294967298 would otherwise turn into 2 and give a
  // plausible but wrong result. On false, out is not written.
  if (value.i < std::numeric_limits<qint32>::min() || value.i > std::numeric_limits<qint32>::max())
    return false;
  out = qint32(value.i);
  return true;
}
// The result is cleared first, so no field of an earlier value remains beside the new text. The
// text is a parameter of its own and survives the clearing even if it was taken from the result.
void PureString(interp::TValue& result, QString value) {
  result = {};
  result.type = interp::TValueType::String;
  result.s = std::move(value);
}
// Reads the values' fields without looking at their types, so it relies on a text first and an
// integer second, as the row demands. False means the count did not fit 32 bits and r is
// untouched.
bool PureLeftStr(interp::TPureArguments a, interp::TValue& r) {
  qint32 count = 0;
  if (!Int32Of(*a[1], count)) return false;
  PureString(r, SubstringAt(a[0]->s, 1, count));
  return true;
}
bool PureRightStr(interp::TPureArguments a, interp::TValue& r) {
  qint32 count = 0;
  if (!Int32Of(*a[1], count)) return false;
  PureString(r, RightPart(a[0]->s, count));
  return true;
}
bool PureLowerCase(interp::TPureArguments a, interp::TValue& r) {
  PureString(r, AsciiLower(a[0]->s));
  return true;
}
bool PureUpperCase(interp::TPureArguments a, interp::TValue& r) {
  PureString(r, AsciiUpper(a[0]->s));
  return true;
}
bool PureTrim(interp::TPureArguments a, interp::TValue& r) {
  PureString(r, TrimControl(a[0]->s));
  return true;
}
bool PureLength(interp::TPureArguments a, interp::TValue& r) {
  // Taken before r is cleared, so the length is right even if r is the argument itself.
  const qint64 length = a[0]->s.size();
  r = {};
  r.type = interp::TValueType::Integer;
  r.i = length;
  return true;
}
// Has just the number to work from, so it formats it, where the call's form passes the argument's
// text on.
bool PureIntToStr(interp::TPureArguments a, interp::TValue& r) {
  PureString(r, QString::number(a[0]->i));
  return true;
}
bool PureCopy(interp::TPureArguments a, interp::TValue& r) {
  qint32 start = 0, count = 0;
  // Both numbers are converted before r is written, so a failure of either leaves it as it was.
  if (!Int32Of(*a[1], start) || !Int32Of(*a[2], count)) return false;
  PureString(r, SubstringAt(a[0]->s, qMax(start, 1), count));
  return true;
}

using enum TCountRule;
using enum TExceptionForm;

// The call's name goes between the two parts, giving for instance "Function call needs no argument
// [LINEBREAK()]".
TNamedText NoArgument() {
  return {QStringLiteral("Function call needs no argument ["), QStringLiteral("()]")};
}
TNamedText NoParameter() {
  return {QStringLiteral("No parameter for function call ["),
          QStringLiteral("); //Return Integer]")};
}
TNamedText HasNoParameters() {
  // The first part is empty because this message begins with the name.
  return {QString(), QStringLiteral(" has no parameters")};
}

// A row whose count and type failures quote the same signature.
TBuiltinRow Row(QStringList names, TCountRule rule, int count, const QString& signature,
                std::vector<TTypeCheck> types, TExceptionForm form, TRowWork work) {
  // The values follow the row's field order. The value form of the work is not among them; Pure
  // adds it.
  return {std::move(names),    rule, count, CountText(signature), std::move(types),
          TypeText(signature), form, 0,     TCountExtra::None,    work};
}

// A row without arguments and its own count message.
TBuiltinRow Bare(QStringList names, TNamedText message, TExceptionForm form, TRowWork work) {
  // Row first makes a count message from an empty signature, which the next line replaces.
  TBuiltinRow row = Row(std::move(names), None, 0, QString(), {}, form, work);
  row.CountMessage = std::move(message);
  return row;
}

// Takes the row by value, lets the given function alter it and returns it, so an exception to the
// usual settings can be written inside the table.
TBuiltinRow With(TBuiltinRow row, auto change) {
  change(row);
  return row;
}

// Fits only works that depend on their arguments alone: the value form receives no call, hence no
// session, service or error fields.
TBuiltinRow Pure(TBuiltinRow row, TPureWork work) {
  row.Pure = work;
  return row;
}

// A new built-in needs its work above and one row here. The count rule and the work must agree:
// arguments beyond the required count have to be tested with Count(), as POS and STRINGREPLACE do,
// while those within it are read directly.
std::vector<TBuiltinRow> TextRows() {
  const QString strStr = QStringLiteral("(Str : String)]");
  const QString str = QStringLiteral("(String)]");
  const QString strCount = QStringLiteral("(Str : String, Count : Integer)]");
  const QStringList S{kString};
  const QStringList I{kInteger};
  // An integer is accepted where a double is wanted, so a script can pass a whole number.
  const QStringList D{kDouble, kInteger};
  const auto typeQuote = [](const QString& sig) {
    // Captures the text by value, because the inner function outlives the parameter it came from.
    return [sig](TBuiltinRow& r) { r.TypeMessage = TypeText(sig); };
  };
  const auto copyCount = [](TBuiltinRow& r) { r.CountExtra = TCountExtra::CopyMessage; };
  return {
      Pure(Row({"LEFTSTR"}, Exactly, 2, strCount, {{0, S}, {1, I}}, ZeroCommaFailure, &LeftStr),
           &PureLeftStr),
      Pure(Row({"RIGHTSTR"}, Exactly, 2, strCount, {{0, S}, {1, I}}, ZeroComma, &RightStr),
           &PureRightStr),
      Row({"QUOTEDSTR"}, Exactly, 1, strStr, {{0, S}}, ZeroComma, &QuotedStr),
      Row({"DOUBLEQUOTESENCODED"}, None, 0, "]", {}, ZeroComma, &DoubleQuotesEncoded),
      Row({"LINEBREAKENCODED"}, None, 0, "]", {}, ZeroComma, &LineBreakEncoded),
      Bare({"TAGVALUENOTFOUND"}, NoArgument(), ZeroComma, &TagValueNotFound),
      Bare({"LINEBREAK"}, NoArgument(), Outer, &LineBreak),
      Row({"MYSQL_STR_COMPATIBLE"}, AtLeast, 1, strStr, {{0, S}}, ZeroComma, &MySqlStrCompatible),
      Row({"STRIP_TAGS"}, Exactly, 1, str, {{0, S}}, ErrorsOnly, &StripTags),
      Row({"SIZETOSTR"}, AtLeast, 1, str, {}, ErrorsOnly, &SizeToStr),
      Row({"MINIFYSTRING"}, AtLeast, 1, str, {{0, S}}, ErrorsOnly, &MinifyString),
      With(Row({"STRINGOCCURRENCES"}, Exactly, 2, "(Substring, Text: String)]", {}, Integer,
               &StringOccurrences),
           [](TBuiltinRow& r) { r.CountExtra = TCountExtra::ZeroInteger; }),
      Row({"FORMATFLOAT"}, Exactly, 2, "(String, Double)]", {{0, S}, {1, D}}, ErrorsOnly,
          &FormatFloat),
      Pure(Row({"LOWERCASE"}, Exactly, 1, str, {{0, S}}, ErrorsOnly, &LowerCase), &PureLowerCase),
      Pure(Row({"UPPERCASE"}, Exactly, 1, str, {{0, S}}, ErrorsOnly, &UpperCase), &PureUpperCase),
      Row({"UPPERCASEFIRST"}, Exactly, 1, str, {{0, S}}, ZeroComma, &UpperCaseFirst),
      Row({"USSDSTRINGFILTER"}, Exactly, 1, str, {{0, S}}, ErrorsOnly, &UssdStringFilter),
      Pure(Row({"TRIM"}, Exactly, 1, str, {{0, S}}, ZeroComma, &Trim), &PureTrim),
      With(Row({"LENGTH"}, Exactly, 1, "(String) //Return Integer]", {{0, S}}, Integer, &Length),
           [](TBuiltinRow& r) {
             // The count message quotes the signature with its return note, the type message
             // without it.
             r.TypeMessage = TypeText(QStringLiteral("(String)]"));
             r.FormValue = -1;
             // Set directly, as the row is already being altered here; the effect is that of Pure.
             r.Pure = &PureLength;
           }),
      Row({"STRTOINT"}, Exactly, 1, str, {{0, S}}, ZeroComma, &StrToInt),
      With(Row({"STRTOFLOAT"}, Exactly, 1, str, {{0, S}}, Outer, &StrToFloat),
           [](TBuiltinRow& r) {
             // Written out by hand because this row's type message has its own wording, including
             // the leading space, instead of the one TypeText makes.
             r.TypeMessage = {QStringLiteral(" Invalid parameters type for function call ["),
                              QStringLiteral("(String)]")};
           }),
      Pure(Row({"INTTOSTR"}, Exactly, 1, "(Integer)]", {{0, I}}, Outer, &IntToStr), &PureIntToStr),
      Row({"FLOATTOSTR"}, Exactly, 1, "(Double)]", {{0, D}}, Outer, &FloatToStr),
      With(Row({"RANDOM"}, Exactly, 1, "(Range : Integer); //Return Number Integer]", {{0, I}},
               ZeroComma, &Random),
           typeQuote(QStringLiteral("(Range : Integer)]"))),
      Bare({"CREATESTRID", "UUID"}, NoParameter(), ZeroComma, &CreateStrId),
      Row({"CONTAINSTEXT"}, Exactly, 2,
          "(AStrToSearch : String, ASearchIntThisStr : String)] //Return Integer", {}, Outer,
          &ContainsText),
      Row({"GETFILENAMEFROMURL"}, Exactly, 2,
          "(Url : String; Delimiter : String = \"/\")] //Return String", {}, Outer,
          &GetFileNameFromUrl),
      Row({"POS"}, AtLeast, 2,
          "(AStrToSearch : String, ASearchIntThisStr : String, Offset: Integer)] //Return Integer",
          {}, Outer, &Pos),
      Bare({"SLASHFORWARD"}, HasNoParameters(), Outer, &SlashForward),
      Bare({"SLASHBACKWARD"}, HasNoParameters(), Outer, &SlashBackward),
      Pure(Row({"COPY"}, Exactly, 3, "(String, Integer, Integer)]", {{0, S}, {1, I}, {2, I}}, Outer,
               &Copy),
           &PureCopy),
      Row({"POSCHAR"}, Exactly, 2, "(Str : String, Index : Integer)]", {}, ErrorsOnly, &PosChar),
      With(Row({"STRINGREPLACE"}, AtLeast, 3,
               "(MainString, SearchString, ReplaceString : String; ReplaceOptions : Integer = 1)]",
               {{0, S}, {1, S}, {2, S}}, Outer, &StringReplace),
           typeQuote(QStringLiteral("(String, String, String)]"))),
      Row({"STRINGREPLACE2"}, Exactly, 4,
          "(MainString, SearchString, ReplaceString, Encoding : String)]", {}, Outer,
          &StringReplace2),
      With(Row({"UNICODETOFRENCHCARACTERS"}, Exactly, 1,
               "(UnicodeString : String); //Return String]", {}, TripleColon, &UnicodeToFrench),
           copyCount),
      With(Row({"HTMLTOFRENCHCARACTERS"}, Exactly, 1, "(HtmlString : String); //Return String]", {},
               TripleColon, &HtmlToFrench),
           copyCount),
  };
}

}  // namespace

void RegisterTextBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, TextRows());
}

}  // namespace zr::builtins
