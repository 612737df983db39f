// The Mifare card service: the card's serial number with a buzzer and LED
// signal, the reader's serial and the reader's status texts.
#pragma once

#include <QString>

#include "core/records/ClientRecords.h"

namespace zr::core::services {

inline constexpr auto kNoCardReaderText = "Card reader not connected...";
inline constexpr auto kNoCardDataText = "No data received...";

// ResultBoolean: a card was read (its serial in ResultString);
// ResultBoolean1: a reader answered; Errors: why not. With ShowMessages a
// failure is shown under "Alert".
records::TAllResultType MifareGetCardSN(bool ShowMessages);
// Buzzer, then the LED when LedBlink; the buzzer's status text.
QString MifareDoSignal(int Freq, int Duration, bool LedBlink);
// The reader's serial as hexadecimal pairs; empty when no reader answers.
QString GetCardReaderSN();
// The text of a reader status code ("83", "8F"…); empty for any other.
QString MifareGetResultText(const QString& S);

}  // namespace zr::core::services
