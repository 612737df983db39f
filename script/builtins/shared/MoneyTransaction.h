// Money moved on the database and the rows that record it commit or roll back together: a
// transaction of the run's connection, or a savepoint inside the one the script holds open.
#pragma once

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

class TMoneyTransaction final {
 public:
  // Begins at once; raises when neither a transaction nor a savepoint could begin.
  explicit TMoneyTransaction(interp::TRunState& Compiler);
  // Rolls back what was not committed; never raises.
  ~TMoneyTransaction();
  TMoneyTransaction(const TMoneyTransaction&) = delete;
  TMoneyTransaction& operator=(const TMoneyTransaction&) = delete;

  // Raises when the database refuses; the work is then rolled back.
  void Commit();
  void Rollback();

 private:
  void Savepoint(const char* Statement);

  interp::TRunState& compiler_;
  int id_ = -1;  // our own transaction; -1 inside the script's
  bool open_ = false;
};

}  // namespace zr::builtins
