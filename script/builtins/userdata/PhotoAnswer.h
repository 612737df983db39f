// The terminal's answer to a photo pick: "*"-separated entries of ":"-separated fields.
#pragma once

#include <QString>
#include <vector>

namespace zr::builtins {

// One picked item; the texts as received, each a decimal integer.
struct TPhotoEntry {
  QString ItemType;
  QString ImageID;
  QString MediaType;
};

struct TPhotoAnswer {
  std::vector<TPhotoEntry> Entries;  // the entries before the first bad one
  bool Complete = true;              // false when an entry was short or not numeric
};

// Fields after the third are ignored; an entry with fewer than three fields or a field that is
// not a decimal integer ends the list there.
TPhotoAnswer ReadPhotoAnswer(const QString& Answer);

}  // namespace zr::builtins
