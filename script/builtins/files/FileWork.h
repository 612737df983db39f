// File, folder and archive operations of the file built-ins, on paths already inside the folders
// open to scripts. Failures raise EZRException with a message naming the path.
#pragma once

#include <QString>

namespace zr::builtins {

// Path parts: the delimiters are "\", "/" and ":".
QString ExtractFileExt(const QString& FileName);
QString ExtractFilePath(const QString& FileName);
QString ExtractFileName(const QString& FileName);

// A missing source or an existing destination raises.
void CopyFileNoOverwrite(const QString& Source, const QString& Destination);
void MoveFileNoOverwrite(const QString& Source, const QString& Destination);
// A missing file or a denied removal raises.
void DeleteFileOrRaise(const QString& Path);

// Copies the folder's files and sub-folders (links are skipped: they may point anywhere).
void CopyFolder(const QString& Source, const QString& Destination);
void CreateFolder(const QString& Path);
void DeleteFolder(const QString& Path);
bool FolderIsEmpty(const QString& Path);

// The archive OutPutFileName (replaced) from the file or the mask InputFileName, stored relative
// to the mask's folder.
void ZipFileOrMask(const QString& InputFileName, const QString& OutPutFileName);
// Extracts every entry under OutPutPath; entries leaving it refuse the whole archive.
void UnzipInto(const QString& FileName, const QString& OutPutPath);

}  // namespace zr::builtins
