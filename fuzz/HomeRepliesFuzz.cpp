// The home family's reply readers on any slots: they never fail, tiles stay
// within the rows asked for, and the "About" values build from any page.
#include "core/home/AppletList.h"
#include "core/home/SessionRequests.h"
#include "core/home/SocialPageInfos.h"
#include "fuzz/FuzzSupport.h"

using namespace zr::core;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList slotList = QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0'));
  const Reply reply(slotList);
  if (const auto list = home::ReadAppletList(reply)) {
    ZR_FUZZ_CHECK(list->NBCount >= 0 && list->NBCount <= home::kAppletRowsPerBlock);
    ZR_FUZZ_CHECK(int(home::AppletTiles(*list).size()) == list->NBCount);
  }
  home::TZRSocialPageInfos infos;
  home::ReadPageInfos(reply, 1, zr::settings::FormatSettings::Invariant(), infos);
  ZR_FUZZ_CHECK(infos.Loaded);
  const home::TAboutValues about = home::AboutValues(infos, 1, 2);
  ZR_FUZZ_CHECK(about.Location.endsWith(infos.City));
  home::ReadDocumentsReceiver(reply);
  home::AuthenticationResult(reply);
  return 0;
}
