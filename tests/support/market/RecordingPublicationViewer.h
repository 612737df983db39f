// Test support: a publication viewer that records the items it was asked to
// show and answers Validated from a field.
#pragma once

#include <vector>

#include "market/neighbours/PublicationViewer.h"

namespace zr::market::neighbours {

class TRecordingPublicationViewer final : public IPublicationViewer {
 public:
  bool CommentZRProduct(const TViewerItem& item) override {
    opened.push_back(item);
    return validated;
  }
  bool Validated() const override { return validated; }

  std::vector<TViewerItem> opened;
  bool validated = false;
};

}  // namespace zr::market::neighbours
