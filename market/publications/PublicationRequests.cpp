// Slots and readers of the publication editor's requests.
#include "market/publications/PublicationRequests.h"

#include "core/request/LoggedRequest.h"
#include "core/services/TextHelpers.h"
#include "core/wire/FieldLists.h"
#include "market/publications/PublicationTags.h"

namespace zr::market {
namespace {

// Maps the publication record to and from the platform's numbered slots, and runs the editor's
// load, save and activity requests. The table from TPublicationSlots() drives both directions, so
// a field's position is set in one place; the session and publication identifiers are added around
// it. Saving a new publication first creates it, then sends an update with the identifier from the
// reply, while an existing one goes straight to the update. The costs are padded only for the
// update.
QStringList RecordSlots(const TPublicationRecord& record) {
  QStringList s;
  core::InitializeDataBuffer(s, 32);
  for (const TPublicationSlot& slot : TPublicationSlots()) s[slot.SaveSlot] = record[slot.Field];
  return s;
}

// A cost missing at a name's position is sent as "0".
void PadCosts(TPublicationRecord& record, int day) {
  // With names "A,B,C" and costs "5", the costs become "5,0,0". When there are already as many
  // costs as names, the record's text is left untouched.
  TPublicationTags tags = ReadTags(record, day);
  if (tags.Costs.size() >= tags.Names.size()) return;
  while (tags.Costs.size() < tags.Names.size()) tags.Costs.append(QStringLiteral("0"));
  record[day == 2 ? kPubTagCosts2 : kPubTagCosts1] = tags.Costs.join(QLatin1Char(','));
}

// Converts from the user's short date format to the platform's; none means the text could not be
// read as a date.
std::optional<QString> PlatformDate(const QString& shown, const settings::FormatSettings& fs) {
  const std::optional<QDate> date = core::services::ReadShortDate(shown, fs);
  if (!date) return std::nullopt;
  return core::services::ZRDate(*date);
}

// A missing reply counts as not OK, so callers need no separate test for it.
bool IsOk(const core::RequestResult& result) {
  return result && (*result).Text(0) == QLatin1String("OK");
}

}  // namespace

QStringList PublicationInfosSlots(qint64 PubID) {
  QStringList s;
  core::InitializeDataBuffer(s, 4);
  s[0] = QString::number(PubID);
  return s;
}

// Fields are placed by the table's ReplySlot, which differs from the slot they are saved in: the
// description is read from 7 and saved to 16.
std::optional<TPublicationRecord> ReadPublicationInfos(const core::RequestResult& result) {
  if (!result) return std::nullopt;
  TPublicationRecord record;
  for (const TPublicationSlot& slot : TPublicationSlots())
    record[slot.Field] = (*result).Text(slot.ReplySlot);
  return record;
}

std::optional<QStringList> NewPublicationSlots(const core::TSessionIdentity& session,
                                               const TPublicationRecord& record,
                                               const settings::FormatSettings& fs) {
  const std::optional<QString> start = PlatformDate(record[kPubStartDate], fs);
  const std::optional<QString> stop = PlatformDate(record[kPubStopDate], fs);
  // One unreadable date is enough to stop the creation before anything is sent.
  if (!start || !stop) return std::nullopt;
  QStringList s = RecordSlots(record);
  s[0] = QString::number(session.AccountID);
  s[1] = session.AccountName;
  // RecordSlots has already put the dates here as shown in the boxes, so the platform form must be
  // written after it.
  s[3] = *start;
  s[4] = *stop;
  return s;
}

QStringList UpdatePublicationSlots(const core::TSessionIdentity& session, qint64 PubID,
                                   const TPublicationRecord& record) {
  // Padding works on a copy, so the caller's record keeps the costs it had.
  TPublicationRecord padded = record;
  PadCosts(padded, 1);
  PadCosts(padded, 2);
  QStringList s = RecordSlots(padded);
  // Slot 1 holds the publication here but the account name in a creation; table fields start at
  // slot 2, so neither is overwritten.
  s[0] = QString::number(session.AccountID);
  s[1] = QString::number(PubID);
  return s;
}

QStringList PublishActivitySlots(const core::TSessionIdentity& session, qint64 PubID) {
  QStringList s;
  core::InitializeDataBuffer(s, 5);
  s[0] = QString::number(PubID);
  s[1] = QString::number(session.UserIDRoot);
  s[2] = QString::number(session.AccountID);
  s[3] = QString::number(session.ProfilesAlbumIDProducts);
  return s;
}

core::RequestResult RequestPublicationInfos(core::TServerObject& server, qint64 PubID) {
  return core::SendLogged(server, kPublicationsCategory, kPublicationInfosCommand,
                          PublicationInfosSlots(PubID));
}

TPublicationSave SavePublication(core::TServerObject& server, const core::TSessionIdentity& session,
                                 qint64 PubID, const TPublicationRecord& record,
                                 const settings::FormatSettings& fs) {
  TPublicationSave save;
  save.PubID = PubID;
  if (PubID == 0) {
    const std::optional<QStringList> slotList = NewPublicationSlots(session, record, fs);
    // Nothing was sent: the result keeps identifier 0, not saved and no message.
    if (!slotList) return save;
    const core::RequestResult created =
        core::SendLogged(server, kPublicationsCategory, kNewPublicationCommand, *slotList);
    if (!created) return save;
    // Taken before the status test, so a refusal still brings its text to the caller.
    save.Message = (*created).Text(1);
    if (!IsOk(created)) return save;
    // An OK reply without a positive identifier is not counted as saved, since the update would
    // have no publication to address.
    const std::optional<qint64> id = (*created).Int64(2);
    if (!id || *id <= 0) return save;
    save.PubID = *id;
    // Set before the update so that a failed update still reports the created publication. Saving
    // again with the returned identifier then updates it instead of creating a second one.
    save.Saved = true;
  }
  // A negative identifier from the caller ends here without a request.
  if (save.PubID <= 0) return save;
  const core::RequestResult updated =
      core::SendLogged(server, kPublicationsCategory, kUpdatePublicationCommand,
                       UpdatePublicationSlots(session, save.PubID, record));
  if (!updated) return save;
  // Replaces the creation's message; if the update gets no reply, the creation's message stays.
  save.Message = (*updated).Text(1);
  if (IsOk(updated)) save.Saved = true;
  return save;
}

core::RequestResult RequestPublishActivity(core::TServerObject& server,
                                           const core::TSessionIdentity& session, qint64 PubID) {
  return core::SendLogged(server, kPublicationsCategory, kPublishActivityCommand,
                          PublishActivitySlots(session, PubID));
}

}  // namespace zr::market
