// The uploader's refusals as ordered tables.
#include "social/relations/upload/UploadChecks.h"

#include <QFileInfo>
#include <algorithm>
#include <functional>

#include "core/images/ImageHeader.h"
#include "core/services/TextHelpers.h"

namespace zr::social::relations::upload {
namespace {

const QString kAlert = QStringLiteral("Alert");

// One row of a refusal table: Refuses returns true to refuse. An empty Text and Title refuse
// without a message.
template <class State>
struct TCheck {
  std::function<bool(const State&)> Refuses;
  const char* Text;
  const char* Title;
};

// Checks run in table order and stop at the first refusal, so a predicate may rely on what the
// earlier ones ruled out.
template <class State, size_t N>
std::optional<TRefusal> FirstRefusal(const TCheck<State> (&checks)[N], const State& state) {
  for (const TCheck<State>& check : checks)
    if (check.Refuses(state))
      return TRefusal{QString::fromLatin1(check.Text), QString::fromLatin1(check.Title)};
  return std::nullopt;
}

bool Photo(const core::TZRImageHeader& h) {
  return h.MediaType == kPhotoMedia;
}

// "7,12" passes; "7,,12" and the empty string fail, since splitting gives an empty item.
bool DecimalIds(const QString& ids) {
  // Split without trimming: an empty item or a blank is not a user.
  for (const QString& id : ids.split(u',')) {
    bool ok = false;
    id.toLongLong(&ok);
    // toLongLong accepts blanks around the digits, so " 12" converts and only the comparison with
    // the trimmed text rejects it.
    if (!ok || id.trimmed() != id) return false;
  }
  return true;
}

// The null test must stay first, because the following checks dereference FilesList. The file
// count checks apply to photos alone; the album and tag checks apply to every media type.
const TCheck<core::TZRImageHeader> kEntryChecks[] = {
    {[](const auto& h) { return !h.FilesList; }, "", ""},
    {[](const auto& h) { return Photo(h) && h.FilesList->isEmpty(); }, "", ""},
    {[](const auto& h) { return Photo(h) && h.SetAsProfile && h.FilesList->size() > 1; },
     "Cannot set many images as profile image.", "Alert"},
    {[](const auto& h) { return Photo(h) && h.SetAsComment && h.FilesList->size() > 1; },
     "Cannot set many images as comment image.", "Alert"},
    {[](const auto& h) { return h.CreateAlbum && h.AlbumID > 1; },
     "Cannot create an album in an album.", "Alert"},
    {[](const auto& h) { return AutoTagged(h.AutoTagUsersIDs) && !DecimalIds(h.AutoTagUsersIDs); },
     "", ""},
};

// A hidden row is neither waiting nor done, so it cannot block completion.
bool RowWaiting(const TCompleteRow& r) {
  return r.Visible && !r.Uploaded;
}

bool RowDone(const TCompleteRow& r) {
  return r.Visible && r.Uploaded;
}

// Only tested for being empty, so no separator is needed: one described row is enough for a
// message.
QString JoinedDescriptions(const TCompleteState& s) {
  QString joined;
  for (const TCompleteRow& r : s.Rows)
    if (RowDone(r)) joined += r.Description;
  return joined;
}

// Unfinished uploads are reported before missing text, so the later checks see every visible row
// as uploaded.
const TCheck<TCompleteState> kCompleteChecks[] = {
    {[](const auto& s) { return std::any_of(s.Rows.begin(), s.Rows.end(), RowWaiting); },
     "Photo Upload not completed.", "Alert"},
    {[](const auto& s) {
       // Stricter than the message check below: each visible row needs its own description, so one
       // empty description refuses the run.
       return s.Comment && std::any_of(s.Rows.begin(), s.Rows.end(), [](const TCompleteRow& r) {
                return RowDone(r) && r.Description.isEmpty();
              });
     },
     "Type a comment.", "Alert"},
    {[](const auto& s) { return s.WaveExists && s.WaveVisible && !s.WaveUploaded; },
     "Wave upload not completed.", "Alerte"},
    {[](const auto& s) { return s.Messenger && JoinedDescriptions(s).isEmpty(); },
     "Type a message.", "Alert"},
    {[](const auto& s) { return s.AlbumPanelVisible && s.AlbumName.isEmpty(); },
     "Album name required.", "Alert"},
};

}  // namespace

bool AutoTagged(const QString& AutoTagUsersIDs) {
  return !AutoTagUsersIDs.isEmpty() && AutoTagUsersIDs != u"0";
}

TTagStrip AutoTagStrip(const QString& AutoTagUsersIDs) {
  const QStringList ids = AutoTagUsersIDs.split(u',');
  TTagStrip strip;
  strip.MoreVisible = ids.size() > kTagPictures;
  // Seven ids show five slots and "+2". Repeated ids are counted too, and up to five ids the label
  // reads "List".
  strip.MoreText = strip.MoreVisible ? u'+' + QString::number(ids.size() - kTagPictures)
                                     : QStringLiteral("List");
  // An id first found at an earlier position is a repeat: "4,9,4" gives 4, 9, 0. The comparison is
  // on the text, and an id that is not a number also gives 0.
  for (qsizetype i = 0; i < std::min<qsizetype>(ids.size(), kTagPictures); ++i)
    strip.Pictures.push_back(ids.indexOf(ids[i]) < i ? 0 : ids[i].toLongLong());
  return strip;
}

std::optional<TRefusal> EntryRefusal(core::TZRImageHeader& header) {
  // Filtering comes first and changes the caller's list, so the empty and "many images" checks
  // count what is left after it.
  if (header.FilesList && Photo(header)) core::services::CheckFilesList(*header.FilesList);
  return FirstRefusal(kEntryChecks, header);
}

std::optional<TRefusal> AddRefusal(const QString& path, int MediaType) {
  const QFileInfo info(path);
  if (info.fileName().contains(u'`'))
    return TRefusal{QStringLiteral("A file name may not hold a \"`\"."), kAlert};
  // Only the part after the last dot counts, in any case: "clip.final.MP4" passes. Photos are not
  // checked by extension here.
  if (MediaType == kVideoMedia && info.suffix().compare(u"mp4", Qt::CaseInsensitive) != 0)
    return TRefusal{QStringLiteral("Only MP4 videos can be sent."), kAlert};
  return std::nullopt;
}

TCompleteCheck CheckComplete(const TCompleteState& state) {
  TCompleteCheck check;
  // Set even when the check refuses, and without looking at WaveUploaded: a visible wave still
  // uploading gives 1 together with a refusal.
  check.MediaWithAudio = state.WaveExists && state.WaveVisible ? 1 : 0;
  check.Refusal = FirstRefusal(kCompleteChecks, state);
  return check;
}

QString SavedDescription(const QString& description) {
  QString saved = description;
  saved.remove(u'`');
  // The memo's line breaks, whichever form they take.
  saved.remove(u'\r');
  // Both characters go, so a "\r\n" break leaves nothing behind and the lines join: "a\r\nb"
  // becomes "ab".
  saved.remove(u'\n');
  return saved;
}

}  // namespace zr::social::relations::upload
