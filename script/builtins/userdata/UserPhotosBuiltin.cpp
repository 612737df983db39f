// The user's photos after consent: the terminal lets the user pick media, each pick becomes a
// grant of that media to the running application, and the granted items come back.
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/ConsentSteps.h"
#include "script/builtins/userdata/PhotoAnswer.h"
#include "script/builtins/userdata/UserDataBuiltins.h"
#include "script/services/RunService.h"

namespace zr::builtins {
namespace {

// Guards access to a user's photos in three stages: consent, picking and granting. UserPhotos
// refuses unsuitable sessions, asks for consent and sends the picking screen; the result string of
// the call carries the terminal's reply from one stage to the next. GrantPicked then reads the
// reply into entries, and GrantEntry looks up the grant row of each one, inserting it through
// NewGrant or switching it on again. The database helpers share the run's general query, so a
// value needed later must be copied out before the next statement opens.
const QString kGrants = QStringLiteral("zrussdaccesspointsappsusersmedias");

// The six conditions that name one grant; their values bound.
const QStringList kGrantWhere{
    QStringLiteral("WHERE ImageID=:ImageID"),   QStringLiteral("AND ImageType=:ItemType"),
    QStringLiteral("AND MediaType=:MediaType"), QStringLiteral("AND AppID=:AppID"),
    QStringLiteral("AND AccountID=:AccountID"), QStringLiteral("AND UserID=:UserID")};

// Binds the values for kGrantWhere, so the names here must match its placeholders. The column
// ImageType is compared with the placeholder ItemType. Text that is not a number is bound as 0,
// because toLongLong gives 0 on failure.
TQueryParams GrantParams(const interp::TTerminalUserSession& s, const TPhotoEntry& e) {
  return {{QStringLiteral("ImageID"), e.ImageID.toLongLong()},
          {QStringLiteral("ItemType"), e.ItemType.toLongLong()},
          {QStringLiteral("MediaType"), e.MediaType.toLongLong()},
          {QStringLiteral("AppID"), s.AppID},
          {QStringLiteral("AccountID"), s.AccountID},
          {QStringLiteral("UserID"), s.UserID}};
}

// One grant row as text. The default value, with Found false and both strings empty, means that no
// row matched.
struct TGrant {
  bool Found = false;
  QString NEng;
  QString Disabled;
};

// Returns the row by value, so the result outlives the next use of the query. With newest set, the
// highest NEng wins; without it, the database may return whichever matching row it likes.
TGrant FindGrant(interp::TZRSADOQuery& query, const interp::TTerminalUserSession& s,
                 const TPhotoEntry& e, bool newest) {
  QStringList lines{QStringLiteral("SELECT NEng, Disabled FROM ") + kGrants};
  lines << kGrantWhere;
  if (newest) lines << QStringLiteral("ORDER BY NEng DESC");
  lines << QStringLiteral("LIMIT 1");
  if (OpenLines(query, lines, GrantParams(s, e)) == 0) return {};
  return {true, query.FieldByName(QStringLiteral("NEng")),
          query.FieldByName(QStringLiteral("Disabled"))};
}

// The user's own activity listing the image with the same item and media types; "" when none.
// The list is searched here, element by element, so that the query stays portable.
QString PublishingActivity(interp::TZRSADOQuery& query, const interp::TTerminalUserSession& s,
                           const TPhotoEntry& e) {
  // ItemAccountID and ItemUserID must equal the row's own account and user, which leaves out
  // activities that point to another user's item.
  const QStringList lines{QStringLiteral("SELECT NEng, ImagesIDs FROM zractivities"),
                          QStringLiteral("WHERE AccountID=:AccountID AND UserID=:UserID"),
                          QStringLiteral("AND ItemType=:ItemType AND MediaType=:MediaType"),
                          QStringLiteral("AND ItemAccountID=AccountID AND ItemUserID=UserID")};
  const int rows = OpenLines(query, lines,
                             {{QStringLiteral("AccountID"), s.AccountID},
                              {QStringLiteral("UserID"), s.UserID},
                              {QStringLiteral("ItemType"), e.ItemType.toLongLong()},
                              {QStringLiteral("MediaType"), e.MediaType.toLongLong()}});
  // Going through a number drops leading zeros, so "012" is searched as "12". Whole elements are
  // compared: "12" is found in "112,12" but not in "112".
  const QString image = QString::number(e.ImageID.toLongLong());
  // The counter and the query cursor must move together. The query sets no order, so among several
  // matches the first one delivered is used.
  for (int i = 0; i < rows; ++i, query.Next())
    if (query.FieldByName(QStringLiteral("ImagesIDs")).split(u',').contains(image))
      return query.FieldByName(QStringLiteral("NEng"));
  return {};
}

// Inserts the grant in three steps that depend on their order: the publishing activity is looked
// up first because it becomes a field of the row, then the row is written, then its number is read
// back.
QString NewGrant(TBuiltinCall& c, const interp::TTerminalUserSession& s, const TPhotoEntry& e) {
  interp::TZRSADOQuery& query = GeneralQuery(c.Compiler);
  const QString activity = PublishingActivity(query, s, e);
  const TRowStamp stamp = RowStampOf(c.Compiler);
  interp::TFieldValues fields{{QStringLiteral("AccountID"), s.AccountID},
                              {QStringLiteral("UserID"), s.UserID},
                              {QStringLiteral("ImageID"), e.ImageID.toLongLong()},
                              {QStringLiteral("ImageType"), e.ItemType.toLongLong()},
                              {QStringLiteral("MediaType"), e.MediaType.toLongLong()}};
  // Without a publishing activity the field is left out altogether instead of being written as 0.
  if (!activity.isEmpty()) fields.append({QStringLiteral("ActivityID"), activity.toLongLong()});
  fields.append({{QStringLiteral("AppID"), s.AppID},
                 {QStringLiteral("AccessPointNEng"), s.APNEng},
                 {QStringLiteral("AppAccountID"), s.OwnerAccountID},
                 {QStringLiteral("DateTime"), stamp.DateTime},
                 {QStringLiteral("IDDate"), stamp.IDDate},
                 {QStringLiteral("IDDateTime"), stamp.IDDateTime}});
  // The exception ends in GrantPicked, which then leaves the remaining entries untouched.
  if (!ServiceObjectOf(c.Compiler).iTableAppendRow(kGrants, fields))
    throw interp::EZRException(QStringLiteral("The media grant could not be written"));
  // The insert is only tested for success here, so the number comes from a second search. Newest
  // first picks the new row as long as NEng grows with each insert.
  return FindGrant(query, s, e, true).NEng;
}

// Appends the entry with its grant row when the grant is new or was switched off.
void GrantEntry(TBuiltinCall& c, const TPhotoEntry& e, QStringList& granted) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  interp::TZRSADOQuery& query = GeneralQuery(c.Compiler);
  const TGrant grant = FindGrant(query, s, e, false);
  // The first three parts of an answer item; the grant number follows. Item type 1, image 57,
  // media type 2 and grant 900 give "1:57:2:900".
  const QString head = e.ItemType + u':' + e.ImageID + u':' + e.MediaType + u':';
  if (!grant.Found) {
    granted << head + NewGrant(c, s, e);
  } else if (grant.Disabled == u"1") {
    granted << head + grant.NEng;
    // The query still holds the result of FindGrant, so it is closed before its statement is
    // replaced. The grant number was copied into the local record beforehand.
    query.Close();
    query.SQL = {QStringLiteral("UPDATE ") + kGrants +
                 QStringLiteral(" SET Disabled=0 WHERE NEng=:NEng")};
    query.SetParamValue(QStringLiteral("NEng"), grant.NEng.toLongLong());
    query.ExecSQL();
  }
}

// Failures stop the entries: rows written stay and the result is the answer as it stood.
void GrantPicked(TBuiltinCall& c) {
  try {
    // Must run before the result string is overwritten, since that string is the terminal's raw
    // answer.
    const TPhotoAnswer answer = ReadPhotoAnswer(c.Result.ResultString);
    QStringList granted;
    for (const TPhotoEntry& e : answer.Entries) GrantEntry(c, e, granted);
    // Entries of an incomplete answer are still processed above, but the call then returns the
    // terminal's text unchanged. The list is joined only after the last entry, so an exception
    // midway leaves the result alone.
    if (answer.Complete) c.Result.ResultString = granted.join(u'*');
  } catch (...) {
    // The exception ends here in every case; it is reported only in debug mode and when a service
    // object exists.
    interp::IServiceObject* service = c.Compiler.ServerObjectLight;
    if (c.Compiler.DEBUG && service)
      service->WriteStationMessage(
          QStringLiteral("Compiler photo received : ") + CurrentException().Message,
          QStringLiteral("Server ipw"), QString());
  }
}

const QString kPhotosSimulation = QStringLiteral(
    "Alerte : GetUserPhotos works only on production With real user session... Simulation can "
    "not work due to lack of user authorization.");

// Each stage ends the call early when it fails, and the result string changes meaning on the way:
// first the consent answer, then the picked media, finally the granted items.
void UserPhotos(TBuiltinCall& c) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  if (Refused(c, {{c.Count() > 0,
                   QStringLiteral("Invalid parameters count for function call [/*Return Array of "
                                  "String (ItemType1:ImageID1:MediaType1:MediaID1*ItemType2:"
                                  "ImageID2:MediaType2:MediaID2*ItemType3:ImageID3:MediaType3:"
                                  "MediaID3)*/]")},
                  {s.IsActiveSession == 0, QStringLiteral("This is not an active user session")},
                  {s.GUIType == 0, QStringLiteral("Alerte : GetUserPhotos is supported only on "
                                                  "graphical session.")},
                  {!c.Compiler.InProduction, kPhotosSimulation}}))
    return;
  const TPromptTexts prompt{QStringLiteral(" wants to access your photos"),
                            QStringLiteral(" veut acceder a vos photos")};
  if (!AccessConfirmation(c, prompt)) return;
  // Only the first character of the consent answer counts; an empty answer is treated as a denial.
  if (!c.Result.ResultString.startsWith(u'1')) {
    c.Result.ResultString = QStringLiteral("0, Access Denied.");
    return;
  }
  interp::TUssdMenu& menu = ActionScreen(c, {{}, {}, QStringLiteral("17"), {}});
  AddContextItems(c, menu);
  if (!TerminalRequest(c, menu)) return;
  // The whole text must be "0" to count as cancelled, so a media list that merely begins with 0,
  // such as "0:57:2", goes on to the grants.
  if (c.Result.ResultString == u"0") {
    c.Result.ResultString = QStringLiteral("0, Access Cancelled.");
    return;
  }
  GrantPicked(c);
}

}  // namespace

// AtLeast with 0 lets any number of arguments through, so a call with arguments reaches UserPhotos
// and gets the refusal text that describes the answer format.
std::vector<TBuiltinRow> UserPhotosRows() {
  // The count message names no built-in: the body checks it.
  return {UntypedRow({"GETUSERPHOTOSNEW"}, TCountRule::AtLeast, 0, ")]", TExceptionForm::Outer,
                     &UserPhotos)};
}

}  // namespace zr::builtins
