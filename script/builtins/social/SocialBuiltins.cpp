// The social family's table: one row per built-in, the work of each above it. Every value that
// comes from the script or the session reaches the database as a bound parameter.
#include "script/builtins/social/SocialBuiltins.h"

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/MenuStore.h"
#include "script/runtime/protocol/JsonHelpers.h"
#include "script/services/AccountServices.h"

namespace zr::builtins {
namespace {

using interp::TTerminalUserSession;
using interp::TUssdMenu;
using interp::TZRSADOQuery;

// Adds social items to script menus, publishes activities and sends window commands to the user's
// terminal. A menu built-in passes InProductionGate, has any share or activity it names checked in
// the database, packs its values into a TItem and adds that to the menu named by argument 0. The
// Input number tells the kinds of item apart. The checks reuse the compiler's general query, so a
// value from one row has to be read before the next OpenLines. Terminal commands skip the menu
// gate and need an active session instead. SocialRows ties the script names to these functions.
const QString kMediaTable = QStringLiteral("zrussdaccesspointsappsusersmedias");
const QString kMediaNotFound = QStringLiteral("0, Media not found");
const QString kShareDisabled = QStringLiteral("0, Access Denied, Share disabled.");
const QString kActivityNotFound = QStringLiteral("0, Activity not found");
const QString kNotShared =
    QStringLiteral("0, Activity not shared with your account or application");
const QString kNoActivityID = QStringLiteral("0, ActivityID paramether not found");
const QString kNotActive = QStringLiteral("Function works only in active and real user session");
const QString kPublishDesktop =
    QStringLiteral("Alerte : PublishActivityDirect works only on production...");
const QString kLinkSeparator = QStringLiteral("-*-htepsystem-*-");
const QString kLinkMark = QStringLiteral("zrhtep://");

// A trailing optional argument: empty when the call leaves it out.
QString Opt(const TBuiltinCall& c, int index) {
  return index < c.Count() ? c.Text(index) : QString();
}

QString Number(qint64 value) {
  return QString::number(value);
}

// An identifier written in decimal. The database would read "1' OR '1'='1" as 1; such a text
// names no row, so it is never looked up.
bool IsIdentifier(const QString& text) {
  // The trimmed copy serves the test alone; callers bind the text as the script gave it. " -12 "
  // passes, while "+", "1 2" and an empty text fail.
  const QString t = text.trimmed();
  qsizetype i = t.startsWith(u'-') || t.startsWith(u'+') ? 1 : 0;
  if (i >= t.size()) return false;
  // isDigit also accepts the digits of other scripts, so the second test narrows the match to
  // ASCII 0 to 9.
  for (; i < t.size(); ++i)
    if (!t.at(i).isDigit() || t.at(i).unicode() > 127) return false;
  return true;
}

// The menu items' gate: an empty text, and no further work outside production.
bool InProductionGate(TBuiltinCall& c) {
  SetString(c, QString());
  return c.Compiler.InProduction;
}

// One item of the named menu; columns not named here stay empty.
struct TItem {
  QString RawText, Text, SelectID, Hint, Input, Color, Blink, Height, TextAlign, Others;
};
// Passes the fields in the order AddItem of the menu expects. The argument between TextAlign and
// Others has no field in TItem and is sent empty.
QString AddItem(TUssdMenu& menu, const TItem& i) {
  return menu.AddItem(i.RawText, i.Text, i.SelectID, i.Hint, i.Input, i.Color, i.Blink, i.Height,
                      i.TextAlign, QString(), i.Others);
}

// The text is the new item's ID, while the integer is a plain 1 for success and not the ID.
void AnswerItem(TBuiltinCall& c, const QString& itemID) {
  SetString(c, itemID);
  c.Result.ResultInteger = 1;
}

// The owner's shares of the running application, or of all its applications (AppID "0").
QStringList ShareLines(const QString& columns) {
  // The start of a share query, which callers extend with their own AND lines and a LIMIT. The
  // names :Owner and :AppID must stay in step with ShareParams. A share stored with AppID '0'
  // matches whichever application is running.
  return {QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + kMediaTable,
          QStringLiteral("WHERE AppAccountID=:Owner"),
          QStringLiteral("AND AppID IN ('0', :AppID)")};
}
TQueryParams ShareParams(const TTerminalUserSession& s) {
  return {{QStringLiteral("Owner"), Number(s.OwnerAccountID)},
          {QStringLiteral("AppID"), Number(s.AppID)}};
}

// The share row's refusal, or empty when the share may be shown.
QString ShareRefusal(int rows, TZRSADOQuery& query) {
  // Callers pass OpenLines as the first argument, so the query has been opened by the time this
  // body reads it. The row count is tested first because without a row there is no Disabled column
  // to read.
  if (rows == 0) return kMediaNotFound;
  if (query.FieldByName(QStringLiteral("Disabled")) == QLatin1StringView("1"))
    return kShareDisabled;
  return {};
}

// The activity row and, unless the owner may show any activity, its share with the application.
// The refusal text, or empty.
QString ActivityRefusal(TBuiltinCall& c, const QString& activityID, bool shareCheck) {
  TZRSADOQuery& query = GeneralQuery(c.Compiler);
  const TTerminalUserSession& s = SessionOf(c.Compiler);
  // Tested before any query runs, so a malformed ID gets the same answer as an unknown one.
  if (!IsIdentifier(activityID)) return kActivityNotFound;
  const int rows = OpenLines(query,
                             {QStringLiteral("SELECT AccountID, UserID FROM zractivities"),
                              QStringLiteral("WHERE NEng=:ActivityID"), QStringLiteral("LIMIT 1")},
                             {{QStringLiteral("ActivityID"), activityID}});
  if (rows == 0) return kActivityNotFound;
  // Without shareCheck it is enough that the activity exists; MenuItemAddActivityReactions asks
  // for this.
  if (!shareCheck) return {};
  // Must be read before the second OpenLines below, which reuses this query and replaces the row.
  const qint64 activityAccount = query.FieldByNameInt64(QStringLiteral("AccountID"));
  // The platform account may show any activity and an account may show its own; for both the share
  // lookup is skipped.
  if (s.OwnerAccountID == kPlatformAccountID || s.OwnerAccountID == activityAccount) return {};
  // Stricter than ShareLines: AppID has to equal the running application, and a stored '0' does
  // not stand for all of them. Disabled shares are filtered out in the WHERE, so a disabled share
  // is reported as not shared and not as disabled.
  const int shares =
      OpenLines(query,
                {QStringLiteral("SELECT NEng, Disabled FROM ") + kMediaTable,
                 QStringLiteral("WHERE Disabled='0' AND AppAccountID=:Owner"),
                 QStringLiteral("AND AppID=:AppID"), QStringLiteral("AND ActivityID=:ActivityID"),
                 QStringLiteral("LIMIT 1")},
                {{QStringLiteral("Owner"), Number(s.OwnerAccountID)},
                 {QStringLiteral("AppID"), Number(s.AppID)},
                 {QStringLiteral("ActivityID"), activityID}});
  return shares == 0 ? kNotShared : QString();
}

// An empty text and "0" both become display type "1"; any other text passes unchanged, so "3"
// stays "3".
QString DisplayTypeOf(const QString& text) {
  return text.isEmpty() || text == QLatin1StringView("0") ? QStringLiteral("1") : text;
}

void MenuItemAddSharedMedia(TBuiltinCall& c) {
  if (!InProductionGate(c)) return;
  const TTerminalUserSession& s = SessionOf(c.Compiler);
  TZRSADOQuery& query = GeneralQuery(c.Compiler);
  // Arguments 2 to 5 are the account, user, image and image type that pick the share row. One that
  // is no whole number, such as "12abc", gives the not-found answer without a query.
  for (int i = 2; i < 6; ++i)
    if (!IsIdentifier(c.Text(i))) return SetString(c, kMediaNotFound);
  // Disabled is selected for ShareRefusal, MediaType and ActivityID for the reference built
  // further down; dropping a column here breaks those later reads.
  QStringList lines = ShareLines(QStringLiteral("NEng, Disabled, MediaType, ActivityID"));
  lines << QStringLiteral("AND AccountID=:AccountID") << QStringLiteral("AND UserID=:UserID")
        << QStringLiteral("AND ImageID=:ImageID") << QStringLiteral("AND ImageType=:ImageType")
        << QStringLiteral("LIMIT 1");
  TQueryParams params = ShareParams(s);
  // The names must match the placeholders in the lines added above, one for one.
  params << qMakePair(QStringLiteral("AccountID"), QVariant(c.Text(2)))
         << qMakePair(QStringLiteral("UserID"), QVariant(c.Text(3)))
         << qMakePair(QStringLiteral("ImageID"), QVariant(c.Text(4)))
         << qMakePair(QStringLiteral("ImageType"), QVariant(c.Text(5)));
  const QString refusal = ShareRefusal(OpenLines(query, lines, params), query);
  if (!refusal.isEmpty()) return SetString(c, refusal);
  // Seven parts in a fixed order, the last two from the share row. Arguments 10, 20, 30, 4 and
  // thumb size 2, with MediaType 0 and ActivityID 55 in the row, give "10:20:30:4:2:0:55".
  const QString reference = QStringList{c.Text(2),
                                        c.Text(3),
                                        c.Text(4),
                                        c.Text(5),
                                        c.Text(6),
                                        query.FieldByName(QStringLiteral("MediaType")),
                                        query.FieldByName(QStringLiteral("ActivityID"))}
                                .join(u':');
  TItem item;
  item.RawText = reference;
  item.Text = c.Text(1);
  item.Input = QStringLiteral("18");
  // The row in SocialRows guarantees seven arguments, so indexes 7 and 8 may be missing and go
  // through Opt.
  item.Height = Opt(c, 7);
  item.TextAlign = Opt(c, 8);
  // The item's ID is dropped and the script gets "1", unlike MenuItemAddSharedMediaExt, which
  // answers with the ID.
  AddItem(NamedMenu(c.Compiler, c.Text(0), s), item);
  SetString(c, QStringLiteral("1"));
  c.Result.ResultInteger = 1;
}

void MenuItemAddSharedMediaExt(TBuiltinCall& c) {
  if (!InProductionGate(c)) return;
  const TTerminalUserSession& s = SessionOf(c.Compiler);
  TZRSADOQuery& query = GeneralQuery(c.Compiler);
  // Finds the share by the activity alone, so one argument replaces the four that
  // MenuItemAddSharedMedia needs. The owner and application limits from ShareLines still apply.
  if (!IsIdentifier(c.Text(2))) return SetString(c, kMediaNotFound);
  QStringList lines = ShareLines(QStringLiteral(
      "NEng, Disabled, AccountID, MediaType, ActivityID, UserID, ImageID, ImageType"));
  lines << QStringLiteral("AND ActivityID=:ActivityID") << QStringLiteral("LIMIT 1");
  TQueryParams params = ShareParams(s);
  params << qMakePair(QStringLiteral("ActivityID"), QVariant(c.Text(2)));
  const QString refusal = ShareRefusal(OpenLines(query, lines, params), query);
  if (!refusal.isEmpty()) return SetString(c, refusal);
  // Reads from the row that ShareRefusal has just accepted. It holds the query by reference, so it
  // must be used before anything opens that query again.
  const auto field = [&query](const char* name) {
    return query.FieldByName(QString::fromLatin1(name));
  };
  TItem item;
  // The same seven-part order as in MenuItemAddSharedMedia. Here the thumb size in the fifth place
  // is the one part taken from the script; the others come from the row.
  item.RawText =
      QStringList{field("AccountID"), field("UserID"),    field("ImageID"),   field("ImageType"),
                  c.Text(3),          field("MediaType"), field("ActivityID")}
          .join(u':');
  item.Text = c.Text(1);
  item.Input = QStringLiteral("18");
  item.Height = c.Text(4);
  item.TextAlign = Opt(c, 5);
  // A given transparency gets the prefix "0:", so "50" is stored as "0:50". When it is left out,
  // Others stays empty and has no prefix either.
  if (c.Count() > 6) item.Others = QStringLiteral("0:") + c.Text(6);
  AnswerItem(c, AddItem(NamedMenu(c.Compiler, c.Text(0), s), item));
}

void MenuItemAddActivity(TBuiltinCall& c) {
  if (!InProductionGate(c)) return;
  // Checked before NamedMenu is called, so a refused activity adds nothing to the menu and the
  // script gets the reason as its text.
  const QString refusal = ActivityRefusal(c, c.Text(2), true);
  if (!refusal.isEmpty()) return SetString(c, refusal);
  TUssdMenu& menu = NamedMenu(c.Compiler, c.Text(0), SessionOf(c.Compiler));
  const QString displayType = DisplayTypeOf(c.Text(3));
  TItem item;
  // Activity 55 with an empty or "0" display type gives "55:1".
  item.RawText = c.Text(2) + u':' + displayType;
  item.Text = c.Text(1);
  item.Input = QStringLiteral("13");
  // Color and Blink carry the activity's ID for this kind of item, not an appearance setting.
  item.Color = c.Text(2);
  item.Blink = c.Text(2);
  item.Height = Opt(c, 4);
  AnswerItem(c, AddItem(menu, item));
}

void MenuItemAddActivity2(TBuiltinCall& c) {
  if (!InProductionGate(c)) return;
  QString activityID;
  // The activity's ID is taken from the JSON options in argument 2. If it cannot be read, the
  // answer says so, which keeps that case apart from an ID that names no activity.
  if (!runtime::GetSimpleJSonValue(c.Text(2), QStringLiteral("ActivityID"), activityID, QString(),
                                   0))
    return SetString(c, kNoActivityID);
  const QString refusal = ActivityRefusal(c, activityID, true);
  if (!refusal.isEmpty()) return SetString(c, refusal);
  TUssdMenu& menu = NamedMenu(c.Compiler, c.Text(0), SessionOf(c.Compiler));
  TItem item;
  // RawText holds the full options text, so the display type travels in Hint instead of being
  // joined to the ID as in MenuItemAddActivity.
  item.RawText = c.Text(2);
  item.Text = c.Text(1);
  item.Hint = DisplayTypeOf(c.Text(3));
  item.Input = QStringLiteral("96");
  item.Height = Opt(c, 4);
  AnswerItem(c, AddItem(menu, item));
}

void MenuItemAddActivityReactions(TBuiltinCall& c) {
  if (!InProductionGate(c)) return;
  // The false turns off the share check: an existing activity is enough, whichever account it
  // belongs to.
  const QString refusal = ActivityRefusal(c, c.Text(2), false);
  if (!refusal.isEmpty()) return SetString(c, refusal);
  TTerminalUserSession& s = SessionOf(c.Compiler);
  TUssdMenu& menu = NamedMenu(c.Compiler, c.Text(0), s);
  // A first item that carries only the caption text; the two reaction items follow it, so a
  // successful call adds three items.
  TItem line;
  line.RawText = c.Text(1);
  AddItem(menu, line);
  // A session without a user borrows the root user of its account. The result is stored in the
  // session itself, so later calls skip the query; if no root user is found it stays 0 and the
  // next call asks again.
  if (s.UserID == 0) {
    TZRSADOQuery& query = GeneralQuery(c.Compiler);
    const int rows = OpenLines(query,
                               {QStringLiteral("SELECT NEng FROM zraccountsusers"),
                                QStringLiteral("WHERE AccessAccountID=:AccountID"),
                                QStringLiteral("AND RootUser='1'"), QStringLiteral("LIMIT 1")},
                               {{QStringLiteral("AccountID"), Number(s.AccountID)}});
    s.UserID = rows > 0 ? query.FieldByNameInt64(QStringLiteral("NEng")) : 0;
  }
  TItem reaction;
  reaction.RawText = c.Text(1);
  // Joins account, user and activity: account 10, user 20 and activity 55 give "10:20:55". It has
  // to come after the lookup above, which may have just set the user.
  reaction.Text = Number(s.AccountID) + u':' + Number(s.UserID) + u':' + c.Text(2);
  reaction.SelectID = QStringLiteral("0");
  reaction.Height = c.Text(3);
  // Adds the same item twice, with Input "15" and then "10"; the order here is their order in the
  // menu.
  for (const char* kind : {"15", "10"}) {
    reaction.Input = QString::fromLatin1(kind);
    AddItem(menu, reaction);
  }
  SetString(c, QStringLiteral("1"));
  c.Result.ResultInteger = 1;
}

void MenuItemAddInlineTerminal(TBuiltinCall& c) {
  if (!InProductionGate(c)) return;
  TItem item;
  // The link goes into the item as the script gave it; no row is looked up for this kind.
  item.RawText = c.Text(1);
  item.Input = QStringLiteral("89");
  item.Height = c.Text(2);
  AnswerItem(c, AddItem(NamedMenu(c.Compiler, c.Text(0), SessionOf(c.Compiler)), item));
}

void MenuItemAddConnectedUsers(TBuiltinCall& c) {
  if (!InProductionGate(c)) return;
  TItem item;
  item.Input = QStringLiteral("87");
  item.Height = c.Text(1);
  AnswerItem(c, AddItem(NamedMenu(c.Compiler, c.Text(0), SessionOf(c.Compiler)), item));
}

// The service's record becomes the answer; the success flag stays the frame's.
void Adopt(TBuiltinCall& c, const TAllResultTypeExtended& sub) {
  // The assignment below replaces the whole record, so the flag has to be saved first and put back
  // afterwards.
  const bool success = c.Result.ResultBoolean1;
  c.Result = sub;
  c.Result.ResultBoolean1 = success;
}

// Records the new activity as shared by the running application. ActivityRefusal looks for the
// AppAccountID, AppID and ActivityID written here, so the three must keep the same meaning in both
// places.
void ShareNewActivity(TBuiltinCall& c, const TTerminalUserSession& s, const QString& activityID) {
  // One stamp fills all three time columns, so they describe the same moment.
  const TRowStamp stamp = RowStampOf(c.Compiler);
  const interp::TFieldValues fields = {
      {QStringLiteral("AccountID"), Number(s.AccountID)},
      {QStringLiteral("UserID"), Number(s.UserID)},
      {QStringLiteral("ImageID"), QStringLiteral("0")},
      {QStringLiteral("ImageType"), QStringLiteral("4")},
      {QStringLiteral("MediaType"), QStringLiteral("0")},
      {QStringLiteral("ActivityID"), activityID},
      {QStringLiteral("AppID"), Number(s.AppID)},
      {QStringLiteral("AccessPointNEng"), Number(s.APNEng)},
      {QStringLiteral("AppAccountID"), Number(s.OwnerAccountID)},
      {QStringLiteral("DateTime"), stamp.DateTime},
      {QStringLiteral("IDDate"), Number(stamp.IDDate)},
      {QStringLiteral("IDDateTime"), Number(stamp.IDDateTime)},
  };
  // The publication stands whether or not its share could be written.
  c.Compiler.ServerObjectLight->iTableAppendRow(kMediaTable, fields);
}

void PublishActivityDirect(TBuiltinCall& c) {
  SetString(c, QString());
  if (!c.Compiler.InProduction) {
    // The refusal is put in both the error and the text, so a script that looks at either one sees
    // it.
    ErrorsFailure(c, kPublishDesktop);
    c.Result.ResultString = kPublishDesktop;
    return;
  }
  // Without the argument the visibility is 2, which the help text in SocialRows lists as "Me
  // Only"; a script has to ask for anything wider.
  const int visibility = c.Count() > 1 ? ArgToInt32(c.Text(1)) : 2;
  // A missing and an empty QR code both end as 0. The empty text is tested apart so that it never
  // reaches ArgToInt32.
  const QString qrText = c.Count() > 6 ? c.Text(6) : QStringLiteral("0");
  const int qrCodeID = qrText.isEmpty() ? 0 : ArgToInt32(qrText);
  // A copy, where the other functions here take a reference: the service call and the share row
  // written after it work from the same session values.
  const TTerminalUserSession s = SessionOf(c.Compiler);
  Adopt(c, AccountServicesOf(c.Compiler.ServerObjectLight)
               .ZR_ACTIVITIES_POST_PUBLISH_USSD(s.AccountID, s.UserID, s.AppID, c.Text(0),
                                                Opt(c, 5), 0, s.AccountID, QString(), visibility,
                                                Opt(c, 2), Opt(c, 3), Opt(c, 4), qrCodeID));
  // The service leaves the new activity's ID in ResultInteger. The row is read back to make sure
  // it exists; if it does not, the not-found text replaces the service's own.
  TZRSADOQuery& query = GeneralQuery(c.Compiler);
  const int rows = OpenLines(query,
                             {QStringLiteral("SELECT NEng, AccountID, UserID FROM zractivities"),
                              QStringLiteral("WHERE NEng=:ActivityID"), QStringLiteral("LIMIT 1")},
                             {{QStringLiteral("ActivityID"), Number(c.Result.ResultInteger)}});
  if (rows == 0) return SetString(c, kActivityNotFound);
  const QString activityID = query.FieldByName(QStringLiteral("NEng"));
  // Activity 55 is answered as "1,55".
  SetString(c, QStringLiteral("1,") + Number(c.Result.ResultInteger));
  // The share is added only when no QR code was given. It uses the ID read back from the table, so
  // it cannot refer to a missing activity.
  if (qrText.isEmpty() || qrText == QLatin1StringView("0")) ShareNewActivity(c, s, activityID);
}

void InlineTerminalLink(TBuiltinCall& c) {
  // The plain caption is the answer for a session whose GUIType is 0 or less; the marked link
  // below replaces it for the others.
  SetString(c, c.Text(1));
  if (SessionOf(c.Compiler).GUIType <= 0) return;
  // Holds five fields with four separators between them, and the mark at both ends. Options that
  // were left out still get their separator, so a field's position does not depend on how many
  // arguments came in.
  c.Result.ResultString = kLinkMark + c.Text(0) + kLinkSeparator + c.Text(1) + kLinkSeparator +
                          Opt(c, 2) + kLinkSeparator + Opt(c, 3) + kLinkSeparator + Opt(c, 4) +
                          kLinkMark;
}

// Sends a one-item screen to the user's terminal and waits for its answer.
void TerminalCommand(TBuiltinCall& c, const TItem& item, int timeOut, bool answerOne) {
  const TTerminalUserSession& s = SessionOf(c.Compiler);
  // A window command needs a terminal that can answer, so anything but an active session fails
  // here, before a screen menu is prepared.
  if (s.IsActiveSession != 1) {
    SetString(c, QString());
    return ErrorsFailure(c, kNotActive);
  }
  TUssdMenu& menu = ScreenMenu(c);
  const QString itemID = AddItem(menu, item);
  // The answer is set before the request is sent, and TerminalRequest comes last. With answerOne
  // the script gets "1", otherwise the ID of the item.
  SetString(c, answerOne ? QStringLiteral("1") : itemID);
  c.Result.ResultInteger = 1;
  TerminalRequest(c, menu, {false, timeOut});
}

void TerminalClose(TBuiltinCall& c) {
  TItem item;
  item.RawText = c.Text(0);
  item.Input = QStringLiteral("29");
  TerminalCommand(c, item, 1, false);
}

void TerminalReload(TBuiltinCall& c) {
  TItem item;
  item.RawText = c.Text(0);
  item.Input = QStringLiteral("104");
  TerminalCommand(c, item, 1, false);
}

void ChatBoxClose(TBuiltinCall& c) {
  TItem item;
  item.RawText = c.Text(0);
  item.Text = c.Text(1);
  item.SelectID = c.Text(2);
  item.Input = QStringLiteral("71");
  // Passes a time-out of 100 where the close and reload commands pass 1, and answers "1" instead
  // of the item's ID.
  TerminalCommand(c, item, 100, true);
}

using enum TCountRule;
using enum TExceptionForm;

// Each row gives the script name, the argument rule, the help text, the exception form and the
// function. The count has to cover the highest index the function reads with c.Text directly:
// MenuItemAddSharedMedia reads index 6, so its minimum is 7. Arguments past the minimum must go
// through Opt or a Count test.
std::vector<TBuiltinRow> SocialRows() {
  const QString margins = QStringLiteral("Margins : String [Left:Top:Right:Buttom:Height]");
  const QString tag = QStringLiteral("Tag : String [Text:TextColor:BackColor]");
  // Closes the parenthesis that the three window command rows open in front of it.
  const QString windowOptions =
      QStringLiteral(" : String) //---1=Close Box, 2=Close+Kill, 3= Minimize, 4= Maximize]");
  return {
      UntypedRow({"MENUITEMADDSHAREDMEDIA"}, AtLeast, 7,
                 "(MenuName : String; RawText : String; AccountID : Integer, UserID : Integer, "
                 "ImageID : Integer, ImateType : Integer, ThumbSize : Integer(1 or 2 or 4), " +
                     margins + ", " + tag + ")]",
                 Outer, &MenuItemAddSharedMedia),
      UntypedRow({"MENUITEMADDSHAREDMEDIAEXT"}, AtLeast, 5,
                 "(MenuName : String; RawText : String; ActivityID : Integer, ThumbSize : "
                 "Integer(1 or 2 or 4), " +
                     margins + ", " + tag + ", Transperency : String)]",
                 Outer, &MenuItemAddSharedMediaExt),
      UntypedRow({"MENUITEMADDACTIVITY"}, AtLeast, 4,
                 "(MenuName : String; RawText : String; ActivityID : Integer, DisplayType : "
                 "Integer = 1, " +
                     margins + ")]",
                 Outer, &MenuItemAddActivity),
      UntypedRow({"MENUITEMADDACTIVITY2"}, AtLeast, 4,
                 "(MenuName : String; RawText : String; Options : String, DisplayType : Integer = "
                 "1, " +
                     margins + ")]",
                 Outer, &MenuItemAddActivity2),
      UntypedRow({"MENUITEMADDACTIVITYREACTIONS"}, Exactly, 4,
                 "(MenuName : String; RawText : String; ActivityID : Integer, " + margins + ")]",
                 Outer, &MenuItemAddActivityReactions),
      UntypedRow({"MENUITEMADDINLINETERMINAL"}, AtLeast, 3,
                 "(MenuName : String, TerminalLink : String, " + margins + ")]", Outer,
                 &MenuItemAddInlineTerminal),
      UntypedRow({"MENUITEMADDCONNECTEDUSERS"}, AtLeast, 2, "(MenuName : String, " + margins + ")]",
                 Outer, &MenuItemAddConnectedUsers),
      UntypedRow({"PUBLISHACTIVITYDIRECT"}, AtLeast, 1,
                 "(Text : String, Visibility : Integer (0=Public, 1=Relations, 2=Me Only), "
                 "ItemWebLink, ItemWebLinkTitle, ItemWebLinkImage, ItemUssdLink, QRCodeID : "
                 "String)]",
                 ZeroComma, &PublishActivityDirect),
      UntypedRow({"INLINETERMINALLINK"}, AtLeast, 2,
                 "(TerminalLink, LinkCaption : String; AutoOpen : Integer; Color, FontStyle "
                 "(0=None,1=Bold,2=Italic,3=Both) : String); //Return String]",
                 ZeroComma, &InlineTerminalLink),
      UntypedRow({"TERMINALCLOSE"}, AtLeast, 1, "(CloseOptions" + windowOptions, Outer,
                 &TerminalClose),
      UntypedRow({"TERMINALRELOAD"}, AtLeast, 1, "(ReloadOptions" + windowOptions, Outer,
                 &TerminalReload),
      UntypedRow({"CHATBOXCLOSE"}, AtLeast, 3, "(BoxID, BoxType, CloseOptions" + windowOptions,
                 Outer, &ChatBoxClose),
  };
}

}  // namespace

// The functions above are local to this file, so a new one can be reached by scripts only once it
// has a row in SocialRows.
void RegisterSocialBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, SocialRows());
}

}  // namespace zr::builtins
