// The charge's request line, its notification and the insufficient-balance screen with the
// recharge option.
#include "script/builtins/charging/ChargeScreens.h"

#include <optional>

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/services/UssdMenuItems.h"

namespace zr::builtins {
namespace {

// Builds the texts and the menu shown around a charge, in English or French.
// InsufficientBalanceScreen chooses the layout from the session, lets TextItems or GraphicItems
// fill the call's menu, then sends it and waits. Language codes are matched exactly, so "en"
// counts as an unknown language: the text functions then return an empty string, and the menu
// loses its title and recharge option.
const QString kCrLf = QStringLiteral("\r\n");
const QString kCenter = QStringLiteral("center");

// Narrows the menu's eleven-argument call to the four values these screens set; the other seven
// are passed empty.
void AddItem(interp::TUssdMenu& menu, const QString& rawText, const QString& text = {},
             const QString& selectID = {}, const QString& textAlign = {}) {
  menu.AddItem(rawText, text, selectID, {}, {}, {}, {}, {}, textAlign, {}, {});
}

// TextOnGraphic is read by GraphicItems only.
struct TRechargeTexts {
  QString Title, Option, TextOnGraphic;
};

// None for a language other than "EN" and "FR".
std::optional<TRechargeTexts> RechargeTexts(const QString& language) {
  if (language == QLatin1StringView("EN"))
    return TRechargeTexts{QStringLiteral("Insufficient Balance"), QStringLiteral("1. Recharge"),
                          QStringLiteral("Recharge")};
  if (language == QLatin1StringView("FR"))
    return TRechargeTexts{QStringLiteral("Solde Insuffisant"), QStringLiteral("1. Recharger"),
                          QStringLiteral("Recharger")};
  return std::nullopt;
}

void TextItems(interp::TUssdMenu& menu, const QString& requestLine,
               const std::optional<TRechargeTexts>& texts) {
  // For a language without texts the request line is empty, yet its item is still added.
  AddItem(menu, requestLine, {}, {}, kCenter);
  AddItem(menu, kCrLf);
  if (texts) {
    AddItem(menu, texts->Title, {}, {}, kCenter);
    AddItem(menu, kCrLf);
    // Text terminals label the option in English whatever the language.
    AddItem(menu, texts->Option, QStringLiteral("Recharge"), QStringLiteral("1"));
  }
  AddItem(menu, kCrLf);
}

// Takes no request line: on a graphic layout the user sees the title and the option, but not who
// asked or for how much.
void GraphicItems(interp::TUssdMenu& menu, const std::optional<TRechargeTexts>& texts) {
  if (texts) {
    AddItem(menu, texts->Title, {}, {}, kCenter);
    AddItem(menu, kCrLf);
    AddItem(menu, texts->Option, texts->TextOnGraphic, QStringLiteral("1:1:0:0:*141*21#"));
  }
  AddItem(menu, kCrLf);
}

}  // namespace

QString ChargeRequestLine(const QString& Language, const QString& Requester, const QString& Amount,
                          const QString& Currency) {
  // Amount "5" and currency "USD" give " (5 USD)", so the requester "Shop" reads "Shop wants to
  // access your credit (5 USD)".
  const QString asked = QStringLiteral(" (") + Amount + u' ' + Currency + u')';
  if (Language == QLatin1StringView("EN"))
    return Requester + QStringLiteral(" wants to access your credit") + asked;
  if (Language == QLatin1StringView("FR"))
    return Requester + QStringLiteral(" veut acceder a votre credit") + asked;
  return {};
}

QString ChargeNotice(const QString& Language, const QString& Requester, const QString& Amount,
                     const QString& Currency) {
  if (Language == QLatin1StringView("EN"))
    return QStringLiteral("You were successfully charged ") + Amount + u' ' + Currency +
           QStringLiteral(" by ") + Requester;
  if (Language == QLatin1StringView("FR"))
    return QStringLiteral("Vous avez été débité avec success de ") + Amount + u' ' + Currency +
           QStringLiteral(" par ") + Requester;
  return {};
}

bool InsufficientBalanceScreen(TBuiltinCall& Call, const QString& RequestLine) {
  const interp::TTerminalUserSession& s = SessionOf(Call.Compiler);
  // Decides three things below: which items are built, whether context items follow, and the first
  // request option, which is true for text terminals.
  const bool graphic = IsGraphicLayout(s);
  interp::TUssdMenu& menu = ScreenMenu(Call);
  const std::optional<TRechargeTexts> texts = RechargeTexts(s.LanguageID);
  if (graphic)
    GraphicItems(menu, texts);
  else
    TextItems(menu, RequestLine, texts);
  // Added after the items, so the way back follows the recharge option in the menu.
  UssdGoBack(menu, false);
  if (graphic) AddContextItems(Call, menu);
  return TerminalRequest(Call, menu, {!graphic, -1});
}

}  // namespace zr::builtins
