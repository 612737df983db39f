// Private data folder per test; restores the previous ZR_DATA_DIR afterwards.
#include "tests/support/TempDataDir.h"

namespace zr::test {

TempDataDir::TempDataDir() {
  hadPrevious_ = qEnvironmentVariableIsSet("ZR_DATA_DIR");
  previous_ = qgetenv("ZR_DATA_DIR");
  qputenv("ZR_DATA_DIR", dir_.path().toLocal8Bit());
}

TempDataDir::~TempDataDir() {
  if (hadPrevious_)
    qputenv("ZR_DATA_DIR", previous_);
  else
    qunsetenv("ZR_DATA_DIR");
}

}  // namespace zr::test
