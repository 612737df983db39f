// The shared publication editor.
#include "market/publications/windows/PublicationWindows.h"

#include <memory>

#include "market/publications/windows/ProductPublishNew.h"

namespace zr::market {
namespace {

// Holds the one shared publication editor, which PublicationEditorWindow creates when absent and
// ReleasePublicationWindows destroys.
std::unique_ptr<TProductPublishNew>& Editor() {
  static std::unique_ptr<TProductPublishNew> editor;
  return editor;
}

}  // namespace

TProductPublishNew& PublicationEditorWindow() {
  if (!Editor()) Editor() = std::make_unique<TProductPublishNew>();
  return *Editor();
}

void ReleasePublicationWindows() {
  // References handed out earlier end here; the next request for the editor builds a new one.
  Editor().reset();
}

bool LoadPublicationInfos(qint64 PubID) {
  return PublicationEditorWindow().LoadPublicationInfos(PubID);
}

}  // namespace zr::market
