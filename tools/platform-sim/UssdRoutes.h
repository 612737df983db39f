// The terminal's USSD proxy and side services, answered from the data
// file's "ussd" section: screens as text and/or graphic items, start codes,
// replies per screen, sessions by SessionID, a cookie, search pages, banners
// and the fan, share and rate answers.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>

#include "tools/platform-sim/PlatformSim.h"

namespace zr::sim {

inline constexpr auto kUssdProxyPath = "/ZR/USSD/PROXYFINAL";
inline constexpr auto kUssdSearchPath = "/ZR/USSD/SEARCH";
inline constexpr auto kUssdBannerPath = "/ZR/BUSINESS/ADS/BANNER";
inline constexpr auto kUssdFanPath = "/ZR/USSD/ACCESSPOINT/FAN";
inline constexpr auto kUssdSharePath = "/ZR/USSD/ACCESSPOINT/SHARE";
inline constexpr auto kUssdRatePath = "/ZR/USSD/ACCESSPOINT/RATE";

// {"ussd": {"cookie": "...", "starts": {"*801#": "shop"},
//   "screens": {"shop": {"text": "...", "items": [{"Text": "...", "Input": "..."}],
//                        "replies": {"1": "next", "00": "shop"}, "default": "other"}},
//   "search": {"pageSize": 2, "results": [{"LinkAddress": "801", ...}]},
// A screen holding "recharge": {"amount": "<screen>", "code": "<screen>",
// "refused": "<screen>"} recharges the caller's account by what was typed on
// those screens once, as the session reaches it; without "amount" the code
// typed is a recharge code, worth what the platform says. A refusal shows the
// "refused" screen with "{reason}" in its text replaced. A screen holding "accept":
// "<pattern>" and "refused": "<screen>" goes to that screen for an answer the
// pattern refuses. A screen with neither a listed reply nor a "default" for an
// answer keeps the session on it, except Back ("00"): the start code's screen.
// The platform decides what a start code opens: the access point on it, or
// an application's menu, which "starts" holds the screens of; "starts" also
// answers a code the platform holds nothing of. A refusal is the platform's
// sentence alone, never a status word.
//   "banners": ["8000|..."], "fan": "1,25", "share": "1,4", "rate": "1,9"}}
// None when the section is missing.
std::optional<QJsonObject> ParseUssdSection(const QByteArray& json);

// A screen's reply text: "OK|" and the plain text, or "OK|" and a graphic
// screen when it has items and either the client asks for graphic screens
// or it has no text.
QByteArray UssdScreenReply(const QJsonObject& screen, bool graphic);

// Registers the five routes over one section (the sessions are theirs).
void AddUssdRoutes(PlatformSim& sim, QJsonObject section);
// Registers the data file's section; false (with `error`) when unreadable.
bool RegisterUssd(PlatformSim& sim, const QString& path, QString* error = nullptr);

}  // namespace zr::sim
