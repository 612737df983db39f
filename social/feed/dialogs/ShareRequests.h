// Sharing an item: the look-up of its texts and the share itself.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::dialogs {

// 1 a photo, 2 an activity or publication.
enum class TShareType { Photo = 1, Activity = 2 };

struct TShareItem {
  qint64 ItemID = 0;
  qint64 GroupID = 0;
  qint64 ImageID = 0;
  int ItemType = 0;
  TShareType ShareType = TShareType::Activity;
  qint64 ProdPubID = 0;
};

QStringList ShareItemInfosSlots(const TShareItem& item);

struct TShareTexts {
  QString Header;
  QString Text;
};
// A photo shows its album as header and its description as text.
TShareTexts ReadShareItemInfos(const core::Reply& reply, TShareType type);

// Pool thread: none when the exchange failed (the texts stay empty).
std::optional<TShareTexts> GetShareItemInfos(core::TServerObject& server, const TShareItem& item);

struct TSharer {
  qint64 AccountID = 0;
  qint64 UserID = 0;
};

QStringList DoShareItemSlots(const TShareItem& item, const QString& comment, const TSharer& by);

// Pool thread: true only for the platform's "OK".
bool DoShareItem(core::TServerObject& server, const TShareItem& item, const QString& comment,
                 const TSharer& by);

}  // namespace zr::social::dialogs
