// The HTTP family's table: one row per built-in with its own signature text; a failed count
// sets Errors only.
#include "script/builtins/http/HttpBuiltins.h"

#include "script/builtins/http/HttpWork.h"

namespace zr::builtins {
namespace {

using enum TCountRule;
using enum TExceptionForm;

// Added to the signature text of the posts and HTTP_REQUEST, to tell the script's author the order
// of the fields inside the single Headers argument.
const QString kHeadersNote = QStringLiteral("; // Headers=ContentType:CharSet:Accept");

// The first argument must be a text; its type message names "(Url)".
TBuiltinRow UrlTypedRow(QStringList names, int count, const QString& signature, TRowWork work) {
  // Starts from an untyped row and adds the check for argument 0 only; the other arguments reach
  // the work function unchecked by type.
  TBuiltinRow row = UntypedRow(std::move(names), AtLeast, count, signature, Outer, work);
  row.TypeChecks = {{0, {QStringLiteral("STRING")}}};
  row.TypeMessage = TypeText(QStringLiteral("(Url)]"));
  return row;
}

// The number in each row is the least count accepted, and the work functions rely on it. HTTP_POST
// asks for 5, so its code tests Count before reading the time-out at index 5 or the script id at
// index 6. HTTP_POST_FILE asks for 8 because HttpPostFile reads indexes 6 and 7 without a test.
// Lowering a count means adding such tests. HTTP_GET and PHP_GET are two names for one function.
// DOWNLOADFILE alone takes the ZeroCommaFailure form, which covers the exceptions its work throws
// when the download fails.
std::vector<TBuiltinRow> HttpRows() {
  return {
      UrlTypedRow({"HTTP_POST"}, 5,
                  "(Url : String, Data : String, Headers : String, CustomHeadersArrayName : "
                  "String, Secured : Integer, TimeOut : Integer, ZRScriptID : Integer)]" +
                      kHeadersNote,
                  &HttpPost),
      UrlTypedRow({"HTTP_POST2"}, 5,
                  "(Url, Data, Headers, CustomHeadersArrayName : String, Secured, TimeOut : "
                  "Integer(0 or 1))]" +
                      kHeadersNote,
                  &HttpPost2),
      UrlTypedRow({"HTTP_POST_FILE"}, 8,
                  "(Url : String, FileName : String, Headers : String, CustomHeadersArrayName : "
                  "String, Secured : Integer, TimeOut, ZRScriptID : Integer, ScriptIDKey : "
                  "String)]" +
                      kHeadersNote,
                  &HttpPostFile),
      UrlTypedRow({"HTTP_POST_FILES"}, 5,
                  "(Url : String, FilesArrayName : String, Headers : String, "
                  "CustomHeadersArrayName : String, Secured : Integer, TimeOut : Integer, "
                  "ZRScriptID : Integer)]" +
                      kHeadersNote,
                  &HttpPostFiles),
      UrlTypedRow({"HTTP_REQUEST"}, 5,
                  "(RequestMethod, Url, Data, Headers, CustomHeadersArrayName : String, Secured, "
                  "TimeOut : Integer)]" +
                      kHeadersNote,
                  &HttpRequest),
      UntypedRow({"HTTP_GET2"}, AtLeast, 2,
                 "(Url : String, Secured : Integer(0 or 1), Headers, CustomHeaders : String, "
                 "TimeOut : Integer)]",
                 Outer, &HttpGet2),
      UntypedRow({"HTTP_GET", "PHP_GET"}, AtLeast, 2,
                 "(Url : String, Secured : Integer(0 or 1 or -1), Headers, CustomHeaders : "
                 "String, TimeOut : Integer)]",
                 Outer, &HttpGet),
      UntypedRow({"DOWNLOADFILE"}, AtLeast, 2, "(FileUrl, SaveToFileName : String)]",
                 ZeroCommaFailure, &DownloadFile),
  };
}

}  // namespace

// The rows are built anew on each call and handed to the registry; nothing is kept here.
void RegisterHttpBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, HttpRows());
}

}  // namespace zr::builtins
