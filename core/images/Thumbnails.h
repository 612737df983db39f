// JPEG thumbnails of a local picture before it is uploaded.
#pragma once

#include <QString>

namespace zr::core {

class TLogin;

// Writes "<name>_Thumb4.JPG" (650), "_Thumb2.JPG" (175) and "_Thumb1.JPG"
// (60) in the data folder's "Temps"; the name ("<Temps>/ZRPhoto_<uuid><n>.jpg",
// itself not written), or "" on a failure or an empty FileName.
QString ZRCreateThumbImages(TLogin& session, const QString& FileName);
// The same three beside FileNameRoot ("_Thumb4.JPG" bound 1024 when HDType);
// FileNameRoot in every case.
QString ZRCreateThumbImagesUpdate(const QString& FileNameNative, const QString& FileNameRoot,
                                  bool HDType);

// A base name's thumbnail 1, 2 or 4: its extension replaced by "_Thumb<n>.JPG".
QString ThumbFileName(const QString& BaseName, int Thumb);

// Only letters, digits and "-" of the platform's text reach a file name.
QString SafeNamePart(const QString& text);

}  // namespace zr::core
