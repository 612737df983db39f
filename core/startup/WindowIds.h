// The windows the start-up creates or looks up, by identifier instead of by
// class-name text; each maps to the class name the platform knows it by.
#pragma once

#include <QString>
#include <vector>

namespace zr::core::startup {

enum class TWindowId {
  Welcome,
  ClientMain1,
  Messsages,
  ClientMain,
  ZRIcon,
  Login,
  ScriptsList,
  ZRNotifications,
  UserConnectedPage,
  MultipurposeLayer,
  CommandsManager,
  IExpressionBuilder,
  UserInput,
  ZRNewHome,
  OUINON,
  CalendarRH,
  ZRMessage,
  PhoneUSSD,
};

// "TWelcome", "TClientMain1", ...
QString WindowClassName(TWindowId id);

// The fourteen windows of the program entry, in their order.
const std::vector<TWindowId>& StartupWindowOrder();
// The five windows the splash timer creates, in their order.
const std::vector<TWindowId>& SplashTimerWindowOrder();

}  // namespace zr::core::startup
