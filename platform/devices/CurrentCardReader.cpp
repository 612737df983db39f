// The process-wide card reader.
#include <QMutex>

#include "platform/devices/CardReader.h"

namespace zr::devices {
namespace {

// Keeps the process's one card reader behind a mutex, creating the pcsc-lite reader on first
// access.
QMutex& readerMutex() {
  static QMutex mutex;
  return mutex;
}

std::shared_ptr<ICardReader>& readerSlot() {
  static std::shared_ptr<ICardReader> reader = MakePcscCardReader();
  return reader;
}

}  // namespace

std::shared_ptr<ICardReader> CardReader() {
  QMutexLocker lock(&readerMutex());
  return readerSlot();
}

void SetCardReader(std::shared_ptr<ICardReader> reader) {
  // The replacement is built before locking, so other threads do not wait for it.
  if (!reader) reader = MakePcscCardReader();
  QMutexLocker lock(&readerMutex());
  readerSlot() = std::move(reader);
}

}  // namespace zr::devices
