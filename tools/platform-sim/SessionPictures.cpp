// Records whose picture slot shows their owner's profile picture.
#include "tools/platform-sim/SessionPictures.h"

namespace zr::sim {
namespace {

// `picture` of the reply shows the profile picture of kind `type` of the one
// named in request slot `askedOwner`, or else in reply slot `repliedOwner`.
struct PictureSlot {
  const char* command;
  int picture;
  int askedOwner;
  int repliedOwner;
  const char* type;
};

constexpr PictureSlot kPictureSlots[] = {
    {"PUB_DETAILS_FULL", 19, -1, 1, "2"},  // the publisher's user
};

std::optional<SessionAnswer> WithOwnerPicture(const PictureSlot& at, const QStringList& s,
                                              const DemoAnswer& demo) {
  std::optional<QStringList> reply = demo(QLatin1String(at.command), s);
  if (!reply || reply->size() <= at.picture) return std::nullopt;
  const QString owner = at.askedOwner >= 0 ? s.value(at.askedOwner) : reply->value(at.repliedOwner);
  const QString picture = ProfilePictureOf(demo, owner, at.type);
  if (picture.isEmpty()) return std::nullopt;
  (*reply)[at.picture] = picture;
  return SessionAnswer{*reply, QStringLiteral("session:owner picture"), {0}};
}

}  // namespace

QString ProfilePictureOf(const DemoAnswer& demo, const QString& id, const char* type) {
  const QStringList reply =
      demo(QStringLiteral("GET_ZRIMAGE_PROFILE_ID"),
           {id, QStringLiteral("2"), QLatin1String(type), QStringLiteral("-1"), {}, {}, {}})
          .value_or(QStringList());
  return reply.value(0) == u"OK" ? reply.value(1) : QString();
}

void RecordPictures::Register(SessionHandlers& handlers) {
  for (const PictureSlot& at : kPictureSlots)
    handlers.insert(QLatin1String(at.command), [&at](const QStringList& s, const DemoAnswer& demo) {
      return WithOwnerPicture(at, s, demo);
    });
}

}  // namespace zr::sim
