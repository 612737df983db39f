// Driver messages and the class tags of the statement built-ins.
#include "script/services/FdoErrors.h"

#include <exception>

namespace zr::builtins {

QString SqlErrorText(const QSqlError& Error) {
  // Empty when the engine gave no message of its own, for instance when the failure arose in the
  // driver.
  const QString engine = Error.databaseText();
  return engine.isEmpty() ? Error.text() : engine;
}

TTaggedException CurrentTaggedException() {
  try {
    // Rethrows the exception in flight so that the handlers below can sort it by type; with none
    // in flight, this ends the program through std::terminate.
    throw;
  } catch (const EFdoError& error) {
    return {QStringLiteral("0, [EFDException] "), error.Message()};
  } catch (const interp::EDatabaseError& error) {
    return {QStringLiteral("0, [EDatabaseError] "), error.Message()};
  } catch (const interp::EZRException& error) {
    return {QStringLiteral("0, [Exception] "), error.Message()};
  } catch (const std::exception& error) {
    return {QStringLiteral("0, [Exception] "), QString::fromUtf8(error.what())};
  } catch (...) {
    return {QStringLiteral("0, [Exception] "), QString()};
  }
}

}  // namespace zr::builtins
