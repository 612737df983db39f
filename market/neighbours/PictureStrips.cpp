// The registered picture strips.
#include "market/neighbours/PictureStrips.h"

namespace zr::market::neighbours {
namespace {

// Keeps the one registered strip maker in a function-local static; readers get a reference, so a
// later registration shows through it.
ImagesTagsFactory& RegisteredStrips() {
  static ImagesTagsFactory factory;
  return factory;
}

}  // namespace

const ImagesTagsFactory& PictureStrips() {
  return RegisteredStrips();
}

void SetPictureStrips(ImagesTagsFactory factory) {
  RegisteredStrips() = std::move(factory);
}

}  // namespace zr::market::neighbours
