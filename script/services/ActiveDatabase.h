// Switching the default database of the run's connection. The service object implements this;
// its hand-back to the pool restores the database its connection text names.
#pragma once

#include <QString>

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

class IActiveDatabase {
 public:
  virtual ~IActiveDatabase() = default;
  // Raises EDatabaseError with the server's message when the connection refuses the name.
  virtual void SetActiveDatabase(const QString& DatabaseName) = 0;
};

// The run's service object as a switcher; raises EZRException when it has none.
IActiveDatabase& ActiveDatabaseOf(interp::TRunState& Compiler);

}  // namespace zr::builtins
