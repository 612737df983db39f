// The reference-list loader: one pool task that loads one list into the
// session (or into the caller's lists) and posts a completion notice.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/records/Guarded.h"

namespace zr::core {
class TLogin;
}

namespace zr::core::signin {

// A caller's list that a loader fills from its thread.
using TSharedList = std::shared_ptr<TGuarded<QStringList>>;

struct TListsLoad {
  int FunctionID = 0;
  TSharedList ListValues1;  // functions 1 and 2
  TSharedList ListValues2;  // function 1, optional
  QPointer<QObject> PostForm;
  int PostVar1 = 0;
  int PostVar2 = 0;
  QString Initials1;
  QString Initials2;
  int GPVar = 0;  // slot 0 of function 1; 1: "*" on top for functions 6 to 8
};

// The completion notice the loader posted.
struct TListsLoadNotice {
  int VarInt1 = 0;
  int VarInt2 = 0;
};

class TZRThreadedListsExecute final {
 public:
  // Starts the load in a pool task; the caller keeps nothing.
  static void Create(TListsLoad load);
  // The load on the calling thread: what the task runs. Posts the notice to
  // PostForm and returns it.
  static TListsLoadNotice Execute(TLogin& session, const TListsLoad& load);
};

}  // namespace zr::core::signin
