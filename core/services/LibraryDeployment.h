// Moves the softphone and media libraries shipped beside the program into
// the data folder, once: a moved file is no longer there to move again.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zr::core::services {

struct TDeployedFile {
  QString Source;  // name in the program's folder
  QString Target;  // name in the target folder
};

// The softphone set, in order; the registration script comes along but is
// never run.
const std::vector<TDeployedFile>& VoIPFiles();
// The media set; "swscale-3.dll" is stored as "swscale3.dll".
const std::vector<TDeployedFile>& MediaFiles();

// Copies each file present in ProgramFolder to TargetFolder (overwriting)
// and deletes the source once its copy is complete; a failure with one file
// leaves the others going. The number of files moved.
int MoveFiles(const std::vector<TDeployedFile>& files, const QString& ProgramFolder,
              const QString& TargetFolder);

// Both sets from ProgramFolder into the session's softphone and media
// folders; the number of files moved.
int MoveVoIPDllAndRegister(const QString& ProgramFolder);
int MoveMediaDll(const QString& ProgramFolder);

}  // namespace zr::core::services
