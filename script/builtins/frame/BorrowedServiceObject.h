// A service object borrowed from the runtime layer's pool for one connection text, handed back
// whatever way the borrower leaves.
#pragma once

#include <QString>

namespace zr::interp {
class IRuntimeLayer;
class IServiceObject;
class TRunState;
}  // namespace zr::interp

namespace zr::builtins {

class TBorrowedService final {
 public:
  // Raises EZRException when the run has no runtime layer. The object's interpreter-side
  // lists and queries are made before use.
  TBorrowedService(interp::TRunState& Compiler, const QString& ConnectionText);
  ~TBorrowedService();
  TBorrowedService(const TBorrowedService&) = delete;
  TBorrowedService& operator=(const TBorrowedService&) = delete;

  interp::IServiceObject& Object() const { return *object_; }

 private:
  interp::IRuntimeLayer* layer_ = nullptr;
  interp::IServiceObject* object_ = nullptr;
};

}  // namespace zr::builtins
