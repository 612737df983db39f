// Keys in a date field: Tab and Shift+Tab leave it as they leave any field,
// Left and Right move between its parts (day, month, year).
#pragma once

class QObject;

namespace zr::core::windows {

// Watches every date and time field outside tables from now on; owned by
// `owner`. Enter in one is the one-line fields' Enter.
void WatchDateFields(QObject* owner);

}  // namespace zr::core::windows
