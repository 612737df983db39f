// Reading never indexes past what a reply holds: a short or broken screen
// gives fewer entries and an incomplete mark, never a crash.
#include "apps/terminal/ScreenReader.h"

#include <algorithm>

#include "core/request/ServerObject.h"
#include "core/wire/FieldLists.h"
#include "core/wire/Separators.h"

namespace zr::apps::terminal {
namespace {

// Drops "OK" and the one character after it, a surrogate pair counting as one.
QString AfterOk(const QString& reply) {
  if (reply.size() <= 2) return {};
  const int skip = reply.at(2).isHighSurrogate() && reply.size() > 3 ? 4 : 3;
  return reply.mid(skip);
}

}  // namespace

TProxyReply ReadProxyReply(const QString& reply) {
  if (!reply.startsWith(QStringLiteral("OK"))) return {TReplyKind::Refusal, reply};
  QString screen = AfterOk(reply);
  const TReplyKind kind =
      screen.startsWith(QLatin1String(kGraphicMark)) ? TReplyKind::Graphic : TReplyKind::Plain;
  return {kind, std::move(screen)};
}

QString UnescapeSlot(QString slot) {
  slot.replace(QStringLiteral("**ZREOL10**"), QStringLiteral("\n"));
  slot.replace(QStringLiteral("**ZREOL13**"), QStringLiteral("\r"));
  slot.remove(core::wire::csExtended);
  return slot;
}

QStringList ReplySlots(const QString& text) {
  QStringList slotList;
  core::TServerObject::GetFieldsListFromString(text, slotList, core::wire::csExtended);
  for (QString& slot : slotList) slot = UnescapeSlot(slot);
  return slotList;
}

QString TGraphicScreen::Entry(TColumn column, int item) const {
  return Columns[column].value(item);
}

TGraphicScreen ReadGraphicScreen(const QString& screenText) {
  TGraphicScreen screen;
  const QStringList slotList = ReplySlots(screenText);
  bool ok = false;
  const int count = slotList.value(1).trimmed().toInt(&ok);
  if (!ok || count < 0) {
    screen.Complete = false;
    return screen;
  }
  const QStringList texts = slotList.mid(2, kColumnCount);
  screen.Count = core::HeldRowCount(count, texts);
  for (int c = 0; c < kColumnCount; ++c) {
    if (2 + c >= slotList.size()) {
      screen.Complete = false;
      break;
    }
    screen.Columns[c] = core::UnpackColumn(texts.value(c), screen.Count);
  }
  return screen;
}

}  // namespace zr::apps::terminal
