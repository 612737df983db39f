// The operator dialogue: confirmation, operator list, amount list or free amount.
#include "script/builtins/airtime/AirtimeOperatorDialogue.h"

#include <QStringList>
#include <vector>

#include "script/builtins/airtime/AirtimeOperatorRow.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/services/AccountServices.h"
#include "script/services/HostServices.h"
#include "script/services/UssdMenuItems.h"

namespace zr::builtins {
namespace {

// Leads the user from a phone number to an operator and an amount. After the entry checks, the
// stored rows are read and a matching prefix is offered for confirmation; no match, or the answer
// "Others", leads to the full list. The result grows in the call's own record: the operator step
// writes "1::id::name", and the amount step appends a product or amount and the currency. Texts
// starting with "0::" report a dialogue that ended without a choice. Each screen's answer arrives
// in that same record, so the order of asking and writing matters.
const QString kCrLf = QStringLiteral("\r\n");
const QString kCenter = QStringLiteral("center");
const QString kLeft = QStringLiteral("left");
const QString kCancelled = QStringLiteral("0::Cancelled::Sorry::Sorry.");
const QString kInvalidSelection = QStringLiteral("0::Invalid Selection::Sorry::Sorry.");

// State shared by the steps of one call. Menu stays null until Dialogue has found rows, so no step
// may add items before that. Rows must not change once read, because later steps hold references
// into it.
struct TDialogue {
  TBuiltinCall& Call;
  interp::TUssdMenu* Menu = nullptr;
  bool Graphic = false;
  QString IconsType = {};
  std::vector<TAirtimeOperator> Rows = {};
};

// The screens fill these fields by position, for example with kCenter fifth for TextAlign, so a
// new or moved field shifts the values in every Add call.
struct TItem {
  QString RawText = {}, Text = {}, SelectID = {}, Input = {}, TextAlign = {}, Image = {},
          Others = {};
};

void Add(TDialogue& d, const TItem& i) {
  d.Menu->AddItem(i.RawText, i.Text, i.SelectID, {}, i.Input, {}, {}, {}, i.TextAlign, i.Image,
                  i.Others);
}

QString Translated(TDialogue& d, const QString& text) {
  const QString& language = SessionOf(d.Call.Compiler).LanguageID;
  return HostServicesOf(d.Call.Compiler)
      .LanguageDOVarTextTranslation(text, language, 0, QString(), QString())
      .ResultString;
}

QString ImageOf(const TAirtimeOperator& row) {
  return QStringLiteral("9:1:") + row.ImageID + QStringLiteral(":0:");
}

// Go-back and, on graphic screens, the context items; then the ask. False: the run was stopped.
bool Ask(TDialogue& d) {
  UssdGoBack(*d.Menu, false);
  if (d.Graphic) AddContextItems(d.Call, *d.Menu);
  return TerminalRequest(d.Call, *d.Menu, {!d.Graphic, -1});
}

// The ask whose answer leaves the built-in's record as it was; false when the run was stopped.
bool AskApart(TDialogue& d, QString& answer) {
  // Ask leaves the answer in ResultString, where "1::id::name" already stands. The whole record is
  // therefore copied first and put back, also when the run was stopped.
  const TAllResultTypeExtended kept = d.Call.Result;
  const bool answered = Ask(d);
  answer = d.Call.Result.ResultString;
  d.Call.Result = kept;
  return answered;
}

// The first row, in query order, with a prefix that begins the number; -1 when none.
int PrefixMatch(const TDialogue& d, const QString& phone) {
  // The first match wins, not the longest: with "6" in row 0 and "67" in row 1, a number starting
  // with 67 gives row 0. Empty pieces are skipped because every number starts with an empty text.
  for (int r = 0; r < int(d.Rows.size()); ++r)
    for (const QString& piece : d.Rows[std::size_t(r)].PhoneNumbersInitials.split(u','))
      if (!piece.isEmpty() && phone.startsWith(piece)) return r;
  return -1;
}

// 1 to Count, or 0 for an answer that names no entry.
int EntryOf(const QString& answer, int count) {
  qint32 n = 0;
  // With a count of 3, "3" gives 3, while "4", "0" and text that does not convert give 0.
  return TryArgToInt32(answer, n) && n >= 1 && n <= count ? n : 0;
}

// Returns false only when the run was stopped; the answer itself stays in the call's record for
// Dialogue to read. On graphic screens the operator item carries the same select ID as Yes, so
// choosing it confirms too.
bool Confirm(TDialogue& d, const TAirtimeOperator& row) {
  d.Menu->Clear();
  Add(d, {Translated(d, d.Graphic ? QStringLiteral("Network") : QStringLiteral("Operator")),
          {},
          {},
          {},
          kCenter});
  Add(d, {kCrLf});
  if (d.Graphic)
    Add(d, {row.OperatorName, {}, QStringLiteral("1"), {}, kLeft, ImageOf(row), d.IconsType});
  else
    Add(d, {row.OperatorName, {}, {}, {}, kLeft});
  Add(d, {kCrLf});
  const QString yes = Translated(d, QStringLiteral("Yes"));
  const QString others = Translated(d, QStringLiteral("Others"));
  Add(d, {QStringLiteral("1. ") + yes, yes, QStringLiteral("1")});
  Add(d, {QStringLiteral("2. ") + others, others, QStringLiteral("2")});
  Add(d, {kCrLf});
  return Ask(d);
}

// The chosen row's index, or -1 when the dialogue ends here.
int PickFromList(TDialogue& d) {
  // The menu may still hold the confirmation screen, whose items would otherwise show above the
  // list.
  d.Menu->Clear();
  Add(d, {Translated(d, QStringLiteral("Select")), {}, {}, {}, kCenter});
  Add(d, {kCrLf});
  // k is the number the user sees and answers with, so the row belonging to it is k - 1.
  for (int k = 1; k <= int(d.Rows.size()); ++k) {
    const TAirtimeOperator& row = d.Rows[std::size_t(k - 1)];
    if (d.Graphic)
      Add(d, {row.OperatorName, {}, QString::number(k), {}, kLeft, ImageOf(row), d.IconsType});
    else
      Add(d, {QString::number(k) + QStringLiteral(") ") + row.OperatorName, {}, {}, {}, kCenter});
  }
  Add(d, {kCrLf});
  if (!Ask(d)) return -1;
  TAllResultTypeExtended& r = d.Call.Result;
  // Tested before the conversion, since "00" reads as the number 0 and would be reported as an
  // invalid selection instead of a cancellation.
  if (r.ResultString == QLatin1StringView("00")) {
    r.ResultString = kCancelled;
    return -1;
  }
  const int n = EntryOf(r.ResultString, int(d.Rows.size()));
  if (n == 0) {
    r.ResultString = kInvalidSelection;
    return -1;
  }
  const TAirtimeOperator& row = d.Rows[std::size_t(n - 1)];
  // Replaces the typed number with the operator text that the amount step extends.
  r.ResultString = QStringLiteral("1::") + row.OperatorID + QStringLiteral("::") + row.OperatorName;
  return n - 1;
}

// The price is in the operator's base currency and is raised by the commissions before conversion:
// a price of 10 with a factor of 1.1 is converted as 11. A price that is not a number raises,
// which ends the dialogue.
QString PriceText(TDialogue& d, const TAirtimeOperator& row, const QString& price, double factor,
                  const QString& userCurrency) {
  IAccountServices& services = AccountServicesOf(d.Call.Compiler.ServerObjectLight);
  // No rate shows the figure unconverted, as the conversion hands it back.
  const double shown =
      services.GetCurrencyRateAmount(row.BaseCurrency, userCurrency, LenientNumber(price) * factor)
          .ResultDouble;
  return MoneyText(shown);
}

void ChooseListed(TDialogue& d, const TAirtimeOperator& row, const QString& userCurrency) {
  // The three lists belong together by position: entry k of each describes the same offer. The
  // amounts decide how many offers there are, and surplus prices or products are ignored.
  const QStringList amounts = row.AmountList.split(u',');
  QStringList prices = row.WholesalePriceList.split(u',');
  QStringList products = row.ProductList.split(u',');
  const double factor = CommissionFactor(row);
  if (d.Graphic)
    Add(d, {Translated(d, QStringLiteral("Select amount ") +
                              HostServicesOf(d.Call.Compiler)
                                  .LanguageADDTransVar(u'(' + row.Currency + u')', 1)),
            {},
            {},
            {},
            kCenter});
  Add(d, {kCrLf});
  for (int k = 1; k <= int(amounts.size()); ++k) {
    // Indexing past the end of a QStringList raises no exception, so a short list is caught by
    // hand. Three amounts with two prices stop at k = 3 with index 2 in the message.
    if (k > prices.size() || k > products.size())
      throw interp::EZRException(QStringLiteral("List index out of bounds (") +
                                 QString::number(k - 1) + u')');
    // The decimal comma can only be put in after the split, because commas also separate the
    // entries: "12.5,20" first becomes "12.5" and "20", then "12,5" and "20".
    prices[k - 1].replace(u'.', u',');
    // The changed text is also what the result carries for the chosen product.
    products[k - 1].replace(u'.', u',');
    const QString line =
        amounts[k - 1] + u' ' + row.Currency +
        (d.Graphic ? QStringLiteral("     ---  Buy at ") : QStringLiteral("  -  Buy at ")) +
        PriceText(d, row, prices[k - 1], factor, userCurrency) + u' ' + userCurrency;
    if (d.Graphic)
      Add(d, {line, {}, QString::number(k), {}, kLeft, {}, QStringLiteral("0")});
    else
      Add(d, {QString::number(k) + QStringLiteral(") ") + line, {}, {}, {}, kLeft});
  }
  Add(d, {kCrLf});
  QString answer;
  if (!AskApart(d, answer)) return;
  TAllResultTypeExtended& r = d.Call.Result;
  // -1 stands for a cancellation and 0 for an answer outside the list, so one test below catches
  // both and still picks the right text.
  const int n = answer == QLatin1StringView("00") ? -1 : EntryOf(answer, int(amounts.size()));
  // AskApart has restored the operator text, so a valid choice appends to it: "1::12::Name" with
  // product 500 and currency XAF becomes "1::12::Name::500::XAF".
  if (n <= 0)
    r.ResultString = n < 0 ? kCancelled : kInvalidSelection;
  else
    r.ResultString += QStringLiteral("::") + products[n - 1] + QStringLiteral("::") + userCurrency;
}

// Asks for an amount to be typed, for operators without a price list. No price is worked out here;
// the number goes into the result as entered, followed by the user's currency.
void ChooseFree(TDialogue& d, const QString& userCurrency) {
  Add(d, {Translated(d, QStringLiteral("Confirmation")), {}, {}, {}, kCenter});
  Add(d, {kCrLf});
  Add(d, {Translated(d, QStringLiteral("Enter amount"))});
  Add(d, {QStringLiteral("Amount"), {}, {}, QStringLiteral("1:1:0:::center::Send:::0:0:1")});
  Add(d, {kCrLf});
  QString answer;
  if (!AskApart(d, answer)) return;
  TAllResultTypeExtended& r = d.Call.Result;
  if (answer == QLatin1StringView("00")) {
    r.ResultString = kCancelled;
    return;
  }
  // Stays at -1 when the conversion raises, so unreadable and negative answers share one refusal
  // below.
  qint64 amount = -1;
  try {
    amount = ArgToInt64(answer);
  } catch (const interp::EZRException&) {
  }
  if (amount < 0)
    r.ResultString = QStringLiteral("0::Cancelled::Invalid Amount::Invalid Currency.");
  else
    r.ResultString +=
        QStringLiteral("::") + QString::number(amount) + QStringLiteral("::") + userCurrency;
}

void ChooseAmount(TDialogue& d, const TAirtimeOperator& row) {
  // An account without a row gives an empty currency, and the dialogue carries on with it.
  const QString userCurrency =
      DefaultCurrencyOf(AirtimeSecondQuery(d.Call.Compiler), SessionOf(d.Call.Compiler).AccountID);
  d.Menu->Clear();
  if (IsFreeAmountList(row.AmountList))
    ChooseFree(d, userCurrency);
  else
    ChooseListed(d, row, userCurrency);
}

void ReadRows(TDialogue& d, const QString& code, const QString& phone) {
  interp::TZRSADOQuery& q = GeneralQuery(d.Call.Compiler);
  // The length compared is that of the number as the script passed it, so a country code left in
  // front of it would look for longer numbers.
  const QStringList lines{
      QStringLiteral("SELECT * FROM zrairtimeoperators"), QStringLiteral("WHERE Disabled=0"),
      QStringLiteral("AND CountryPhoneCode=:Code"), QStringLiteral("AND PhoneNumberLength=:Length"),
      QStringLiteral("LIMIT 111")};
  const int count = OpenLines(
      q, lines,
      {{QStringLiteral("Code"), code}, {QStringLiteral("Length"), QString::number(phone.size())}});
  // The rows are copied out, so later steps do not depend on the shared query keeping its
  // position.
  for (int i = 0; i < count; ++i, q.Next()) d.Rows.push_back(OperatorOf(q));
}

void Dialogue(TDialogue& d, const QString& code, const QString& phone) {
  ReadRows(d, code, phone);
  // Checked before the menu is fetched, so a number without operators ends the call without
  // showing a screen.
  if (d.Rows.empty()) {
    d.Call.Result.ResultString = QStringLiteral("0::No Airtime Operator Found for Country Code ") +
                                 code + QStringLiteral("::") + phone + QStringLiteral("::Sorry.");
    return;
  }
  d.Menu = &ScreenMenu(d.Call);
  d.Graphic = IsGraphicLayout(SessionOf(d.Call.Compiler));
  TAllResultTypeExtended& r = d.Call.Result;
  int chosen = PrefixMatch(d, phone);
  if (chosen >= 0) {
    const TAirtimeOperator& row = d.Rows[std::size_t(chosen)];
    if (!Confirm(d, row)) return;
    if (r.ResultString == QLatin1StringView("1")) {
      r.ResultString =
          QStringLiteral("1::") + row.OperatorID + QStringLiteral("::") + row.OperatorName;
    } else if (r.ResultString == QLatin1StringView("2")) {
      // Sends control to the list below, the same way as a number without a matching prefix.
      chosen = -1;
    } else {
      r.ResultString = QStringLiteral("0::Invalid selection::Invalid selection::Invalid selection");
      return;
    }
  }
  // When the list returns -1 it has already written its own closing text or the run was stopped,
  // so nothing is added here.
  if (chosen < 0) chosen = PickFromList(d);
  if (chosen >= 0) ChooseAmount(d, d.Rows[std::size_t(chosen)]);
}

// Writes the refusal and returns true, which ends the caller's chain of conditions; only the first
// failing check leaves its text.
bool Gate(TBuiltinCall& c, bool refused, const QString& text) {
  if (!refused) return false;
  c.Result.Errors = text;
  c.Result.ResultString = text;
  c.Result.ResultBoolean1 = false;
  return true;
}

}  // namespace

void AirtimeOperatorID(TBuiltinCall& Call) {
  const interp::TTerminalUserSession& s = SessionOf(Call.Compiler);
  if (Gate(Call, s.IsSimulationSession == 1,
           QStringLiteral("Function \"Airtime_Operator_ID\" execute on real user session only "
                          "(Not in simulation)")) ||
      Gate(Call, s.IsActiveSession == 0,
           QStringLiteral("Function \"Airtime_Operator_ID\" execute active user session only "
                          "(Not in simulation)")) ||
      Gate(Call, Call.Text(0).trimmed() != QLatin1StringView("237"),
           QStringLiteral("Only Cameroon Airtime is now available.")))
    return;
  Call.Result.TypeResult = QStringLiteral("STRING");
  TDialogue d{Call};
  // The third argument is optional and is read only when the script passed it.
  d.IconsType = Call.Count() > 2 ? Call.Text(2) : QString();
  try {
    Dialogue(d, Call.Text(0), Call.Text(1));
  } catch (...) {
    // Whatever the dialogue raises, such as a missing database, a bad price or a short list,
    // becomes a "0::" result here, so the script receives a text instead of an exception.
    const QString message = CurrentException().Message;
    Call.Result.TypeResult = QStringLiteral("STRING");
    Call.Result.ResultString = QStringLiteral("0::") + message;
    Call.Result.Errors = message;
  }
}

}  // namespace zr::builtins
