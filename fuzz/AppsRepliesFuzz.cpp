// The applications' replies into every reader: they never fail, rows never
// outnumber what the columns hold, and the files' picture addresses stay in
// their application's folder.
#include <algorithm>

#include "apps/folders/AppActivationRequests.h"
#include "apps/folders/AppFolderRequests.h"
#include "apps/folders/AppletFilesRequests.h"
#include "fuzz/FuzzSupport.h"

using namespace zr::apps;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList slotList = QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0'));
  const zr::core::Reply reply(slotList);
  const TAppFoldersPage folders = ReadAppFolders(reply);
  ZR_FUZZ_CHECK(int(folders.List.size()) == folders.Rows);
  const TActivationsPage activations = ReadActivations(reply);
  ZR_FUZZ_CHECK(int(activations.List.size()) == activations.Rows);
  const TAppDetails details = ReadAppDetails(reply);
  ZR_FUZZ_CHECK(details.Found || details.Name.isEmpty());
  ZR_FUZZ_CHECK(ReadAppVersion(reply).Parts.size() <= 4);
  ReadActivationPrice(reply);
  const TAppletFilesPage files = ReadAppletFiles(reply);
  ZR_FUZZ_CHECK(int(files.List.size()) <= std::max(0, files.Rows));
  const QString base = QStringLiteral("http://img/zandorel/Pictures/ZRApplets/Applet_");
  for (const TAppletFileRow& row : files.List) {
    const QString url = AppletFilePictureUrl(QStringLiteral("http://img"), row.AppID, row.FileName);
    ZR_FUZZ_CHECK(url.startsWith(base));
    // One segment below the application's folder, never "." or "..".
    const QString name = url.section(u'/', -1);
    ZR_FUZZ_CHECK(url.mid(base.size()).count(u'/') == 2);
    ZR_FUZZ_CHECK(name != QStringLiteral(".") && name != QStringLiteral(".."));
    AppletFileText(row);
  }
  return 0;
}
