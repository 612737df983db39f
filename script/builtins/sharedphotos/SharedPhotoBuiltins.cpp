// GETUSERPHOTOSSHARED and GETUSERPHOTOACTIVITYID: integer arguments, production only, then one
// bound query restricted to the session's application.
#include "script/builtins/sharedphotos/SharedPhotoBuiltins.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SessionQueries.h"

namespace zr::builtins {
namespace {

// Answers two look-ups on a user's shared photos: the list of images with their types, and the
// activity of one image. Both pass through Allowed, then build their statement from UserLines and
// its values from UserParams, add their own conditions, and turn the rows into a text. Owner and
// application come from the session, while account and user come from the script's arguments.
const QString kSignatureTail = QStringLiteral(
    "ImageType : Integer (0=All, 1=Account, 2=Profile))] : Return String "
    "(ImageID1:ImageType1*ImageID2:ImageType2...)");

// Every argument an integer, then the production gate naming the built-in as scripts spell it.
bool Allowed(TBuiltinCall& c, const QStringList& labels, const char* mixedName) {
  // A label's position is the argument's position, so the list must follow the signature's order.
  // The first argument that does not fit ends the check.
  for (int i = 0; i < labels.size(); ++i)
    if (!ArgumentTypeFits(c, i, QStringLiteral("INTEGER"), labels[i] + QStringLiteral(" : Integer"),
                          false))
      return false;
  // The type check runs first, so arguments are checked in a simulation too.
  if (c.Compiler.InProduction) return true;
  ErrorsFailure(c, QStringLiteral("Alerte : ") + QLatin1StringView(mixedName) +
                       QStringLiteral(" works only on production...Test On terminal"));
  return false;
}

// The lines every look-up starts with: enabled rows of the user in the session's application.
QStringList UserLines(const QString& select) {
  // Each placeholder here has its value in UserParams, so the two must change together. The list
  // ends inside the WHERE clause, which lets callers append further AND lines.
  return {select, QStringLiteral("WHERE Disabled=0 AND AppAccountID=:Owner"),
          QStringLiteral("AND AppID=:AppID"), QStringLiteral("AND AccountID=:AccountID"),
          QStringLiteral("AND UserID=:UserID")};
}

TQueryParams UserParams(TBuiltinCall& c) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  // Taking these two from the session keeps a script from asking for another application's rows
  // through its arguments.
  return {{QStringLiteral("Owner"), s.OwnerAccountID},
          {QStringLiteral("AppID"), s.AppID},
          {QStringLiteral("AccountID"), c.Text(0)},
          {QStringLiteral("UserID"), c.Text(1)}};
}

void PhotosShared(TBuiltinCall& c) {
  if (!Allowed(c, {"AccountID", "UserID", "ImageType"}, "GetUserPhotosShared")) return;
  c.Result.TypeResult = QStringLiteral("STRING");
  QStringList lines =
      UserLines(QStringLiteral("SELECT ImageID, ImageType FROM zrussdaccesspointsappsusersmedias"));
  TQueryParams params = UserParams(c);
  const QString type = c.Text(2);
  // Type 0 means all types, so it adds no condition, and neither does an empty argument. The line
  // and its parameter are added together, because one without the other would not match.
  if (!type.isEmpty() && type != QLatin1StringView("0")) {
    lines.append(QStringLiteral("AND ImageType=:ImageType"));
    params.append({QStringLiteral("ImageType"), type});
  }
  interp::TZRSADOQuery& query = GeneralQuery(c.Compiler);
  QStringList entries;
  // The count from OpenLines drives the loop, and the query moves on after a row is read. Images
  // 12 of type 1 and 15 of type 2 give "12:1*15:2"; no rows give an empty text.
  for (int rows = OpenLines(query, lines, params); rows > 0; --rows, query.Next())
    entries.append(query.FieldByName(QStringLiteral("ImageID")) + u':' +
                   query.FieldByName(QStringLiteral("ImageType")));
  c.Result.ResultString = entries.join(u'*');
}

// A disabled photo is never read, so it answers as a missing one.
void PhotoActivityID(TBuiltinCall& c) {
  if (!Allowed(c, {"AccountID", "UserID", "ImageID", "ImageType"}, "GetUserPhotoActivityID"))
    return;
  c.Result.TypeResult = QStringLiteral("STRING");
  QStringList lines = UserLines(
      QStringLiteral("SELECT NEng, Disabled, ActivityID FROM zrussdaccesspointsappsusersmedias"));
  // LIMIT has to stay the last line, after the conditions.
  lines << QStringLiteral("AND ImageID=:ImageID") << QStringLiteral("AND ImageType=:ImageType")
        << QStringLiteral("LIMIT 1");
  TQueryParams params = UserParams(c);
  params << qMakePair(QStringLiteral("ImageID"), QVariant(c.Text(2)))
         << qMakePair(QStringLiteral("ImageType"), QVariant(c.Text(3)));
  interp::TZRSADOQuery& query = GeneralQuery(c.Compiler);
  // The field is read only when a row came back; otherwise the script gets the "0, " refusal text.
  c.Result.ResultString = OpenLines(query, lines, params) == 0
                              ? QStringLiteral("0, Image not found")
                              : query.FieldByName(QStringLiteral("ActivityID"));
}

}  // namespace

// The exact counts of 3 and 4 match the highest argument that the handlers read, Text(2) and
// Text(3). Both signatures end in the shared tail, which starts at ImageType and closes the
// bracket.
void RegisterSharedPhotoBuiltins(interp::TBuiltinRegistry& Registry) {
  using enum TCountRule;
  RegisterRows(
      Registry,
      {UntypedRow({"GETUSERPHOTOSSHARED"}, Exactly, 3,
                  QStringLiteral("(AccountID : Integer; UserID : Integer, ") + kSignatureTail,
                  TExceptionForm::Outer, &PhotosShared),
       UntypedRow({"GETUSERPHOTOACTIVITYID"}, Exactly, 4,
                  QStringLiteral("(AccountID : Integer; UserID : Integer, ImageID : Integer, ") +
                      kSignatureTail,
                  TExceptionForm::Outer, &PhotoActivityID)});
}

}  // namespace zr::builtins
