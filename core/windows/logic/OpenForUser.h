// Opening an address or a folder for the user with the desktop's program,
// and saying so when none could be started.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace zr::core::windows {

// Starts the desktop's program for an address; false when none started.
using TOpenUrl = std::function<bool(const QUrl&)>;

// `missing` names, as the user reads it, what was lacking when nothing opened
// ("no web browser"); `open` is the process's shell when empty. False, after
// an alert, when nothing opened.
bool OpenForUser(const QUrl& url, const QString& missing, const TOpenUrl& open = {});

// A web address: the alert names the browser.
bool OpenWebAddress(const QUrl& url, const TOpenUrl& open = {});

}  // namespace zr::core::windows
