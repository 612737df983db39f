// Saving a picture's description: the slots, the typed request and its reader.
#pragma once

#include <QString>
#include <QStringList>

#include "apps/neighbours/IPhotoWindows.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::feed {

using apps::neighbours::TZRImageDescription;

QStringList DescriptionSlots(const TZRImageDescription& image, const QString& Description);
bool ReadDescriptionSaved(const core::Reply& reply);
// Pool thread: true once the server stored the text.
bool UpdatePhotoDescription(core::TServerObject& server, const TZRImageDescription& image,
                            const QString& Description);

}  // namespace zr::social::feed
