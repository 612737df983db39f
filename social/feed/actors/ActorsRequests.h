// Who acted on an item (fans, sharers, sponsors, commenters): the list
// request's slots, the typed request and the reader of its pages.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::actors {

inline constexpr int kActorsFields = 25;  // columns 2 to 24 are read
inline constexpr int kFreshQuery = -1;

enum class TActorsType : unsigned { Fans = 1, Sharers = 2, Sponsors = 3, Commenters = 4 };
// Only these four load anything.
bool IsActorsType(unsigned type);

struct TActorsQuery {
  qint64 ProdPubID = 0;
  qint64 ProdID = 0;
  qint64 GroupID = 0;
  qint64 CommentID = 0;
  qint64 ImageID = 0;
  int ItemType = 0;
  unsigned ActorsType = 1;
  bool ProdImageSpecific = false;
  QString Search;
  int Block = kFreshQuery;  // the page asked for, or a fresh query
};

QStringList ActorsListSlots(const TActorsQuery& q);

// Fields[k] holds column k of the reply, Rows entries each (2 to 24).
struct TActorsPage {
  int Rows = 0;
  int Pages = 0;
  std::array<QStringList, kActorsFields> Fields{};
};

// None when the row count is no number: the list then stays empty.
std::optional<TActorsPage> ReadActorsPage(const core::Reply& reply);

// Pool thread: the page, none when the exchange failed or was unreadable.
std::optional<TActorsPage> GetActorsList(core::TServerObject& server, const TActorsQuery& q);

}  // namespace zr::social::actors
