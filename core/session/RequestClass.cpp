// Classification by the words of the command name ("ACCOUNT_TRANSFERS_LIST").
#include "core/session/RequestClass.h"

#include <QSet>
#include <QStringList>

namespace zr::core {
namespace {

// Words that mark a command as changing state; they win over read words.
const QSet<QString>& changeWords() {
  static const QSet<QString> words = {
      "ADD",         "UPDATE",    "SET",     "SAVE",    "DELETE",   "DEL",        "REMOVE",
      "PUBLISH",     "UNPUBLISH", "POST",    "SEND",    "PURCHASE", "BUY",        "SELL",
      "PAY",         "WITHDRAW",  "CREATE",  "NEW",     "CANCEL",   "ACCEPT",     "REJECT",
      "CONFIRM",     "VALIDATE",  "ENABLE",  "DISABLE", "ACTIVATE", "DEACTIVATE", "CHANGE",
      "EDIT",        "INSERT",    "UPLOAD",  "LOGIN",   "LOGOUT",   "REGISTER",   "SUBSCRIBE",
      "UNSUBSCRIBE", "BLOCK",     "UNBLOCK", "INVITE",  "JOIN",     "LEAVE",      "RESET",
      "MOVE",        "MARK",      "SPONSOR", "ASSIGN",  "UNLINK",   "RECHARGE",   "TRANSFER"};
  return words;
}

const QSet<QString>& readWords() {
  static const QSet<QString> words = {"LIST",     "LISTS",  "GET",     "INFO",       "INFOS",
                                      "SEARCH",   "FIND",   "BALANCE", "BALANCES",   "LOOKUP",
                                      "DETAILS",  "DETAIL", "STATS",   "STATISTICS", "COUNT",
                                      "COUNTERS", "LOAD",   "VIEW",    "SHOW",       "CHECK"};
  return words;
}

const QSet<QString>& secretWords() {
  static const QSet<QString> words = {"LOGIN",      "PASSWORD",  "PWD",           "PIN",
                                      "CODE",       "FINANCIAL", "PURCHASE",      "TRANSFER",
                                      "TRANSFERS",  "PAY",       "PAYMENT",       "WITHDRAW",
                                      "WITHDRAWAL", "AUTH",      "AUTHENTICATION"};
  return words;
}

// Commands whose slots hold a secret that no word of their name tells: the
// paid activations carry the financial code (the service's in slot 10, the
// application's in slot 5), the recharge by code its code in slot 4.
const QSet<QString>& secretCommands() {
  static const QSet<QString> commands = {"ACCOUNT_ZR_SERVICES_ACTIVATE_REQUEST",
                                         "ACCOUNT_APP_ACTIVATION_DO",
                                         "ACCOUNT_RECHARGE_ZR"};
  return commands;
}

QStringList wordsOf(const QString& command) {
  return command.toUpper().split('_', Qt::SkipEmptyParts);
}

}  // namespace

bool IsReplayableCommand(const QString& command) {
  bool reads = false;
  for (const QString& w : wordsOf(command)) {
    if (changeWords().contains(w)) return false;
    reads = reads || readWords().contains(w);
  }
  return reads;
}

bool CarriesSecret(const QString& command) {
  if (secretCommands().contains(command.toUpper())) return true;
  for (const QString& w : wordsOf(command))
    if (secretWords().contains(w)) return true;
  return false;
}

}  // namespace zr::core
