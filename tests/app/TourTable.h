// The windows the tour opens: each reached through its opener as the user
// reaches it, with what its kind is allowed to do otherwise and why.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace zr::tour {

// One click on the way: the control named `Control` in the newest shown
// window of kind `Window` (a class name without its namespace).
struct TStep {
  QString Window;
  QString Control;
};

enum class TCheck {
  OnTop,
  Keyboard,
  NotBlocked,
  Fits,
  Stops,
  Rows,
  Drags,
  Closes,
  KeyboardBack,
  Leaves,
  Enter
};
const char* CheckName(TCheck check);

struct TTourRow {
  // The ctest entry that runs it: home, settings, social or market.
  QString Group;
  // The class of the window opened, without its namespace.
  QString Kind;
  std::vector<TStep> Path;
  // Larger than a laptop screen: also run at 1280x800, 1280x720 and 150 %.
  bool Large = false;
  // What the kind truly does otherwise, with the reason; empty when nothing.
  bool OpensWithoutKeyboard = false;
  // The close control pressed instead of Escape.
  QString CloseControl;
  // No background of its own to drag it by.
  bool NoBackground = false;
  // The window the tour starts from, reached by no path and never closed.
  bool Start = false;
  QString Reason;

  QString Name() const;
};

const std::vector<TTourRow>& TourRows();

// The button Enter presses in a kind's one-line fields: its main action, or
// empty for a form with none. Kinds not listed are not checked.
const std::map<QString, QString>& EnterButtons();

// The field one Enter is pressed in to count the requests it sends, the
// text typed into it first (a search sends nothing for an empty one) and the
// command of the request the Enter sends. That request goes once; what its
// answer sets off (a row's counters) may repeat, and the other windows' own
// loads and timers (the social page's ads) go on meanwhile.
struct TEnterSend {
  QString Field;
  QString Text;
  QString Command;
};
const std::map<QString, TEnterSend>& EnterSends();

// A check that fails for a known cause: the run reports it as known and does
// not fail on it.
struct TKnownFault {
  // A row's name, or "*" for every row.
  QString Row;
  TCheck Check;
  QString Branch;
  // Known only in the runs under this window manager; empty: in every run.
  QString Manager;
};
// Faults the tour found and reported that are not mended yet.
const std::vector<TKnownFault>& OpenFaults();
// The known or open fault of the row's check in the run named.
std::optional<TKnownFault> FindKnownFault(const QString& row, TCheck check, const QString& run);

}  // namespace zr::tour
