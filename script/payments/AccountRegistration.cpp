// Registration from a data array: the checks and the account with its root user run under one
// database lock and in one transaction, so neither a twin nor an account without its user stays.
#include "script/payments/AccountRegistration.h"

#include <utility>

#include "script/interpreter/Errors.h"
#include "script/payments/RegistrationFields.h"
#include "script/payments/RegistrationRows.h"
#include "script/payments/gateways/GatewayTexts.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::payments {
namespace {

// Registers an account and its root user from a list of strings read by position. Run drives the
// steps: Steps takes a named database lock, Refusal runs the checks, Create writes both rows, and
// Pages adds the records that depend on them. A refusal comes back as "NO" with its reason, while
// an exception is logged and leads to Undo. End comes last on each path, so the lock still covers
// the undo. The members carry the new ids, the stored password and the transaction tag between the
// steps, and Undo decides from them what to take back.
const QString kLogType = QStringLiteral("Server ipw");
const QString kLockName = QStringLiteral("zr_account_registration");
// How long GET_LOCK waits for a running registration before this one fails.
constexpr int kLockSeconds = 30;
constexpr int kPositions = 19;

// Zero-based indexes into the data array. The highest is 18, hence the 19 lines asked for; 7 and 9
// are not read here.
enum TPosition {
  kHolderName = 0,
  kCountryName = 1,
  kCountryCode = 2,
  kRegion = 3,
  kCity = 4,
  kCurrency = 5,
  kBirthDate = 6,
  kEmail = 8,
  kKind = 10,
  kSector = 11,
  kSectorID = 12,
  kLogin = 13,
  kPassword = 14,
  kPhone = 15,
  kTimeZone = 16,
  kGender = 17,
  kDialCode = 18
};

// Decimal text, because bound values and row columns are passed as strings.
QString N(qint64 value) {
  return QString::number(value);
}

// The column as an identifier; a missing row or a text that is no integer raises.
qint64 Identifier(TPaymentQuery& Query, const char* Column, const QString& What) {
  // Stays false for an empty result, so a missing row raises like a text such as "12a", while a
  // stored 0 is a valid value.
  bool ok = false;
  const qint64 value =
      Query.Empty() ? 0 : Query.Rows().FieldByName(QString::fromLatin1(Column)).toLongLong(&ok);
  if (!ok) throw interp::EZRException(What + QStringLiteral(" is no integer"));
  return value;
}

}  // namespace

TAccountRegistration::TAccountRegistration(runtime::TServerObjectLight& Object) : object_(Object) {}

TAccountRegistration::~TAccountRegistration() = default;

TAllResultTypeExtended TAccountRegistration::Run(QStringList& DataArray, qint64 PageAccountOwnerID,
                                                 int AccountType) {
  // Points at the caller's list, which must outlive the run.
  data_ = &DataArray;
  owner_ = PageAccountOwnerID;
  accountType_ = AccountType;
  // newAccount_ and newUser_ are not reset here. They are 0 only in a new object and Undo relies
  // on them, so use one object for one registration.
  result_ = TAllResultTypeExtended{};
  try {
    Steps();
  } catch (const std::exception& e) {
    // Undo keeps its own failures to itself, so the message below reports the first error.
    Undo();
    object_.WriteStationMessage(QStringLiteral("ACCOUNT_REGISTRATION: ") + ErrorText(e), kLogType,
                                QString());
  }
  End();
  return result_;
}

void TAccountRegistration::Steps() {
  // Checked before any index is used. Extra lines are accepted and ignored.
  if (data_->size() < kPositions)
    throw interp::EZRException(QStringLiteral("The registration data has %1 lines, not %2")
                                   .arg(data_->size())
                                   .arg(kPositions));
  QStringList& d = *data_;
  // Written back before the checks, so the duplicate search and both rows use the same form of the
  // number. The caller's list stays changed even if the registration is refused.
  d[kPhone] = CleanedPhoneNumber(d.at(kPhone));
  query_ = std::make_unique<TPaymentQuery>(object_);
  // Two registrations at once would both pass the checks: they take turns.
  query_->Open({QStringLiteral("SELECT GET_LOCK(:Name, :Seconds) AS Locked")},
               {{"Name", kLockName}, {"Seconds", N(kLockSeconds)}});
  // GET_LOCK gives 1 when the lock is held and 0 when the wait ran out. End releases it only if
  // this is true.
  locked_ = query_->Rows().FieldByNameInt64(QStringLiteral("Locked")) == 1;
  if (!locked_) throw interp::EZRException(QStringLiteral("Another registration is running"));
  const QString refusal = Refusal();
  if (!refusal.isEmpty()) {
    result_.ResultString = QStringLiteral("NO");
    result_.ResultString1 = refusal;
    return;
  }
  Create();
  // Runs after Create has set the "OK" result, so an exception from here on does not turn it into
  // a failure.
  Pages(newAccount_, newUser_, password_);
}

// Returns the text of the first check that fails, or an empty string when all pass. The checks
// share query_, so each result must be read before the next Open.
QString TAccountRegistration::Refusal() {
  const QStringList& d = *data_;
  if (d.at(kKind) == u"0") {
    runtime::TServerObjectProtocol& protocol = object_.ProtocolObject;
    const std::optional<bool> old =
        OldEnoughToRegister(d.at(kBirthDate), protocol.Clock().date(), protocol.Formats());
    // An unreadable date is an error and not a refusal: the caller gets the empty result, without
    // "NO".
    if (!old)
      throw interp::EZRException(QStringLiteral("'") + d.at(kBirthDate) +
                                 QStringLiteral("' is not a valid date"));
    if (!*old) return QStringLiteral("User must be aged at least 12 years.");
  }
  query_->Open(
      {QStringLiteral("SELECT NEng FROM ZRCities "),
       QStringLiteral("WHERE CountryCode=:Code AND CityName=:City"), QStringLiteral("LIMIT 1")},
      {{"Code", d.at(kCountryCode)}, {"City", d.at(kCity)}});
  if (query_->Empty())
    return QStringLiteral("City [") + d.at(kCity) +
           QStringLiteral("] do not belongs to country [") + d.at(kCountryName) +
           QStringLiteral("]...");
  query_->Open({QStringLiteral("SELECT NEng FROM ZRAccounts"),
                QStringLiteral("WHERE HolderName=:Name"), QStringLiteral("LIMIT 1")},
               {{"Name", d.at(kHolderName)}});
  if (!query_->Empty()) return QStringLiteral("Account already exist...");
  // Only type 0 needs a phone number that no root user has yet. With type 1 the same number passes
  // and the login check still follows.
  if (accountType_ == 0) {
    query_->Open({QStringLiteral("SELECT NEng FROM ZRAccountsUsers "),
                  QStringLiteral("WHERE RootUser=\"1\" AND ZRAccountsUsers.SMSAlertNumber=:Phone")},
                 {{"Phone", d.at(kPhone)}});
    if (!query_->Empty()) return QStringLiteral("User Phone Number already taken...");
  }
  query_->Open({QStringLiteral("SELECT NEng FROM ZRAccountsUsers "),
                QStringLiteral("WHERE ZRAccountsUsers.UserLogin=:Login")},
               {{"Login", d.at(kLogin)}});
  if (!query_->Empty()) return QStringLiteral("User login already taken...");
  return QString();
}

void TAccountRegistration::Create() {
  // Inside a caller's transaction ownTransaction_ stays -1, and commit or rollback is left to the
  // caller.
  if (!object_.InTransaction()) ownTransaction_ = object_.DataBaseBeginTransZR();
  // The account goes first because the user's row carries its id.
  newAccount_ = PostAccount();
  if (AfterAccount) AfterAccount();
  // Kept in password_ because WriteLink later stores this same form, not the text of position 14.
  password_ = StoredPassword(*query_, data_->at(kPassword));
  newUser_ = PostUser(newAccount_, password_);
  // The tag is set to -1 before the commit runs, so Undo does not roll back a transaction that has
  // already been handed over for commit.
  if (ownTransaction_ != -1 &&
      object_.DataBaseCommitTranZR(std::exchange(ownTransaction_, -1)) == -1)
    throw interp::EZRException(QStringLiteral("The new account's commit was refused"));
  result_.ResultBoolean = true;
  result_.ResultString = QStringLiteral("OK");
  result_.ResultString1 =
      data_->at(kHolderName) + QStringLiteral(", You are welcome to the zandorel...");
}

qint64 TAccountRegistration::PostAccount() {
  const QStringList& d = *data_;
  // PostUser starts its row on the same table object, so this row has to be posted before that.
  const TRegistrationRow set = BeginRow(object_, object_.iTableSMDR, QStringLiteral("zraccounts"));
  set("HolderName", d.at(kHolderName));
  set("CountryName", d.at(kCountryName));
  set("CountryCode", d.at(kCountryCode));
  set("Region", d.at(kRegion));
  set("City", d.at(kCity));
  set("DefaultCurrency", d.at(kCurrency));
  set("DateOfBirth", d.at(kBirthDate));
  set("IDDateOfBirth", N(object_.ProtocolObject.GetIDDate(d.at(kBirthDate))));
  set("EmailAddress", d.at(kEmail));
  set("Telephone1", d.at(kPhone));
  set("AccountType", N(accountType_));
  set("CountryPhoneCode", d.at(kDialCode));
  // Kind "0" leaves the two sector and two time zone columns unset. An empty kind is not "0" and
  // gets them.
  if (d.at(kKind) != u"0") {
    set("BusinessSector", d.at(kSector));
    set("BusinessSectorID", d.at(kSectorID));
    const TTimeZoneColumns zone =
        TimeZoneColumns(d.at(kTimeZone), object_.ProtocolObject.Formats());
    set("TimeZone", zone.TimeZone);
    set("TimeZoneID", zone.TimeZoneID);
  }
  SetFlags(set, false);
  SetStamps(object_, set);
  return PostNew(*query_, set);
}

qint64 TAccountRegistration::PostUser(qint64 AccountID, const QString& Password) {
  const QStringList& d = *data_;
  const TRegistrationRow set =
      BeginRow(object_, object_.iTableSMDR, QStringLiteral("zraccountsusers"));
  set("AccessAccountID", N(AccountID));
  set("AccountHolderName", d.at(kHolderName));
  set("UserGender", d.at(kGender));
  set("SotfMediaName", QStringLiteral("Terminal"));
  set("UserLogin", d.at(kLogin));
  set("UserPassWord", Password);
  set("CountryPhoneCode", d.at(kDialCode));
  // Unlike the account's row, this one leaves out the birth date when the kind is empty.
  if (!d.at(kKind).isEmpty()) set("DateOfBirth", d.at(kBirthDate));
  set("Email", d.at(kEmail));
  set("SMSAlertNumber", d.at(kPhone));
  SetFlags(set, true);
  SetAccessExpiration(object_, set);
  SetStamps(object_, set);
  return PostNew(*query_, set);
}

// After the account and its user exist: a failure here is logged and the success stays.
void TAccountRegistration::Pages(qint64 AccountID, qint64 UserID, const QString& Password) {
  query_->Open({QStringLiteral("SELECT ZRID FROM zrcountries"),
                QStringLiteral("WHERE CountryCode=:Code LIMIT 1")},
               {{"Code", data_->at(kCountryCode)}});
  // Raises when the country has no row, which also skips the platform and owner steps below. An id
  // of 0 skips the fan row alone.
  const qint64 countryPage = Identifier(*query_, "ZRID", QStringLiteral("The country's ZRID"));
  if (countryPage > 0) WriteFan(AccountID, UserID, countryPage);
  query_->Open({QStringLiteral("SELECT ValueInteger FROM zrparameters"),
                QStringLiteral("WHERE ParamName=\"ZRPageAccountID\" LIMIT 1")});
  const qint64 platformPage =
      Identifier(*query_, "ValueInteger", QStringLiteral("The ZRPageAccountID parameter"));
  if (platformPage > 0) WriteSubscription(object_, object_.iTable, UserID, AccountID, platformPage);
  // Needs both: type 1 with owner 500 writes a link, type 0 with the same owner does not.
  if (accountType_ > 0 && owner_ > 0) WriteLink(AccountID, UserID, Password);
}

// Ties the new user and account to the country's page, which goes into ItemAccountID.
void TAccountRegistration::WriteFan(qint64 AccountID, qint64 UserID, qint64 CountryPage) {
  const TRegistrationRow set = BeginRow(object_, object_.iTable, QStringLiteral("zrfans"));
  set("ProdID", QStringLiteral("0"));
  set("ImageID", QStringLiteral("0"));
  set("PubID", QStringLiteral("0"));
  set("UserID", N(UserID));
  set("UserLogin", data_->at(kLogin));
  set("UserAccountID", N(AccountID));
  set("ItemAccountID", N(CountryPage));
  set("ImageType", QStringLiteral("5"));
  set("ActivityID", QStringLiteral("0"));
  SetStamps(object_, set);
  PostRow(set);
}

void TAccountRegistration::WriteLink(qint64 AccountID, qint64 UserID, const QString& Password) {
  query_->Open({QStringLiteral("SELECT NEng, UserPassWord FROM ZRAccountsUsers"),
                QStringLiteral("WHERE RootUser=\"1\" AND AccessAccountID=:Owner"),
                QStringLiteral("LIMIT 1")},
               {{"Owner", N(owner_)}});
  // Raises if the owner has no root user, so the password below is read from a row that exists.
  const qint64 ownerUser = Identifier(*query_, "NEng", QStringLiteral("The owner's root user"));
  const QString ownerPassword = query_->Rows().FieldByName(QStringLiteral("UserPassWord"));
  // Holds both sides: the owner's account, root user and stored password, then the same for the
  // new account in the Sub columns.
  const TRegistrationRow set = BeginRow(object_, object_.iTable, QStringLiteral("zraccountslinks"));
  set("AccountID", N(owner_));
  set("UserID", N(ownerUser));
  set("UserPassword", ownerPassword);
  set("SubAccountID", N(AccountID));
  set("SubUserID", N(UserID));
  set("SubPassword", Password);
  set("SubLogin", data_->at(kLogin));
  SetStamps(object_, set);
  PostRow(set);
}

// A failure before the user exists takes the account back with it.
void TAccountRegistration::Undo() {
  try {
    if (ownTransaction_ != -1) {
      // The tag is compared so that only the transaction begun by this run is rolled back, not
      // another one that is open by now.
      if (object_.InTransaction() && object_.TransactionTag() == ownTransaction_)
        object_.DataBaseRollbackTranZR(ownTransaction_);
    } else if (newAccount_ > 0 && newUser_ == 0 && query_) {
      // Inside a caller's transaction: only the rows of this call go.
      query_->Exec({QStringLiteral("DELETE FROM zraccounts WHERE NEng=:Account")},
                   {{"Account", N(newAccount_)}});
    }
  } catch (...) {
    // The failure that brought us here is the one reported.
  }
  // Cleared even if the rollback raised, so the tag is not used a second time.
  ownTransaction_ = -1;
}

void TAccountRegistration::End() {
  try {
    if (locked_ && query_)
      query_->Open({QStringLiteral("SELECT RELEASE_LOCK(:Name) AS Released")},
                   {{"Name", kLockName}});
  } catch (...) {
    // The lock goes with the connection anyway.
  }
  // Reset even when the release failed; the query goes last because the release needs it.
  locked_ = false;
  query_.reset();
}

}  // namespace zr::payments
