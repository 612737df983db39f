// The pcsc-lite reader from its module, loaded with the first reader made.
#include "platform/devices/PcscCardReaderModule.h"
#include "platform/process/ProgramModule.h"

namespace zr::devices {
namespace {

constexpr int kNoReader = 1;

// Without the module no reader answers.
class TMissingCardReader final : public ICardReader {
 public:
  int GetSerNum(ReaderSerialBuffer&) override { return kNoReader; }
  QByteArray GetCardSN() override { return {}; }
  int ControlBuzzer(int, int) override { return kNoReader; }
  int ControlLED(int, int) override { return kNoReader; }
};

}  // namespace

std::unique_ptr<ICardReader> MakePcscCardReader() {
  static const auto entry =
      process::ProgramModuleEntryOrLog<PcscEntry>(kPcscModule, kPcscEntry, "no card reader");
  if (!entry) return std::make_unique<TMissingCardReader>();
  return std::unique_ptr<ICardReader>(entry());
}

}  // namespace zr::devices
