// The sponsoring row of zrsponsoring and the marks that follow it: a comment on the activity, a
// fan of the comment, an emotion on the message. Identifiers read back are the insert's own.
#include "script/builtins/sponsoring/SponsorRows.h"

#include <QHash>

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/PlatformAccount.h"
#include "script/services/RunService.h"

namespace zr::builtins {
namespace {

using TRow = QHash<QString, QString>;

// The columns of the first row the lines find; empty texts without a row.
TRow ReadRow(TRunState& compiler, const QStringList& lines, const QString& key,
             const QStringList& columns) {
  // The wanted columns are copied out before returning, because later reads go through the same
  // GeneralQuery and would replace the open row.
  interp::TZRSADOQuery& query = GeneralQuery(compiler);
  const bool found = OpenLines(query, lines, {{QStringLiteral("NEng"), key}}) > 0;
  TRow row;
  // Each column is entered even when no row was found, so callers carry on with empty texts and
  // must not take them for real values.
  for (const QString& column : columns)
    row.insert(column, found ? query.FieldByName(column) : QString());
  return row;
}

// Reads the columns that the activity, comment and image members copy into their rows. An
// identifier that finds no activity raises nothing here and gives empty texts.
TRow Activity(TRunState& compiler, const QString& activityID) {
  return ReadRow(compiler,
                 {QStringLiteral("SELECT Visibility, ImagesIDs, ItemID2, ItemType, AlbumID, "
                                 "ItemAccountID, ItemProdPubID, ItemProdID, GroupID FROM "
                                 "ZRActivities"),
                  QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")},
                 activityID,
                 {"Visibility", "ImagesIDs", "ItemID2", "ItemType", "AlbumID", "ItemAccountID",
                  "ItemProdPubID", "ItemProdID", "GroupID"});
}

// Decides for ImageOf and PubOf which columns apply. Just the exact text "1" counts; an empty text
// from a missing activity does not.
bool ShowsImage(const TRow& activity) {
  return activity.value(QStringLiteral("ItemID2")) == QLatin1StringView("1");
}

// With ItemID2 "1" and ImagesIDs "42" this gives the text "42"; with another ItemID2 it gives the
// number 0, whatever ImagesIDs holds.
QVariant ImageOf(const TRow& activity) {
  return ShowsImage(activity) ? QVariant(activity.value(QStringLiteral("ImagesIDs"))) : QVariant(0);
}

// Picks the album for an activity that shows an image, otherwise the item's ItemProdPubID. The
// comment and fan rows have one PubID column for both, while the sponsoring row keeps them in
// separate columns.
QVariant PubOf(const TRow& activity) {
  return activity.value(ShowsImage(activity) ? QStringLiteral("AlbumID")
                                             : QStringLiteral("ItemProdPubID"));
}

// Who sponsored and when: the session's user and the run's clock, with or without a login.
void AddSponsor(TRunState& compiler, interp::TFieldValues& fields, bool withLogin = true) {
  const interp::TTerminalUserSession& s = SessionOf(compiler);
  // The stamp is taken once, so the three time columns of a row describe the same moment.
  const TRowStamp stamp = RowStampOf(compiler);
  fields.append({QStringLiteral("UserID"), s.UserID});
  if (withLogin) fields.append({QStringLiteral("UserLogin"), QString()});
  fields.append({QStringLiteral("UserAccountID"), s.AccountID});
  fields.append({{QStringLiteral("DateTime"), stamp.DateTime},
                 {QStringLiteral("IDDate"), stamp.IDDate},
                 {QStringLiteral("IDDateTime"), stamp.IDDateTime}});
}

// The run's platform account, or the fixed kPlatformAccountID when the run has none, so OperatorID
// is filled in either case.
qint64 HoldingAccount(TRunState& compiler) {
  return PlatformAccountOf(compiler).value_or(kPlatformAccountID);
}

// Turns a refused insert into an exception. Without that the caller would go on to commit the
// transfer although a row is missing.
void Append(TRunState& compiler, const char* table, const interp::TFieldValues& fields) {
  if (!ServiceObjectOf(compiler).iTableAppendRow(QString::fromLatin1(table), fields))
    throw interp::EZRException(QStringLiteral("The ") + QLatin1StringView(table) +
                               QStringLiteral(" row could not be written"));
}

// The identifier the connection's last insert made; other runs' rows cannot answer it.
QString InsertedID(TRunState& compiler) {
  // LAST_INSERT_ID() belongs to the connection, so this works only when the insert went over the
  // same one. Call it straight after the insert whose identifier is wanted: a later insert into
  // another table would change the answer.
  interp::TZRSADOQuery& query = GeneralQuery(compiler);
  OpenLines(query, {QStringLiteral("SELECT LAST_INSERT_ID() AS NEng")}, {});
  return query.FieldByName(QStringLiteral("NEng"));
}

// The sponsoring row of an activity-based member; ItemAccountID, ItemType and ActivityID differ.
void SponsoringRow(TBuiltinCall& c, const TRow& activity, const QVariant& itemAccount,
                   const QVariant& itemType, const QString& activityID) {
  // Item, amount, currency, comment and the hidden mark come from the script's arguments, the rest
  // from the activity or the session. ItemID is argument 6, which for the comment and image
  // members is not the activity's identifier; that is why ActivityID is passed in.
  interp::TFieldValues fields{
      {QStringLiteral("ItemAccountID"), itemAccount},
      {QStringLiteral("ItemID"), c.Text(5)},
      {QStringLiteral("ImageID"), ImageOf(activity)},
      {QStringLiteral("ItemType"), itemType},
      {QStringLiteral("ProdPubID"), activity.value(QStringLiteral("ItemProdPubID"))},
      {QStringLiteral("AlbumID"), activity.value(QStringLiteral("AlbumID"))},
      {QStringLiteral("GroupID"), activity.value(QStringLiteral("GroupID"))},
      {QStringLiteral("Pending"), 0},
      {QStringLiteral("OperatorID"), HoldingAccount(c.Compiler)},
      {QStringLiteral("OperatorName"), QStringLiteral("ZR")},
      {QStringLiteral("ActivityID"), activityID},
      {QStringLiteral("Hidden"), c.Text(7)},
      {QStringLiteral("Visibility"), activity.value(QStringLiteral("Visibility"))},
      {QStringLiteral("Amount"), c.Text(2)},
      {QStringLiteral("Currency"), c.Text(4)},
      {QStringLiteral("Comment"), c.Text(6)}};
  // The user and the time go in last, just before the insert that needs the full list.
  AddSponsor(c.Compiler, fields);
  Append(c.Compiler, "zrsponsoring", fields);
}

}  // namespace

void ActivitySponsorRows(TBuiltinCall& Call) {
  // For this member argument 6 is the activity itself, so it serves both as ItemID and as
  // ActivityID.
  const TRow activity = Activity(Call.Compiler, Call.Text(5));
  const QString itemAccount = activity.value(QStringLiteral("ItemAccountID"));
  SponsoringRow(Call, activity, itemAccount, activity.value(QStringLiteral("ItemType")),
                Call.Text(5));
  // Read between the two inserts: after the zrcomments insert the connection would answer with the
  // comment's identifier instead.
  const QString sponsorID = InsertedID(Call.Compiler);
  // The comment points back to the sponsoring through SponsorID. Its ImageType is the activity's
  // ItemType, and its text is the same argument 7 that went into the sponsoring row.
  interp::TFieldValues fields{
      {QStringLiteral("ItemAccountID"), itemAccount},
      {QStringLiteral("ImageType"), activity.value(QStringLiteral("ItemType"))},
      {QStringLiteral("ImageID"), ImageOf(activity)},
      {QStringLiteral("PubID"), PubOf(activity)},
      {QStringLiteral("SponsorID"), sponsorID},
      {QStringLiteral("ProdID"), activity.value(QStringLiteral("ItemProdID"))},
      {QStringLiteral("GroupID"), activity.value(QStringLiteral("GroupID"))},
      {QStringLiteral("Pending"), 0},
      {QStringLiteral("CommentID"), 0},
      {QStringLiteral("UsersIDs"), QString()},
      {QStringLiteral("ActivityID"), Call.Text(5)},
      {QStringLiteral("Visibility"), activity.value(QStringLiteral("Visibility"))},
      {QStringLiteral("Comment"), Call.Text(6)}};
  AddSponsor(Call.Compiler, fields);
  Append(Call.Compiler, "zrcomments", fields);
}

void CommentSponsorRows(TBuiltinCall& Call) {
  // The comment is read first because it names the activity, which the script does not pass for
  // this member.
  const TRow comment = ReadRow(
      Call.Compiler,
      {QStringLiteral("SELECT * FROM ZRComments"), QStringLiteral("WHERE NEng=:NEng"),
       QStringLiteral("LIMIT 1")},
      Call.Text(5), {"UserAccountID", "ActivityID", "ItemAccountID", "ImageType", "GroupID"});
  const QString activityID = comment.value(QStringLiteral("ActivityID"));
  const TRow activity = Activity(Call.Compiler, activityID);
  // The sponsored account is the comment's UserAccountID, not the ItemAccountID that the fan row
  // below takes from the same comment. If a comment has UserAccountID 8 and ItemAccountID 3, the
  // sponsoring row gets 8 and the fan row 3.
  SponsoringRow(Call, activity, comment.value(QStringLiteral("UserAccountID")), 5, activityID);
  // Mixes two sources: account, image type and group come from the comment; image, publication,
  // product and visibility come from its activity. The row holds no SponsorID, so the insert's
  // identifier is not asked for.
  interp::TFieldValues fields{
      {QStringLiteral("ItemAccountID"), comment.value(QStringLiteral("ItemAccountID"))},
      {QStringLiteral("ImageType"), comment.value(QStringLiteral("ImageType"))},
      {QStringLiteral("ImageID"), ImageOf(activity)},
      {QStringLiteral("PubID"), PubOf(activity)},
      {QStringLiteral("ProdID"), activity.value(QStringLiteral("ItemProdID"))},
      {QStringLiteral("GroupID"), comment.value(QStringLiteral("GroupID"))},
      {QStringLiteral("EmotionID"), 7},
      {QStringLiteral("CommentID"), Call.Text(5)},
      {QStringLiteral("UsersIDs"), QString()},
      {QStringLiteral("ActivityID"), activityID},
      {QStringLiteral("Visibility"), activity.value(QStringLiteral("Visibility"))}};
  AddSponsor(Call.Compiler, fields);
  Append(Call.Compiler, "zrfans", fields);
}

void ImageSponsorRows(TBuiltinCall& Call) {
  // Argument 6 names the image and serves to find the account that is sponsored. The activity
  // comes from argument 10, which is why this member is registered with a minimum of 10. One
  // sponsoring row is written and no second mark follows.
  const TRow image = ReadRow(Call.Compiler,
                             {QStringLiteral("SELECT * FROM ZRImages"),
                              QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")},
                             Call.Text(5), {"AccountID"});
  SponsoringRow(Call, Activity(Call.Compiler, Call.Text(9)),
                image.value(QStringLiteral("AccountID")), 7, Call.Text(9));
}

void MessageSponsorRows(TBuiltinCall& Call) {
  TRunState& compiler = Call.Compiler;
  // Two reads lead from the message to the sponsored account: the message gives the sending user,
  // and that user's row gives AccessAccountID. For a message sent by user 8, the account in row 8
  // of ZRAccountsUsers becomes ItemAccountID.
  const TRow message = ReadRow(compiler,
                               {QStringLiteral("SELECT UserIDSender, GroupID FROM ZRMessenger"),
                                QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")},
                               Call.Text(5), {"UserIDSender", "GroupID"});
  const QString sender = message.value(QStringLiteral("UserIDSender"));
  const TRow senderUser = ReadRow(compiler,
                                  {QStringLiteral("SELECT AccessAccountID FROM ZRAccountsUsers"),
                                   QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")},
                                  sender, {"AccessAccountID"});
  // Built here and not by SponsoringRow, since no activity is read for a message: the image,
  // publication and album columns are 0, ActivityID is "0", and no Visibility is written.
  interp::TFieldValues fields{
      {QStringLiteral("ItemAccountID"), senderUser.value(QStringLiteral("AccessAccountID"))},
      {QStringLiteral("ItemID"), Call.Text(5)},
      {QStringLiteral("ImageID"), 0},
      {QStringLiteral("ItemType"), 6},
      {QStringLiteral("ProdPubID"), 0},
      {QStringLiteral("AlbumID"), 0},
      {QStringLiteral("GroupID"), message.value(QStringLiteral("GroupID"))},
      {QStringLiteral("Pending"), 0},
      {QStringLiteral("OperatorID"), HoldingAccount(compiler)},
      {QStringLiteral("OperatorName"), QStringLiteral("ZR")},
      {QStringLiteral("Hidden"), Call.Text(7)},
      {QStringLiteral("Amount"), Call.Text(2)},
      {QStringLiteral("Currency"), Call.Text(4)},
      {QStringLiteral("Comment"), Call.Text(6)}};
  const interp::TTerminalUserSession& s = SessionOf(compiler);
  // One stamp serves both the sponsoring row and the emotion, so their times are equal.
  const TRowStamp stamp = RowStampOf(compiler);
  fields.append({{QStringLiteral("UserID"), s.UserID},
                 {QStringLiteral("ActivityID"), QStringLiteral("0")},
                 {QStringLiteral("UserAccountID"), s.AccountID},
                 {QStringLiteral("DateTime"), stamp.DateTime},
                 {QStringLiteral("IDDate"), stamp.IDDate},
                 {QStringLiteral("IDDateTime"), stamp.IDDateTime}});
  // This insert must come before the emotion's list is built, because the list asks for the
  // identifier it made.
  Append(compiler, "zrsponsoring", fields);
  // SenderID is the user who wrote the message and UserID the one who sponsors it. InsertedID is
  // evaluated while this list is built, when the sponsoring row is still the last insert.
  interp::TFieldValues emotion{
      {QStringLiteral("MsgID"), Call.Text(5)},
      {QStringLiteral("UserID"), s.UserID},
      {QStringLiteral("SenderID"), sender},
      {QStringLiteral("GroupID"), message.value(QStringLiteral("GroupID"))},
      {QStringLiteral("SponsorID"), InsertedID(compiler)},
      {QStringLiteral("EmotionID"), 7},
      {QStringLiteral("DeviceID"), QString()},
      {QStringLiteral("DateTime"), stamp.DateTime},
      {QStringLiteral("IDDate"), stamp.IDDate},
      {QStringLiteral("IDDateTime"), stamp.IDDateTime}};
  // A failure here raises as well, so a sponsoring without its emotion is not committed.
  Append(compiler, "zrmessenger_details_emotions", emotion);
}

}  // namespace zr::builtins
