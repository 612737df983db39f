// The card service over the process's card reader.
#include "core/services/CardReaderService.h"

#include <QHash>

#include "core/windows/logic/DialogProvider.h"
#include "platform/devices/CardReader.h"

namespace zr::core::services {
namespace {

// Reads a card's serial from the attached reader, signals the outcome on its buzzer and LED, and
// turns the reader's numeric status into text. MifareGetCardSN first makes the reader answer with
// its own serial, then reads the card, and reports through the result record and, on request, a
// dialog. MifareDoSignal formats the buzzer's status as a hexadecimal code and looks it up in a
// table built on first use. That table is the only state kept here.
const QHash<QString, QString>& StatusTexts() {
  static const QHash<QString, QString> texts{
      {"00", ""},
      {"1", "Command false....."},
      {"2", "checksum error....."},
      {"3", "Not selected COM port....."},
      {"4", "time out reply....."},
      {"5", "check sequence error....."},
      {"7", "check sum error....."},
      {"10", "the parameter value out of range....."},
      {"80", "Command OK....."},
      {"81", "Command FAILURE...."},
      {"82", "Reader reply time out error...."},
      {"83", "No card detected on reader...."},
      {"84", "the data is error...."},
      {"85", "Reader received unknown command...."},
      {"87", "error...."},
      {"89", "The parameter of the command or the Format of the command Erro..."},
      {"8A", "Some Erro appear in the card InitVal process..."},
      {"8B", "Get The Wrong Snr during anticollison loop...."},
      {"8C", "The authentication failure...."},
      {"8F", "Reader received unknown command...."},
      {"90", "The Card do not support this command...."},
      {"91", "The Foarmat Of  The Command Erro...."},
      {"92", "Do not support Option mode...."},
      {"93", "The Block Do Not Exist...."},
      {"94", "The Object have been locked...."},
      {"95", "The lock Operation Do Not Success...."},
      {"96", "The Operation Do Not Success...."},
  };
  return texts;
}

void Fail(records::TAllResultType& result, const char* text, bool ShowMessages) {
  result.Errors = QString::fromLatin1(text);
  if (ShowMessages)
    windows::DialogProvider()->ShowMessage(result.Errors, QStringLiteral("Alert"), 0, 0, -1);
}

// Two uppercase hexadecimal digits at least, padded with zero: status 143 gives "8F" and 0 gives
// "00", whose text is empty.
QString StatusCode(int status) {
  return QStringLiteral("%1").arg(status, 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

records::TAllResultType MifareGetCardSN(bool ShowMessages) {
  records::TAllResultType result;
  const auto reader = devices::CardReader();
  devices::ReaderSerialBuffer buffer{};
  // Serves as a presence test only: a nonzero status means that no reader answered, and the
  // buffer's content is not used here.
  if (reader->GetSerNum(buffer) != 0) {
    Fail(result, kNoCardReaderText, ShowMessages);
    return result;
  }
  result.ResultBoolean1 = true;
  const QString serial = QString::fromLatin1(reader->GetCardSN());
  if (serial.isEmpty()) {
    // A failed read signals with 500 and 1, a good one below with 5 and 2, so the two differ at
    // the device even when no message is shown.
    MifareDoSignal(500, 1, true);
    Fail(result, kNoCardDataText, ShowMessages);
    return result;
  }
  result.ResultString = serial;
  MifareDoSignal(5, 2, true);
  result.ResultBoolean = true;
  return result;
}

QString MifareDoSignal(int Freq, int Duration, bool LedBlink) {
  const auto reader = devices::CardReader();
  const int status = reader->ControlBuzzer(Freq, Duration);
  if (LedBlink) reader->ControlLED(Freq, Duration);
  return MifareGetResultText(StatusCode(status));
}

QString GetCardReaderSN() {
  devices::ReaderSerialBuffer buffer{};
  if (devices::CardReader()->GetSerNum(buffer) != 0) return {};
  QString serial;
  // Entry 0 is skipped; entries 1 to 8 give two digits each, so 10 adds "0A".
  for (int i = 1; i <= 8; ++i)
    serial += QStringLiteral("%1").arg(buffer[i], 2, 16, QLatin1Char('0')).toUpper();
  return serial;
}

// Trimming and upper-casing let " 8f " find "8F". "00" and an unknown code both come back empty.
QString MifareGetResultText(const QString& S) {
  return StatusTexts().value(S.trimmed().toUpper());
}

}  // namespace zr::core::services
