// A graphic screen's items turned into row descriptions: display and menu
// rows, input rows, the social bar, the breadcrumb bar, the session
// parameters and embedded activities. Some malformed items end the screen.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <optional>
#include <vector>

#include "apps/terminal/ScreenReader.h"

namespace zr::apps::terminal {

// The access point's user session (item "14").
struct TSessionParameters {
  qint64 AccountID = 0;
  qint64 UserID = 0;
  qint64 AppID = 0;
  QString USSD_GoBack_Char;
  QString USSD_NEXT_Char;
  QString USSD_PREV_Char;
  QString USSD_NEW_SESSION_Char;
  QString UserImageLink;
  int UserGender = 0;
  qint64 ProfileImageID = 0;
  QString ServerVersion;
};

struct TSelection {
  QString Code;
  std::optional<int> Status;  // 0 hides the box; unreadable keeps it shown
  int Session = 0;            // 0 answer in this session, 1 start a new one
  int MultiSelect = 0;
};

struct TRowPicture {
  qint64 ItemID = 0;
  int ItemType = 0;
  qint64 ImageID = 0;
  int NoPhoto = -1;
  QString Link;
};

// Left, top, right, bottom; an unreadable part and those after it unset.
using TMargins = std::array<std::optional<int>, 4>;

struct TDisplayRow {
  QString Text;
  Qt::Alignment Align = Qt::AlignLeft;
  TMargins Margins;
  std::optional<QColor> Stroke, Fill, TextColor;
  bool Blink = false;
  std::optional<TSelection> Selection;
  bool Spacer = false;
  std::optional<TRowPicture> Picture;
};

enum class TInputKind { Edit, Date, Time, Choice };

struct TInputRow {
  QString Code;
  QString Text;
  int Status = 1;
  bool Password = false;
  QString Preset;
  std::optional<QTime> PresetTime;  // a time row's preset, in the long time format
  int MaxLength = 0;                // 0: no limit
  Qt::Alignment Align = Qt::AlignLeft;
  TInputKind Kind = TInputKind::Edit;
  QStringList Choices;  // with the preset first when it is not among them
  int ChoiceIndex = -1;
  QString ButtonCaption;  // empty keeps "Send"
  std::optional<QColor> EditColor, TextColor;
  bool Disabled = false;
  bool ReadOnly = false;
};

struct TSocialRow {
  QString Views;
  QString Fans;
  std::optional<QString> Shares;  // none: share hidden ("-1")
  std::optional<QString> Rates;   // none: rate hidden (two fields or fewer)
  QString RateText;
  int Stars = 0;  // the user's own rating, 0 none
  bool IsFan = false;
  qint64 AccessPointNEng = 0;
  qint64 CRMLineID = 0;
  qint64 UssdUser = 0;
  QString TerminalLink;
  qint64 AppID = 0;
};

struct TBreadcrumb {
  QString LinkName;
  QString LinkType;
  QString LinkAdress;
};

enum class TRowKind { Display, Input, Social, Breadcrumbs, Session, Activity, None };

struct TScreenRow {
  TRowKind Kind = TRowKind::None;
  int Index = 0;
  TDisplayRow Display;
  TInputRow Input;
  TSocialRow Social;
  std::vector<TBreadcrumb> Crumbs;  // fewer than two: no bar
  TSessionParameters Session;       // from the current parameters, changed by the item
  qint64 ActivityID = 0;
  bool CommentsOnly = false;
};

struct TScreenRows {
  std::vector<TScreenRow> Rows;  // in item order
  // The item at which the rendering ended; -1 when every item was read.
  int StoppedAt = -1;
};

// `session` is the terminal's parameters before the screen (item "14" changes a copy).
TScreenRows BuildScreenRows(const TGraphicScreen& screen, const TSessionParameters& session);

// Parsers of single entries, each empty/none when the entry is malformed.
std::optional<QColor> ReadColour(const QString& text);
TMargins ReadMargins(const QString& entry);
Qt::Alignment ReadAlign(const QString& entry);
std::optional<TSelection> ReadSelection(const QString& entry);  // none: fewer than 4 fields
std::optional<TInputRow> ReadInput(const QString& code, const QString& text);  // none: < 10 fields
std::optional<std::vector<TBreadcrumb>> ReadBreadcrumbs(
    const QString& names, const QString& types,
    const QString& codes);  // none: too few codes
// False when a field is missing or unreadable; the fields before it are filled.
bool ReadSessionParameters(const QString& entry, TSessionParameters& session);
TSocialRow ReadSocial(const TGraphicScreen& screen, int item);

}  // namespace zr::apps::terminal
