// The terminal screen a script builds: items rendered as plain USSD text or as a "*GUI*"
// description.
#pragma once

#include <QString>
#include <QStringList>

#include "core/wire/Separators.h"

namespace zr::interp {

class TUssdMenu final {
 public:
  // Column indexes of Items; 0 and 1 stay empty.
  enum Column : int {
    ColText = 2,
    ColRawText = 3,
    ColSelectID = 4,
    ColHint = 5,
    ColInput = 6,
    ColColor = 7,
    ColBlink = 8,
    ColHeight = 9,
    ColTextAlign = 10,
    ColImageNEngAndClick = 11,
    ColOthers = 12,
    ColItemID = 13,
  };

  TUssdMenu(const QString& LanguageID, qint64 VitualAccountID, int GUIUssd);

  // Normalises and appends one item; returns its identifier MenuHeaderID + "_" + number.
  QString AddItem(QString RawText, QString Text, QString SelectID, QString Hint, QString Input,
                  QString Color, QString Blink, QString Height, QString TextAlign,
                  QString ImageNEngAndClick, QString Others);
  QString GetUssdParselledResult() const;
  // Empties the items; ItemsCount and MenuHeaderID stay, so numbering goes on.
  void Clear();
  // Empties the items and restarts the numbering at 1, so a "*GUI*" count matches the items.
  void Reset();
  void CopyMenu(const TUssdMenu& UssdMenu);

  const QString csSimple = QString(core::wire::csSimple);
  const QString csExtended = core::wire::csExtended;
  const QString csExtendedSplit = core::wire::csExtendedSplit;
  int ItemsCount = 0;
  QStringList Items;  // MenuItemsCount + 1 column texts
  QStringList Set0;
  QString LanguageID;
  qint64 VitualAccountID = 0;
  QString RawUssdText;
  int GUIUssd = 0;  // 0: native USSD handset
  QString Text;
  QString TextAlign;
  QString MenuHeaderID;
  const int MenuItemsCount = 13;
  // What a field description's properties are split at; forms with their own separator set it.
  QString DefautInputDelimiter = QStringLiteral(":");

 private:
  void NormaliseItem(QString& RawText, QString& Text, QString& SelectID, QString& Hint,
                     QString& Input, QString& Color, QString& Blink, QString& Height,
                     QString& TextAlign, QString& ImageNEngAndClick, QString& Others);
  void MoveLastItemToFront();
};

// True for the item kind codes "10" to "105" (exact text).
bool IsItemKindCode(const QString& Input);

}  // namespace zr::interp
