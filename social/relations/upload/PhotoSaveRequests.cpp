// SAVE_PHOTO_ZR.
#include "social/relations/upload/PhotoSaveRequests.h"

#include <QFileInfo>

#include "core/images/ImageHeader.h"
#include "core/login/SessionState.h"
#include "core/request/LoggedRequest.h"
#include "core/services/TextHelpers.h"

namespace zr::social::relations::upload {
namespace {

constexpr int kSaveSlots = 36;
// Ends each entry of the row lists. Descriptions and file names must not contain it, or the
// entries would shift.
constexpr QChar kEnd = u'`';

QString Num(qint64 value) {
  return QString::number(value);
}

QString JoinIds(const std::vector<qint64>& ids) {
  QStringList texts;
  for (const qint64 id : ids) texts << Num(id);
  return texts.join(u',');
}

// An empty slot reads as 0; anything else must be a number.
bool ReadNumber(const core::Reply& reply, int slot, qint64& out) {
  // An empty slot leaves out untouched, so the zero comes from the caller's default.
  if (reply.Text(slot).isEmpty()) return true;
  const std::optional<qint64> value = reply.Int64(slot);
  if (value) out = *value;
  return value.has_value();
}

QString WithoutLineBreaks(QString text) {
  return text.remove(u'\r').remove(u'\n');
}

}  // namespace

// Two uploaded rows "a" and "b" give Count 2, Descriptions "a`b`" and PlainSum "a b ". Hidden rows
// and those not uploaded add nothing to the lists.
TGatheredRows GatherRows(const std::vector<TSavedRow>& rows) {
  TGatheredRows g;
  for (const TSavedRow& row : rows) {
    if (!row.Visible) continue;
    // Cleared before the upload test: a visible last row that is not uploaded leaves this empty,
    // while a hidden row leaves the earlier value.
    g.ManualTagUsersIDs.clear();
    if (!row.Uploaded) continue;
    ++g.Count;
    g.Descriptions += row.Description + kEnd;
    g.PlainSum += row.Description + u' ';
    g.FileNames += QFileInfo(row.FileName).fileName() + kEnd;
    g.Dimensions += QStringList{Num(row.T1Width),  Num(row.T1Height), Num(row.T2Width),
                                Num(row.T2Height), Num(row.T4Width),  Num(row.T4Height)}
                        .join(u',') +
                    kEnd;
    // A row without tags still adds its separator, so the entry at a given position belongs to the
    // same row in every list.
    g.TagList += JoinIds(row.TagUserIDs) + kEnd;
    g.ManualTagUsersIDs = JoinIds(row.TagUserIDs);
  }
  return g;
}

// Reference, AlbumName, PublishComment, ChosenGroupID and Visibility are not set here and keep
// their defaults until the caller fills them.
TPhotoSaveArgs PhotoSaveArgs(const core::TZRImageHeader& h, const core::TSessionIdentity& session,
                             const std::vector<core::TZRUserHeader>& relations,
                             TGatheredRows rows) {
  TPhotoSaveArgs a;
  static_cast<core::services::TImageSaveFields&>(a) =
      core::services::ImageSaveFields(h, session, relations);
  a.SetAsProfile = h.SetAsProfile;
  a.SetAsComment = h.SetAsComment;
  a.CreateAlbum = h.CreateAlbum;
  a.MediaType = h.MediaType;
  a.MediaWithAudio = h.MediaWithAudio;
  a.AppID = h.AppID;
  a.Rows = std::move(rows);
  return a;
}

QStringList SavePhotoSlots(const TPhotoSaveArgs& a) {
  QStringList s(kSaveSlots);
  QString comment = a.PublishComment.value_or(QString());
  // One row described "sea" with no comment sends "sea " as the comment; with two or more rows the
  // comment stays empty.
  if (a.Rows.Count == 1 && comment.isEmpty()) comment = a.Rows.PlainSum;
  // Runs before the assignments below, which therefore win on any slot both write.
  core::services::PutImageSaveFields(a, s);
  s[0] = a.Reference;
  s[1] = Num(a.Rows.Count);
  s[5] = a.Rows.Descriptions;
  s[9] = a.Reference;
  // Comment takes precedence when both flags are set; with neither, this code leaves the slot
  // alone.
  if (a.SetAsComment) {
    s[12] = QStringLiteral("2");
  } else if (a.SetAsProfile) {
    s[12] = QStringLiteral("1");
  }
  if (a.CreateAlbum) s[13] = QStringLiteral("1");
  if (a.CreateAlbum && a.AlbumName) s[14] = *a.AlbumName;
  // Sent only when a comment value is present, line breaks included, whereas slot 19 always gets
  // the text with its breaks removed.
  if (a.PublishComment) s[15] = comment;
  s[17] = a.Rows.TagList;
  // A chosen group equal to the current one is not a change and is not sent.
  if (a.ChosenGroupID && *a.ChosenGroupID != a.GroupID) s[18] = Num(*a.ChosenGroupID);
  s[19] = WithoutLineBreaks(comment);
  s[21] = Num(a.Visibility);
  s[23] = a.Rows.FileNames;
  s[29] = Num(a.MediaType);
  s[30] = a.Rows.Dimensions;
  s[31] = Num(a.MediaWithAudio);
  s[32] = QStringLiteral("1");
  s[33] = Num(a.AppID);
  return s;
}

std::optional<TPhotoSaved> ReadPhotoSaved(const core::Reply& reply) {
  TPhotoSaved saved;
  saved.Status = reply.Text(0);
  // A refusal is still a result, with Ok false, the status text kept and the identifiers at zero;
  // it differs from the empty optional for a malformed reply.
  if (saved.Status != u"OK") return saved;
  if (!ReadNumber(reply, 1, saved.ImageID) || !ReadNumber(reply, 2, saved.ImageNEng) ||
      !ReadNumber(reply, 4, saved.PublicationID))
    return std::nullopt;
  saved.ImagesIDs = reply.Text(3);
  saved.Ok = true;
  return saved;
}

// The empty optional covers both a request without a result and an "OK" reply with a bad number,
// so callers cannot tell these two apart.
std::optional<TPhotoSaved> SavePhoto(core::TServerObject& server, const TPhotoSaveArgs& args) {
  const core::RequestResult result =
      core::SendLogged(server, QStringLiteral("social"), QStringLiteral("SAVE_PHOTO_ZR"),
                       SavePhotoSlots(args), core::kUnfilteredSlots);
  if (!result) return std::nullopt;
  return ReadPhotoSaved(*result);
}

void ApplyPhotoSaved(const TPhotoSaved& saved, const TGatheredRows& rows,
                     core::TZRImageHeader& header, core::TSessionIdentity& session) {
  if (!saved.Ok) return;
  QString descriptions = rows.Descriptions;
  // The separators vanish without a replacement: "a`b`" becomes "ab".
  descriptions.remove(kEnd);
  if (header.SetAsProfile) {
    // A suggestion for another user goes to the descriptor and leaves the session's own pictures
    // unchanged. Other item types store nothing here.
    if (header.SuggestionUserID != 0) {
      header.ImageID = saved.ImageID;
    } else if (header.ItemType == 1) {
      session.AccountProfileImageID = saved.ImageID;
    } else if (header.ItemType == 2) {
      session.UserProfileImageID = saved.ImageID;
    }
  }
  // Independent of the profile case: with both flags set, both blocks run.
  if (header.SetAsComment) {
    header.ImageID = saved.ImageID;
    header.ImageNEng = saved.ImageNEng;
    header.GalleryDescription = descriptions;
  }
  if (header.SetAsMessenger) header.GalleryDescription = descriptions;
  // Tags and the identifier list are copied whatever the flags say.
  header.ManualTagUsersIDs = rows.ManualTagUsersIDs;
  header.ImagesIDs = saved.ImagesIDs;
}

}  // namespace zr::social::relations::upload
