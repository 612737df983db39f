// Classifies the exception in flight by rethrowing it once.
#include "script/builtins/frame/CaughtException.h"

#include <exception>

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {

TCaughtException CurrentException() {
  try {
    throw;
  } catch (const interp::EDatabaseError& error) {
    return {true, error.Message()};
  } catch (const interp::EZRException& error) {
    return {false, error.Message()};
  } catch (const std::exception& error) {
    return {false, QString::fromUtf8(error.what())};
  } catch (...) {
    return {};
  }
}

}  // namespace zr::builtins
