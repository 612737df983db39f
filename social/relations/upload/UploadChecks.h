// What the picture uploader refuses, in the order it asks: the entry's
// descriptor, each added file, and "Complete".
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zr::core {
struct TZRImageHeader;
}

namespace zr::social::relations::upload {

inline constexpr int kPhotoMedia = 0;
inline constexpr int kVideoMedia = 1;

struct TRefusal {
  QString Text;
  QString Title;  // empty: refused without a message
};

// The first refusal of the entry, none when the run goes on; a photo
// descriptor's list keeps only picture files.
std::optional<TRefusal> EntryRefusal(core::TZRImageHeader& header);

// Auto tagging asked for: neither empty nor "0".
bool AutoTagged(const QString& AutoTagUsersIDs);

// The "Only With" strip of the auto-tagged users: a picture slot per id up
// to five, 0 where an id repeats an earlier one (that slot stays hidden);
// past five ids the more label counts the others.
inline constexpr int kTagPictures = 5;
struct TTagStrip {
  std::vector<qint64> Pictures;
  bool MoreVisible = false;
  QString MoreText;
};
TTagStrip AutoTagStrip(const QString& AutoTagUsersIDs);

// A file added to the run: a name holding a backquote would split the
// save's lists; a video other than MP4 cannot be converted here.
std::optional<TRefusal> AddRefusal(const QString& path, int MediaType);

struct TCompleteRow {
  bool Visible = false;
  bool Uploaded = false;
  QString Description;
};

struct TCompleteState {
  std::vector<TCompleteRow> Rows;
  bool Comment = false;    // SetAsComment
  bool Messenger = false;  // SetAsMessenger
  bool WaveExists = false;
  bool WaveVisible = false;  // its panel and its item
  bool WaveUploaded = false;
  bool AlbumPanelVisible = false;
  QString AlbumName;
};

struct TCompleteCheck {
  std::optional<TRefusal> Refusal;
  int MediaWithAudio = 0;
};

TCompleteCheck CheckComplete(const TCompleteState& state);

// The description as it is saved: no backquote (the lists' separator) and
// no line break.
QString SavedDescription(const QString& description);

}  // namespace zr::social::relations::upload
