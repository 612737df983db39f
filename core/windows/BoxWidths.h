// Drop-down lists as wide as their entries, also those that fill after
// their window shows (the operators a basket loads): Qt's default takes the
// width once, at the first show, when such a list is still empty.
#pragma once

class QCoreApplication;
class QObject;

namespace zr::core::windows {

// From now on a drop-down list re-sizes to its entries whenever they change,
// unless its form chose another rule (a width of so many characters).
// Answers the watcher, owned by the application.
QObject* FitBoxesToTheirEntries(QCoreApplication& app);

}  // namespace zr::core::windows
