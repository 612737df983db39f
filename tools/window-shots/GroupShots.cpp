// The group editor on a loaded group, the group members window on its
// first page and the album images window with its tiles' counts, all
// through their real requests.
#include "social/relations/windows/AccountPhotosGroupImages.h"
#include "social/relations/windows/IconImage.h"
#include "social/relations/windows/NewSocialGroup.h"
#include "social/relations/windows/ZRGroupMembers.h"
#include "tools/window-shots/WindowTable.h"

namespace zr::shots {
namespace {

using social::relations::TAccountPhotosGroupImages;
using social::relations::TNewSocialGroup;
using social::relations::TZRGroupMembers;

// Builds table entries that pair a shot name with a function making the window. Each function
// creates its window, shows it, starts the load, then gives Polled the window, a readiness test
// and the loaded callback. No window or request exists until an entry's function is called. The
// editor and the members window both load group 81.
TShotWindow GroupEditor() {
  return {QStringLiteral("group-editor"), [](std::function<void()> loaded) {
            auto window = std::make_unique<TNewSocialGroup>();
            window->show();
            window->Prepare(81);
            return Polled<TNewSocialGroup>(
                std::move(window), [](TNewSocialGroup& w) { return !w.Busy(); }, std::move(loaded));
          }};
}

TShotWindow GroupMembers() {
  return {QStringLiteral("group-members"), [](std::function<void()> loaded) {
            auto window = std::make_unique<TZRGroupMembers>();
            window->show();
            // ActionGetGroupInfos takes no argument, so the group must be set here before the
            // call.
            window->GroupID = 81;
            window->ActionGetGroupInfos();
            // Ready at exactly eight rows: an idle window with seven or nine still counts as not
            // ready.
            return Polled<TZRGroupMembers>(
                std::move(window),
                [](TZRGroupMembers& w) { return !w.Busy() && w.Rows().size() == 8; },
                std::move(loaded));
          }};
}

TShotWindow AlbumImages() {
  return {QStringLiteral("album-images"), [](std::function<void()> loaded) {
            auto window = std::make_unique<TAccountPhotosGroupImages>();
            window->show();
            window->Prepare(1001, 2001, 71);
            return Polled<TAccountPhotosGroupImages>(
                std::move(window),
                [](TAccountPhotosGroupImages& w) {
                  // Without the empty check, a window with no tiles yet would pass the loop below
                  // and count as ready.
                  if (w.Busy() || w.IconImage().empty()) return false;
                  // One tile with RefLoaded still false holds back the shot: two loaded out of
                  // three is not ready.
                  for (const auto* tile : w.IconImage())
                    if (!tile->SocialRecords.RefLoaded) return false;
                  return true;
                },
                std::move(loaded));
          }};
}

}  // namespace

std::vector<TShotWindow> GroupWindows() {
  return {GroupEditor(), GroupMembers(), AlbumImages()};
}

}  // namespace zr::shots
