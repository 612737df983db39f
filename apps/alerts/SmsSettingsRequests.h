// The account's alerts and event scripts: where each setting sits in the
// load reply and in the save request, the settings as values, and the two
// requests' slots.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "apps/common/OperationReply.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::apps::alerts {

inline constexpr auto kGetSmsSettings = "ACCOUNT_GET_SMS_SETTINGS";
inline constexpr auto kSaveSmsSettings = "ACCOUNT_SAVE_SMS_SETTINGS";
inline constexpr int kLoadSlotCount = 12;
inline constexpr int kSaveSlotCount = 75;
// Reply slots 0 to 59 are read; a shorter reply is no load.
inline constexpr int kReplySlotCount = 60;

enum class TSmsKind { Text, Switch, Script };

// One control's value: its reply slot and its request slot (-1 not sent).
struct TSmsField {
  QString Control;
  TSmsKind Kind;
  int Reply;
  int Request;
};

// A general setting with its caption in the window.
struct TSmsGeneral {
  TSmsField Field;
  QString Caption;
};

// One event hook: a script and its enable switch.
struct TSmsHook {
  QString Memo, Switch, Picture, Caption;
  int ReplySwitch, ReplyScript, RequestSwitch, RequestScript;
};

std::span<const TSmsGeneral> SmsGenerals();
std::span<const TSmsHook> SmsHooks();
// Every field of both tables, general ones first.
const std::vector<TSmsField>& SmsFields();

// The settings by control name: texts and scripts, switches.
struct TSmsValues {
  QHash<QString, QString> Texts;
  QHash<QString, bool> Switches;
};

QStringList SmsLoadSlots(qint64 AccountID);
// Only an "OK" reply that holds every slot read; switches on for exactly "1".
std::optional<TSmsValues> ReadSmsSettings(const core::RequestResult& result);
QStringList SmsSaveSlots(qint64 AccountID, const TSmsValues& values);
// The save drops backquotes: true when a sent text holds one.
bool HoldsBackquote(const TSmsValues& values);

// Failures are logged and read as no settings (or an unanswered reply).
std::optional<TSmsValues> LoadSmsSettings(core::TServerObject& server, qint64 AccountID);
TOperationReply SaveSmsSettings(core::TServerObject& server, qint64 AccountID,
                                const TSmsValues& values);

}  // namespace zr::apps::alerts
