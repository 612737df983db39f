// Files of other kinds a download carries (pages, style sheets, code of other languages), written
// below the document root; and the uploader page.
#pragma once

#include <QString>

namespace zr::runtime {

inline constexpr auto kUploaderScriptID = "331886";

// ".html" for "1" ... ".ini" for "13"; empty for any other file type.
QString AppletExtension(const QString& FileType);

// DocumentRoot/ZRApps/FolderID/ScriptName + extension, the text then CR LF in the ANSI code
// page. False with the reason when the type is unknown, a name is not plain or the write fails.
bool WriteAppletFile(const QString& DocumentRoot, const QString& FolderID,
                     const QString& ScriptName, const QString& FileType, const QString& ScriptText,
                     QString* Error);

// DocumentRoot/ZRS-File-Uploader.html, written the same way.
bool WriteUploaderPage(const QString& DocumentRoot, const QString& ScriptText, QString* Error);

}  // namespace zr::runtime
