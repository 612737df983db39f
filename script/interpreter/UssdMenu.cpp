// Menu model: item normalisation, column keeping and the two renderings.
#include "script/interpreter/UssdMenu.h"

#include <array>

#include "core/wire/SlotEscapes.h"
#include "script/interpreter/GuidId.h"
#include "script/interpreter/ListText.h"

namespace zr::interp {
namespace {

// Visible, not a password, no default, no length limit, centred, no pick
// list, caption "Send", no colours, enabled, editable, input menu 0.
const QString kDefaultInputOptions = QStringLiteral(":1:0::0:center::Send:::0:0:0");
// Appended to a SelectID that holds no ":", so "5" becomes "5:1:0:0:".
const QString kDefaultSelectOptions = QStringLiteral(":1:0:0:");
const QString kCrLf = QStringLiteral("\r\n");

bool IsOneOf(const QString& value, std::initializer_list<const char16_t*> codes) {
  for (const char16_t* code : codes)
    if (value == QStringView(code)) return true;
  return false;
}

// Chooses by the first field of Others, where a missing or empty field counts as "0". An empty
// Others gives "11:1:11:7", and one starting with "3:" gives "0:1:0:7".
QString DefaultHeight(const QString& Others) {
  QStringList fields;
  GetIDListDyn(Others, fields, QStringLiteral(":"), false, false, false);
  const QString first = fields.value(0).isEmpty() ? QStringLiteral("0") : fields.value(0);
  return first == u"0" ? QStringLiteral("11:1:11:7") : QStringLiteral("0:1:0:7");
}

// A web link in the image place becomes item 1, type 5 (web image), with the
// scheme's colon folded into a marker so the link survives the ":" split.
QString RewriteWebImage(QString value, const QString& scheme, const QString& marker) {
  if (!value.contains(scheme)) return value;
  value = value.trimmed();
  // A value in braces is passed on whole, since splitting it at ":" would break it up.
  if (value.startsWith(u'{') && value.endsWith(u'}')) return value;
  value.replace(scheme, marker);
  QStringList fields;
  GetIDListDyn(value, fields, QStringLiteral(":"), false, false, false);
  // The first two fields are replaced, fields 2 to 4 are kept and later ones dropped:
  // "0:0:http:pic:40:30" becomes "1:5:zrweblinkimagepic:40:30".
  QString rebuilt = QStringLiteral("1:5");
  for (int i = 2; i <= 4 && i < fields.size(); ++i) rebuilt += u':' + fields.at(i);
  return rebuilt;
}

// Folds fields 5 and 6 into field 4, replacing what it held: with 7 and 9 there, field 4 becomes
// "*zr*2*1194*7*9#". Hints with five fields or fewer keep their values.
QString RewriteHint(const QString& Hint) {
  if (Hint.isEmpty() || Hint.startsWith(u'{')) return Hint;
  QStringList fields;
  GetIDListDyn(Hint, fields, QStringLiteral(":"), false, false, false);
  if (fields.size() > 5) {
    if (fields.size() > 6) {
      fields[4] = QStringLiteral("*zr*2*1194*") + fields[5] + u'*' + fields[6] + u'#';
      // Cleared rather than removed, so that later fields keep their positions.
      fields[6].clear();
    } else {
      fields[4] = QStringLiteral("*zr*2*1194*") + fields[5] + u'#';
    }
    fields[5].clear();
  }
  return ZRGetDelimitedText(fields, QStringLiteral(":"), QString());
}

}  // namespace

// Accepts 10 to 105 without a leading zero: "10" and "105" pass, "7", "09" and "106" do not. The
// test against '9' shuts out the non-ASCII digits that isDigit accepts.
bool IsItemKindCode(const QString& Input) {
  if (Input.size() < 2 || Input.size() > 3 || Input.startsWith(u'0')) return false;
  for (QChar c : Input)
    if (!c.isDigit() || c.unicode() > u'9') return false;
  const int code = Input.toInt();
  return code >= 10 && code <= 105;
}

TUssdMenu::TUssdMenu(const QString& LanguageID, qint64 VitualAccountID, int GUIUssd)
    : LanguageID(LanguageID.isEmpty() ? QStringLiteral("EN") : LanguageID),
      VitualAccountID(VitualAccountID),
      GUIUssd(GUIUssd),
      MenuHeaderID(CreateGuidID()) {
  Clear();
}

// Gives every column an empty text, as AddItem appends by index. ItemsCount is left alone; Reset
// also sets it back to 0, so item numbers start again at 1.
void TUssdMenu::Clear() {
  RawUssdText.clear();
  Items = QStringList(MenuItemsCount + 1);
}

void TUssdMenu::Reset() {
  Clear();
  ItemsCount = 0;
}

// MenuHeaderID is not copied: copied items keep the identifiers they had, while items added later
// use this menu's own prefix.
void TUssdMenu::CopyMenu(const TUssdMenu& UssdMenu) {
  GUIUssd = UssdMenu.GUIUssd;
  LanguageID = UssdMenu.LanguageID;
  VitualAccountID = UssdMenu.VitualAccountID;
  ItemsCount = UssdMenu.ItemsCount;
  RawUssdText = UssdMenu.RawUssdText;
  Items = UssdMenu.Items;
}

void TUssdMenu::NormaliseItem(QString& RawText, QString& Text, QString& SelectID, QString& Hint,
                              QString& Input, QString& Color, QString& Blink, QString& Height,
                              QString& TextAlign, QString& ImageNEngAndClick, QString& Others) {
  // For a kind code the values keep their accents and Input gets no default options; the steps
  // below run in both cases.
  if (!IsItemKindCode(Input)) {
    // A grave accent inside a value would break the columns.
    for (QString* value : {&RawText, &Text, &SelectID, &Hint, &Input, &Color, &Blink, &Height,
                           &TextAlign, &ImageNEngAndClick, &Others})
      value->remove(csSimple);
    if (!Input.isEmpty() && !Input.contains(DefautInputDelimiter)) Input += kDefaultInputOptions;
  }
  if (!SelectID.isEmpty() && !IsOneOf(Input, {u"55", u"60", u"97"}) && !SelectID.contains(u':'))
    SelectID += kDefaultSelectOptions;
  if (Height.isEmpty()) Height = DefaultHeight(Others);
  // The two calls cannot take each other's links, because "https:" does not contain "http:".
  ImageNEngAndClick =
      RewriteWebImage(ImageNEngAndClick, QStringLiteral("http:"), QStringLiteral("zrweblinkimage"));
  ImageNEngAndClick = RewriteWebImage(ImageNEngAndClick, QStringLiteral("https:"),
                                      QStringLiteral("zrweblinksecuredimage"));
  Hint = RewriteHint(Hint);
}

QString TUssdMenu::AddItem(QString RawText, QString Text, QString SelectID, QString Hint,
                           QString Input, QString Color, QString Blink, QString Height,
                           QString TextAlign, QString ImageNEngAndClick, QString Others) {
  // Built before the try block, so the caller gets an identifier even when adding fails.
  const QString itemId = MenuHeaderID + u'_' + QString::number(ItemsCount + 1);
  try {
    NormaliseItem(RawText, Text, SelectID, Hint, Input, Color, Blink, Height, TextAlign,
                  ImageNEngAndClick, Others);
    const std::array<const QString*, 12> columns = {
        &Text,   &RawText,   &SelectID,          &Hint,   &Input, &Color, &Blink,
        &Height, &TextAlign, &ImageNEngAndClick, &Others, &itemId};
    // The array order must match the column constants from ColText to ColItemID. Each column gets
    // one value per item, empty or not, so an item has the same position in all of them.
    for (int i = 0; i < int(columns.size()); ++i) Items[ColText + i] += *columns[i] + csSimple;
    // Done after the columns are filled: they keep the line break, while the plain text gets an
    // empty line instead of a doubled break.
    if (RawText == kCrLf) RawText.clear();
    // ItemsCount does not yet include this item, so the move starts with the third item; a second
    // one stays in place.
    if (IsOneOf(Input, {u"27", u"37", u"49", u"54", u"64"}) && ItemsCount > 1)
      MoveLastItemToFront();
    // Only items without Input appear in the plain text.
    if (Input.isEmpty())
      RawUssdText = RawUssdText.isEmpty() ? RawText : RawUssdText + kCrLf + RawText;
    ++ItemsCount;
  } catch (...) {
    // A failed item keeps what was done; the caller still gets its identifier.
  }
  return itemId;
}

// Turns each column from "a`b`c`" into "c`a`b`". All columns must be moved alike, or the values of
// different items would mix; the identifier moves with its item.
void TUssdMenu::MoveLastItemToFront() {
  for (int column = ColText; column <= ColItemID; ++column) {
    GetIDListDyn(Items[column], Set0, csSimple, false, false, false);
    if (!Set0.isEmpty() && Set0.constLast().isEmpty()) Set0.removeLast();  // after the last accent
    if (Set0.isEmpty()) continue;
    Set0.prepend(Set0.takeLast());
    QString text;
    for (const QString& value : std::as_const(Set0)) text += value + csSimple;
    Items[column] = text;
  }
  Set0.clear();
}

// With GUIUssd at 0 the answer is the plain text. Otherwise it is "*GUI*", the item count and the
// columns in order, each followed by csExtended, with line breaks inside the columns escaped.
QString TUssdMenu::GetUssdParselledResult() const {
  QString result;
  try {
    if (GUIUssd == 0) {
      result = RawUssdText;
    } else {
      result = QStringLiteral("*GUI*") + csExtended + QString::number(ItemsCount) + csExtended;
      for (int column = ColText; column <= ColItemID; ++column) {
        result += core::wire::EscapeLineBreaks(Items.value(column)) + csExtended;
      }
    }
    result.replace(QStringLiteral("2&nbsp;"), QStringLiteral(" "));
  } catch (...) {
    // What was built so far is the answer.
  }
  return result;
}

}  // namespace zr::interp
