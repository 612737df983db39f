// The class names are those the windows carry on the platform's side.
#include "core/startup/WindowIds.h"

namespace zr::core::startup {

// Each name begins with "T", which TStandInWindow strips for its object name: "TWelcome" gives
// "Welcome". The switch has no default, so a compiler can warn when a new identifier lacks its
// name.
QString WindowClassName(TWindowId id) {
  switch (id) {
    case TWindowId::Welcome:
      return QStringLiteral("TWelcome");
    case TWindowId::ClientMain1:
      return QStringLiteral("TClientMain1");
    case TWindowId::Messsages:
      return QStringLiteral("TMesssages");
    case TWindowId::ClientMain:
      return QStringLiteral("TClientMain");
    case TWindowId::ZRIcon:
      return QStringLiteral("TZRIcon");
    case TWindowId::Login:
      return QStringLiteral("TLogin");
    case TWindowId::ScriptsList:
      return QStringLiteral("TScriptsList");
    case TWindowId::ZRNotifications:
      return QStringLiteral("TZRNotifications");
    case TWindowId::UserConnectedPage:
      return QStringLiteral("TUserConnectedPage");
    case TWindowId::MultipurposeLayer:
      return QStringLiteral("TMultipurposeLayer");
    case TWindowId::CommandsManager:
      return QStringLiteral("TCommandsManager");
    case TWindowId::IExpressionBuilder:
      return QStringLiteral("TIExpressionBuilder");
    case TWindowId::UserInput:
      return QStringLiteral("TUserInput");
    case TWindowId::ZRNewHome:
      return QStringLiteral("TZRNewHome");
    case TWindowId::OUINON:
      return QStringLiteral("TOUINON");
    case TWindowId::CalendarRH:
      return QStringLiteral("TCalendarRH");
    case TWindowId::ZRMessage:
      return QStringLiteral("TZRMessage");
    // In neither order below, so RegisterStartupStandIns gives it no factory and creating it
    // throws unless one is registered separately.
    case TWindowId::PhoneUSSD:
      return QStringLiteral("TPhoneUSSD");
  }
  // Reached only by a value outside the enumeration; the result is a null string.
  return {};
}

// Positions carry meaning for TStartup: the level rises after the 4th, 7th, 10th and 14th window,
// so a failure in Login, the 6th, reports level 1. The first two never count as active, and
// ClientMain1 must precede Login, whose creation triggers its poll.
const std::vector<TWindowId>& StartupWindowOrder() {
  using enum TWindowId;
  static const std::vector<TWindowId> order = {
      Welcome,         ClientMain1,        Messsages,       ClientMain,        ZRIcon,
      Login,           ScriptsList,        ZRNotifications, UserConnectedPage, MultipurposeLayer,
      CommandsManager, IExpressionBuilder, UserInput,       ZRNewHome};
  return order;
}

// ZRNewHome and UserConnectedPage are in both orders; their second creation replaces the window
// that lookups return. RunSplashSteps spells out its own Create calls, so a change of order
// belongs there too.
const std::vector<TWindowId>& SplashTimerWindowOrder() {
  using enum TWindowId;
  static const std::vector<TWindowId> order = {ZRNewHome, OUINON, UserConnectedPage, CalendarRH,
                                               ZRMessage};
  return order;
}

}  // namespace zr::core::startup
