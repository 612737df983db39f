// The terminal proxy's replies: their kind, and a graphic screen's item
// columns unescaped and split per item.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace zr::apps::terminal {

inline constexpr auto kGraphicMark = "*GUI*";

enum class TReplyKind { Refusal, Plain, Graphic };

struct TProxyReply {
  TReplyKind Kind = TReplyKind::Refusal;
  // The refusal's whole text, or the screen text after "OK" and one character.
  QString Text;
};
TProxyReply ReadProxyReply(const QString& reply);

// "**ZREOL10**" a line feed, "**ZREOL13**" a carriage return, stray separators removed.
QString UnescapeSlot(QString slot);
// The separator-terminated slots of a reply text, each unescaped.
QStringList ReplySlots(const QString& text);

// The ten item columns in reply order (slots 2 to 11).
enum TColumn : int {
  kText,
  kRawText,
  kSelectID,
  kHint,
  kInput,
  kColor,
  kBlink,
  kHeight,
  kTextAlign,
  kImageDetails,
  kColumnCount
};

struct TGraphicScreen {
  int Count = 0;
  std::array<QStringList, kColumnCount> Columns;
  // False when the count or a column could not be read; what was read stays.
  bool Complete = true;

  // An item's entry; empty past a short column's end.
  QString Entry(TColumn column, int item) const;
};
TGraphicScreen ReadGraphicScreen(const QString& screenText);

}  // namespace zr::apps::terminal
