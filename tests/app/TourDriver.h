// The tour itself: signed in, it opens every window of its group through its
// opener, checks it on the X server and closes it; a table of the results.
#pragma once

#include <QString>

namespace zr::tour {

struct TTourOptions {
  // home, settings, social, market; "large" takes the large windows of all;
  // a row's name (kind@opener control) takes that row alone.
  QString Group;
  // Names the run in the results and the screenshots (e.g. home.openbox).
  QString Run;
  QString ShotsFolder;
  // A row whose window's controls are each pressed and what they open told,
  // instead of the checks; "home" explores the home window.
  QString Explore;
  // The platform's request log: every request the tour made must have been
  // answered by a rule, for the account or item it names.
  QString SimLog;
};

// Runs on a thread of its own while the program runs; answers the number of
// failed checks that are not known faults.
int RunTour(const TTourOptions& options);

}  // namespace zr::tour
