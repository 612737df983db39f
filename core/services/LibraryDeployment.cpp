// The one-time move of the softphone and media libraries.
#include "core/services/LibraryDeployment.h"

#include <QDir>
#include <QFile>
#include <vector>

#include "core/login/Login.h"
#include "platform/log/Log.h"

namespace zr::core::services {
namespace {

// Moves two fixed sets of files from the program's folder to the folders named in the session's
// softphone settings. VoIPFiles and MediaFiles give the sets as pairs of source and target names,
// MoveFiles prepares the folder and walks a set, and MoveOne takes each file through a temporary
// copy. Because a moved file's source is deleted, a later run handles only what is still there. A
// file that fails shows only as a lower count.
std::vector<TDeployedFile> SameNames(std::initializer_list<const char*> names) {
  std::vector<TDeployedFile> files;
  for (const char* name : names)
    files.push_back({QString::fromLatin1(name), QString::fromLatin1(name)});
  return files;
}

// Into a temporary name first, so that an interrupted copy never stands as
// the library and the source stays until the copy is whole.
bool MoveOne(const TDeployedFile& file, const QDir& from, const QDir& to) {
  const QString source = from.filePath(file.Source);
  // The usual case once a file has been moved: it is not counted, and the target stays untouched.
  if (!QFile::exists(source)) return false;
  const QString target = to.filePath(file.Target);
  const QString partial = target + QStringLiteral(".part");
  // QFile::copy refuses to overwrite, so a partial file left by an interrupted run would block
  // each later attempt.
  QFile::remove(partial);
  if (!QFile::copy(source, partial)) return false;
  // QFile::rename does not overwrite either, so the old target has to go first. Doing this after
  // the copy keeps the old library in place when the copy fails.
  QFile::remove(target);
  if (!QFile::rename(partial, target)) {
    // Reached, for example, when the old target could not be removed. The source still exists, so
    // the next run can start over.
    QFile::remove(partial);
    return false;
  }
  QFile::remove(source);  // a source left behind is copied again next time
  return true;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const std::vector<TDeployedFile>& VoIPFiles() {
  static const std::vector<TDeployedFile> files = SameNames({"avcodec-53.dll",
                                                             "avutil-51.dll",
                                                             "codec_amr.dll",
                                                             "codec_amrwb.dll",
                                                             "codec_g726.dll",
                                                             "codec_g729.dll",
                                                             "codec_gsm.dll",
                                                             "codec_ilbc.dll",
                                                             "codec_pcmapcmu.dll",
                                                             "codec_speex.dll",
                                                             "codec_tones.dll",
                                                             "cryptopp.dll",
                                                             "Interop.SIPVoipSDK.dll",
                                                             "lame_enc.dll",
                                                             "libspandsp.dll",
                                                             "msvcp80.dll",
                                                             "msvcr80.dll",
                                                             "SIPVoipSDK.dll",
                                                             "swscale-2.dll",
                                                             "Microsoft.VC80.CRT.manifest",
                                                             "notify.wav",
                                                             "telephone-ring.wav",
                                                             "Register_SIPActiveX.bat"});
  return files;
}

const std::vector<TDeployedFile>& MediaFiles() {
  static const std::vector<TDeployedFile> files = [] {
    std::vector<TDeployedFile> list =
        SameNames({"avcodec-56.dll", "avdevice-56.dll", "avfilter-5.dll", "avformat-56.dll",
                   "avutil-54.dll", "SDL.dll", "SDL_mixer.dll", "swresample-3.dll"});
    // The one file whose name changes on the way; SameNames gives both sides the same name, so it
    // is added by hand.
    list.push_back({QStringLiteral("swscale-3.dll"), QStringLiteral("swscale3.dll")});
    return list;
  }();
  return files;
}

int MoveFiles(const std::vector<TDeployedFile>& files, const QString& ProgramFolder,
              const QString& TargetFolder) {
  const QDir from(ProgramFolder);
  const QDir to(TargetFolder);
  // An empty path would make QDir mean the current directory, so both are checked before mkpath
  // creates anything. mkpath also succeeds when the folder already exists.
  if (ProgramFolder.isEmpty() || TargetFolder.isEmpty() || !QDir().mkpath(TargetFolder)) return 0;
  int moved = 0;
  // With 5 of the 9 media files present and one of them failing to copy, the result is 4.
  for (const TDeployedFile& file : files)
    if (MoveOne(file, from, to)) ++moved;
  return moved;
}

int MoveVoIPDllAndRegister(const QString& ProgramFolder) {
  // The SDK's registration script is Windows-only and nothing here needs
  // registering: it is moved with the set and never run.
  const int moved = MoveFiles(VoIPFiles(), ProgramFolder, Login().Softphone.Get().VoIPSystemPath);
  // Runs that find nothing left to move write no log entry.
  if (moved > 0)
    log::Write(QStringLiteral("core.services"), QStringLiteral("MoveVoIPDllAndRegister"),
               QString::number(moved) + QStringLiteral(" softphone files moved"));
  return moved;
}

// Unlike for the softphone set, the count goes back to the caller without a log entry.
int MoveMediaDll(const QString& ProgramFolder) {
  return MoveFiles(MediaFiles(), ProgramFolder, Login().Softphone.Get().MadiaSystemPath);
}

}  // namespace zr::core::services
