// Each item code becomes one row description; the item codes are compared
// whole ("11" is the social bar, "11:1:..." an input row).
#include "apps/terminal/ScreenRows.h"

#include <QStringView>
#include <algorithm>
#include <cstdint>

#include "core/services/TextHelpers.h"

namespace zr::apps::terminal {
namespace {

// Turns the item columns of a graphic screen into typed rows. BuildScreenRows walks the items in
// order, and Dispatch picks the row kind from the input column and calls the reader for it. A
// reader that fails makes Dispatch answer Stop, which ends the walk there, while an item without a
// row is passed over. The session parameters are the state carried along: a session item changes
// them for the rows after it.
std::optional<qint64> Number(const QString& text) {
  bool ok = false;
  const qint64 value = text.trimmed().toLongLong(&ok);
  return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<int> Int32(const QString& text) {
  const std::optional<qint64> value = Number(text);
  // The range is checked before narrowing, so a larger number is refused instead of wrapping.
  if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
  return int(*value);
}

// These codes begin with "1" and would otherwise reach ReadInput, which fails on a single field
// and would stop the whole screen.
bool IsSilentCode(const QString& code) {
  return code == u"17" || code == u"18" || code == u"19";
}

std::optional<TRowPicture> ReadPicture(const QString& entry) {
  if (entry.isEmpty()) return std::nullopt;
  const QStringList fields = entry.split(u':');
  const std::optional<qint64> item = Number(fields.value(0));
  const std::optional<int> type = Int32(fields.value(1));
  const std::optional<qint64> image = Number(fields.value(2));
  if (!item || !type || !image) return std::nullopt;
  // The first three fields are required, the others optional: "5:2:77" leaves NoPhoto at -1 and
  // the last field empty.
  TRowPicture picture{*item, *type, *image, -1, fields.value(4)};
  if (const std::optional<int> noPhoto = Int32(fields.value(3))) picture.NoPhoto = *noPhoto;
  return picture;
}

void ReadColours(const QString& entry, TDisplayRow& row) {
  if (entry.isEmpty()) return;
  const QStringList parts = entry.split(u':');
  std::optional<QColor>* targets[] = {&row.Stroke, &row.Fill, &row.TextColor};
  for (int i = 0; i < 3 && i < parts.size(); ++i) {
    const std::optional<QColor> colour = ReadColour(parts[i]);
    // Colours already set stay, later ones are not tried: "255::0" sets Stroke alone.
    if (!colour) return;
    *targets[i] = colour;
  }
}

// Fails only on a selection with fewer than four fields.
bool ReadDisplay(const TGraphicScreen& screen, int i, const QString& text, TDisplayRow& row) {
  row.Text = text;
  row.Align = ReadAlign(screen.Entry(kTextAlign, i));
  row.Margins = ReadMargins(screen.Entry(kHeight, i));
  ReadColours(screen.Entry(kColor, i), row);
  row.Blink = screen.Entry(kBlink, i) == u"1";
  if (const QString select = screen.Entry(kSelectID, i); !select.isEmpty()) {
    row.Selection = ReadSelection(select);
    if (!row.Selection) return false;
  }
  row.Spacer = text == u"\r\n";
  row.Picture = ReadPicture(screen.Entry(kImageDetails, i));
  return true;
}

void ReadInputKind(const QString& kind, const QString& preset, TInputRow& row) {
  if (kind.isEmpty()) return;
  if (kind.compare(u"DateType", Qt::CaseInsensitive) == 0) {
    row.Kind = TInputKind::Date;
  } else if (kind.compare(u"TimeType", Qt::CaseInsensitive) == 0) {
    row.Kind = TInputKind::Time;
    // An unreadable preset leaves PresetTime untouched and the row is still a time input.
    if (const std::optional<QTime> time = core::services::ReadZRTime(preset))
      row.PresetTime = *time;
  } else {
    row.Kind = TInputKind::Choice;
    row.Choices = kind.split(u';');
    // A preset outside the list is put first so it can be selected: "a;b" with preset "c" gives c,
    // a, b and index 0. An empty preset gives index -1 unless the list has an empty choice.
    if (!preset.isEmpty() && !row.Choices.contains(preset)) row.Choices.prepend(preset);
    row.ChoiceIndex = int(row.Choices.indexOf(preset));
  }
}

// Row adds the item, NoRow skips it and goes on, Stop ends the screen at it.
enum class TItemStep { Row, NoRow, Stop };

// The whole codes must be tested before the general test for a leading "1", which would take them
// for input rows. "11:1:..." differs from "11" and so falls through to that test.
TItemStep Dispatch(const TGraphicScreen& screen, int i, TScreenRow& row) {
  const QString code = screen.Entry(kInput, i);
  QString text = screen.Entry(kText, i);
  if (text.isEmpty()) text = screen.Entry(kRawText, i);
  const QString raw = screen.Entry(kRawText, i);
  if (code.isEmpty()) {
    row.Kind = TRowKind::Display;
    return ReadDisplay(screen, i, text, row.Display) ? TItemStep::Row : TItemStep::Stop;
  }
  if (code == u"11") {
    row.Kind = TRowKind::Social;
    row.Social = ReadSocial(screen, i);
  } else if (code == u"12") {
    const auto crumbs = ReadBreadcrumbs(raw, text, screen.Entry(kSelectID, i));
    if (!crumbs) return TItemStep::Stop;
    row.Kind = TRowKind::Breadcrumbs;
    row.Crumbs = *crumbs;
  } else if (code == u"13" || code == u"15") {
    // The identifier's place depends on the code: the first "," field of the raw text for "13",
    // the third ":" field of the text for "15", so "a:b:42" gives 42.
    const QString field = code == u"13" ? raw.split(u',').value(0) : text.split(u':').value(2);
    const std::optional<qint64> id = Number(field);
    // A missing or non-positive identifier costs only this item; the screen goes on.
    if (!id || *id <= 0) return TItemStep::NoRow;
    row.Kind = TRowKind::Activity;
    row.ActivityID = *id;
    row.CommentsOnly = code == u"15";
  } else if (code == u"14") {
    // Set before reading, so that BuildScreenRows recognises a session item even when its
    // parameters fail.
    row.Kind = TRowKind::Session;
    if (!ReadSessionParameters(raw, row.Session)) return TItemStep::Stop;
  } else if (code.startsWith(u'1') && !IsSilentCode(code)) {
    const std::optional<TInputRow> input = ReadInput(code, text);
    if (!input) return TItemStep::Stop;
    row.Kind = TRowKind::Input;
    row.Input = *input;
  } else {
    return TItemStep::NoRow;
  }
  return TItemStep::Row;
}

}  // namespace

std::optional<QColor> ReadColour(const QString& text) {
  const std::optional<qint64> value = Number(text);
  // Signed and unsigned spellings are both accepted: -1 and 4294967295 give the same opaque white.
  if (!value || *value < INT32_MIN || *value > UINT32_MAX) return std::nullopt;
  return QColor::fromRgba(QRgb(quint32(*value)));
}

TMargins ReadMargins(const QString& entry) {
  const QStringList parts = (entry.isEmpty() ? QStringLiteral("1:1:11:7") : entry).split(u':');
  TMargins margins;
  for (int i = 0; i < 4 && i < parts.size(); ++i) {
    const std::optional<int> value = Int32(parts[i]);
    // Reading ends at the first bad part, so "4:x:6" sets the first margin only.
    if (!value) break;
    margins[i] = value;
  }
  return margins;
}

Qt::Alignment ReadAlign(const QString& entry) {
  if (entry == u"center") return Qt::AlignHCenter;
  if (entry == u"right") return Qt::AlignRight;
  return Qt::AlignLeft;
}

std::optional<TSelection> ReadSelection(const QString& entry) {
  const QStringList fields = entry.split(u':');
  if (fields.size() < 4) return std::nullopt;
  TSelection selection;
  selection.Code = fields[0];
  // An unreadable status stays without a value, whereas the two fields below fall back to 0.
  selection.Status = Int32(fields[1]);
  selection.Session = Int32(fields[2]).value_or(0);
  selection.MultiSelect = Int32(fields[3]).value_or(0);
  return selection;
}

std::optional<TInputRow> ReadInput(const QString& code, const QString& text) {
  QStringList fields = code.split(u':');
  if (fields.size() < 10) return std::nullopt;
  // The ten-field form gets "0" for the two missing flags, leaving the input enabled and editable.
  if (fields.size() == 10) fields << QStringLiteral("0") << QStringLiteral("0");
  TInputRow row;
  row.Code = fields[0];
  row.Text = text;
  row.Status = Int32(fields[1]).value_or(1);
  row.Password = fields[2] == u"1";
  row.Preset = fields[3];
  // Negative and unreadable lengths become 0 as well.
  row.MaxLength = fields[4] == u"0" ? 0 : std::max(0, Int32(fields[4]).value_or(0));
  row.Align = ReadAlign(fields[5]);
  ReadInputKind(fields[6], row.Preset, row);
  row.ButtonCaption = fields[7];
  // "0" means no colour given; read as a number it would be fully transparent black.
  if (!fields[8].isEmpty() && fields[8] != u"0") row.EditColor = ReadColour(fields[8]);
  if (!fields[9].isEmpty() && fields[9] != u"0") row.TextColor = ReadColour(fields[9]);
  row.Disabled = fields.value(10) == u"1";
  row.ReadOnly = fields.value(11) == u"1";
  return row;
}

std::optional<std::vector<TBreadcrumb>> ReadBreadcrumbs(const QString& names, const QString& types,
                                                        const QString& codes) {
  const QStringList nameList = names.split(u',');
  const QStringList typeList = types.split(u',');
  const QStringList parts = codes.split(u'*');
  std::vector<TBreadcrumb> crumbs;
  // Fewer than two names is no failure: the row is kept with no crumbs.
  if (nameList.size() < 2) return crumbs;
  // Crumb j needs j + 3 code parts, so the last of n names needs n + 2.
  if (parts.size() < nameList.size() + 2) return std::nullopt;
  for (int j = 0; j < nameList.size(); ++j) {
    // With codes "1*2*3*4*5" and three names, the addresses are "*1*2*3#", "*1*2*3*4#" and
    // "*1*2*3*4*5#".
    const QString address = QStringLiteral("*") + parts.mid(0, j + 3).join(u'*') + u'#';
    crumbs.push_back({nameList[j], typeList.value(j), address});
  }
  return crumbs;
}

bool ReadSessionParameters(const QString& entry, TSessionParameters& session) {
  const QStringList f = entry.split(u',');
  if (f.size() < 10) return false;
  const std::optional<qint64> account = Number(f[0]);
  if (!account) return false;
  // Account 0 keeps the account already in the session passed in.
  if (*account != 0) session.AccountID = *account;
  const std::optional<qint64> user = Number(f[1]);
  if (!user) return false;
  session.UserID = *user;
  session.USSD_GoBack_Char = f[2];
  session.USSD_NEXT_Char = f[3];
  session.USSD_PREV_Char = f[4];
  session.USSD_NEW_SESSION_Char = f[5];
  session.ServerVersion = f[6];
  // Fields are stored as they are read, so a failure here leaves the account, user, characters and
  // version changed.
  const std::optional<int> gender = Int32(f[7]);
  if (!gender) return false;
  session.UserGender = *gender;
  const std::optional<qint64> image = Number(f[8]);
  if (!image) return false;
  session.ProfileImageID = *image;
  session.UserImageLink = f[9];
  return true;
}

TSocialRow ReadSocial(const TGraphicScreen& screen, int i) {
  TSocialRow social;
  social.Views = screen.Entry(kRawText, i);
  const QStringList fields = screen.Entry(kText, i).split(u':');
  social.Fans = fields.value(0);
  if (fields.size() > 1 && fields[1] != u"-1") social.Shares = fields[1];
  if (fields.size() > 2) {
    social.Rates = fields[2];
    social.RateText = fields.value(3);
    // The stars are held to 0 to 5: "9" gives 5, an unreadable field 0.
    social.Stars = std::clamp(Int32(fields.value(4)).value_or(0), 0, 5);
  }
  social.IsFan = screen.Entry(kSelectID, i).split(u':').value(0) == u"1";
  qint64* targets[] = {&social.AccessPointNEng, &social.CRMLineID, &social.UssdUser};
  const TColumn columns[] = {kColor, kBlink, kHint};
  for (int c = 0; c < 3; ++c) {
    const std::optional<qint64> value = Number(screen.Entry(columns[c], i));
    // The numbers are read in the order of the two arrays; the first bad one returns the row with
    // the rest, the link and AppID unset.
    if (!value) return social;
    *targets[c] = *value;
  }
  social.TerminalLink = screen.Entry(kHeight, i);
  social.AppID = Number(screen.Entry(kTextAlign, i)).value_or(0);
  return social;
}

TScreenRows BuildScreenRows(const TGraphicScreen& screen, const TSessionParameters& session) {
  TScreenRows result;
  TSessionParameters current = session;
  for (int i = 0; i < screen.Count; ++i) {
    TScreenRow row;
    // Index counts items, not rows, so it has gaps where items gave no row.
    row.Index = i;
    // Filled before Dispatch, since a session item alters this copy and may keep parts of it.
    row.Session = current;
    const TItemStep step = Dispatch(screen, i, row);
    if (row.Kind == TRowKind::Session) current = row.Session;
    if (step == TItemStep::Stop) {
      // A partly read session is still reported before the walk ends; other failed items leave
      // only their index in StoppedAt.
      if (row.Kind == TRowKind::Session) result.Rows.push_back(row);
      result.StoppedAt = i;
      break;
    }
    if (step == TItemStep::Row) result.Rows.push_back(std::move(row));
  }
  return result;
}

}  // namespace zr::apps::terminal
