// Plain records the client's windows, dialogs and session pass to each other.
// They stand apart from the interpreter's records of the same names.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <type_traits>

class QObject;

namespace zr::core::records {

// A text of fixed capacity stored inside the record (no heap), so a record
// holding it copies as a block. Longer texts are cut to the capacity.
template <int Capacity>
class ShortText {
 public:
  ShortText() = default;
  ShortText(const QString& text) { Assign(text); }  // NOLINT: used like a text
  ShortText& operator=(const QString& text) {
    Assign(text);
    return *this;
  }
  QString ToString() const {
    return QString(reinterpret_cast<const QChar*>(chars_.data()), length_);
  }
  operator QString() const { return ToString(); }  // NOLINT
  int size() const { return length_; }
  bool isEmpty() const { return length_ == 0; }
  static constexpr int capacity() { return Capacity; }

 private:
  void Assign(const QString& text) {
    qsizetype n = text.size() < Capacity ? text.size() : Capacity;
    // Never keep half of a surrogate pair.
    if (n == Capacity && n > 0 && text.at(n - 1).isHighSurrogate()) --n;
    for (qsizetype i = 0; i < n; ++i) chars_[i] = text.at(i).unicode();
    length_ = static_cast<std::uint16_t>(n);
  }

  std::uint16_t length_ = 0;
  std::array<char16_t, Capacity> chars_{};
};

// Result of dialogs, pickers and many session services.
struct TAllResultType {
  ShortText<100> Indexe;
  bool ResultBoolean = false;
  bool ResultBoolean1 = false;
  bool ResultBoolean2 = false;
  ShortText<255> ResultString;
  ShortText<255> ResultString1;
  ShortText<255> ResultString2;
  qint64 ResultInteger = 0;
  qint64 ResultInteger1 = 0;
  qint64 ResultInteger2 = 0;
  double ResultDouble = 0;
  double ResultDouble1 = 0;
  double ResultDouble2 = 0;
  double ResultSingle = 0;
  double ResultSingle1 = 0;
  ShortText<255> TypeResult;
  ShortText<255> Comment;
  ShortText<255> Errors;
};
static_assert(std::is_trivially_copyable_v<TAllResultType>);

// The client's result record with unbounded texts.
struct TAllResultTypeExtended {
  QString Indexe;
  bool ResultBoolean = false;
  bool ResultBoolean1 = false;
  bool ResultBoolean2 = false;
  bool ResultBoolean3 = false;
  QString ResultString;
  QString ResultString1;
  QString ResultString2;
  QString ResultString3;
  qint64 ResultInteger = 0;
  qint64 ResultInteger1 = 0;
  qint64 ResultInteger2 = 0;
  qint64 ResultInteger3 = 0;
  qint64 ResultInteger4 = 0;
  qint64 ResultInteger5 = 0;
  double ResultDouble = 0;
  double ResultDouble1 = 0;
  double ResultDouble2 = 0;
  double ResultDouble3 = 0;
  QString TypeResult;
  QString Comment;
  QString Errors;
};

// A terminal (USSD) session as the request object carries it.
struct TTerminalUserSession {
  QString SessionID;
  qint32 GUIType = 0;
  qint32 IsActiveSession = 0;
  qint32 IsSimulationSession = 0;
  qint32 MaxChar = 0;
  qint64 APNEng = 0;
  qint64 VirtualAccountID = 0;
  qint64 OwnerAccountID = 0;
  qint64 AppID = 0;
  qint64 CRMLineID = 0;
  QString OwnerPwd;
  QString LanguageID;
  QString SessionEntryCode;
  QString SessionDialedCode;
  QString serviceCode;
  qint64 AccountID = 0;
  qint64 UserID = 0;
  QString msIsdn;
  QString receiveCB;
  qint32 APIType = 0;
  QObject* HttpConnection = nullptr;  // not owned
  QString ServerAdress;
  qint64 APIConsumerAccountID = 0;
  qint64 APIConsumerAppID = 0;
  qint64 APIConsumerFunctionID = 0;
  qint64 ConnectionID = 0;
  QString UserConnectionSession;
};

// A location of the client. TIMEZONE is the offset from the server's time:
// "+" or "-" followed by hours and minutes.
struct TZRClientRegionsInfos {
  QString CountryCode;
  QString CountryName;
  QString REGION;
  QString CITY;
  double LATITUDE = 0;
  double LONGITUDE = 0;
  QString ZIPCODE;
  QString TIMEZONE;
  qint32 TIMEZONEID = 0;
  QString IDDCODE;
  QString AREACODE;
  QString IPNetAdress;
  bool InitLocal = false;
  bool InitZR = false;
};

// A purchase order from the market windows to the session's purchase operation.
struct TZRPurchaseInfos {
  qint64 BuyerAccountID = 0;
  qint64 OperatorID = 0;
  qint64 PubProdID = 0;
  qint32 Quantity = 0;
  QString FinancialCode;
  QString MarketDay;  // a date in the locale's short date format
  QString ConsumerID1;
  QString ConsumerID2;
  bool Silent = false;
  bool DeliverCode = false;
  qint64 DelivererAccountID = 0;
  QString DeliveryFullNames;
  QString DeliveryOperatorName;
  QString DeliveryTelephone;
  QString DeliveryAddress;
  QString DeliveryCountry;
  QString DeliveryCity;
  QString DeliveryInformation;
  double DeliveryCost = 0;
  qint32 Weigth = 0;
  qint32 WeigthCategory = 0;
  bool ElectronicDelivery = false;
  bool PhysicalDelivery = false;
};

// A user's card and fingerprint templates, in and out of the enrolment
// window; `Scanned` tells whether the user confirmed it.
struct TBioIDs {
  bool Scanned = false;
  QString MifareCard;
  std::array<QString, 5> FingerPrint;   // FingerPrint1 … FingerPrint5
  std::array<QString, 5> FingerPrints;  // the confirmed templates
};

struct TZRPoint {
  float X = 0;
  float Y = 0;
};

// A control's position relative to its form or to the screen.
struct TZRPosition {
  TZRPoint Position;
  bool RootForm = false;  // the computation reached the form
};

}  // namespace zr::core::records
