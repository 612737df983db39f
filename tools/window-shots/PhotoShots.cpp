// The photo windows loaded through their real requests: the gallery of a
// demo application of three pages, the signed-in account's albums and the
// title dialog of the "Shop front" album.
#include "social/relations/windows/AccountPhotoGallerie.h"
#include "social/relations/windows/AccountPhotos.h"
#include "tools/window-shots/WindowTable.h"

namespace zr::shots {
namespace {

using social::relations::TAccountPhotoGallerie;
using social::relations::TAccountPhotos;
using social::relations::TImageGroupTittle;

TShotWindow Gallery() {
  return {QStringLiteral("gallery"), [](std::function<void()> loaded) {
            auto window = std::make_unique<TAccountPhotoGallerie>();
            window->show();
            window->Prepare(1001, 4, 702, 901);
            // Not loading is not enough by itself: a gallery without rows also keeps the poll
            // waiting, so these ids must lead to at least one picture row.
            return Polled<TAccountPhotoGallerie>(
                std::move(window),
                [](TAccountPhotoGallerie& w) { return !w.Loading() && !w.Rows().empty(); },
                std::move(loaded));
          }};
}

TShotWindow Albums() {
  return {QStringLiteral("albums"), [](std::function<void()> loaded) {
            auto window = std::make_unique<TAccountPhotos>();
            // Sized before it is shown, so the window is first laid out at 1180 by 760.
            window->resize(1180, 760);
            window->show();
            window->Prepare(1001, 2001);
            return Polled<TAccountPhotos>(
                std::move(window),
                [](TAccountPhotos& w) {
                  // The empty test is needed because the loop below would find nothing pending in
                  // a group without tiles and report the window as ready.
                  if (w.Loading() || w.IconGroup().empty()) return false;
                  // Tiles finish separately from the window's own load, so a single pending one
                  // holds the shot back: with three tiles and one pending, the check returns
                  // false.
                  for (auto* tile : w.IconGroup())
                    if (tile->Pending()) return false;
                  return true;
                },
                std::move(loaded));
          }};
}

TShotWindow AlbumTitle() {
  return {QStringLiteral("album-title"), [](std::function<void()> loaded) {
            auto dialog = std::make_unique<TImageGroupTittle>();
            dialog->show();
            dialog->Prepare(1001, 72, 1);
            // The dialog has no rows to count, so Busy() alone decides when it is ready.
            return Polled<TImageGroupTittle>(
                std::move(dialog), [](TImageGroupTittle& w) { return !w.Busy(); },
                std::move(loaded));
          }};
}

}  // namespace

std::vector<TShotWindow> PhotoWindows() {
  return {Gallery(), Albums(), AlbumTitle()};
}

}  // namespace zr::shots
