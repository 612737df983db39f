// One row per command, sorted by name; a new command adds its row here.
#include "core/request/CommandTable.h"

#include <QMutex>
#include <QSet>
#include <algorithm>
#include <cstring>

#include "platform/log/Log.h"

namespace zr::core {
namespace {

// Marks a command that RestoreMayAnswer can accept, provided both secret flags are plain as well.
// ACCOUNT_BALANCE, with kReads, kPlain, kPlain, passes both questions at the end of the file.
// Choosing this value for a command that alters something would let a restored answer stand in for
// the change.
constexpr auto kReads = CommandEffect::Reads;
// Rules a command out for RestoreMayAnswer whatever its secret flags say. CacheMayKeep does not
// look at the effect, so ACCOUNT_ADS_SAVE, with both flags plain, gets yes from CacheMayKeep and
// no from RestoreMayAnswer.
constexpr auto kChanges = CommandEffect::Changes;
// Stands in either of the last two columns, and one such mark is enough to make both questions
// answer no. ZR_CHECK_CODE_ACCESS carries it for the request, ACCOUNT_LINKS_LIST for the reply and
// USER_LOGIN for both. The two columns have the same type, so the compiler cannot notice when they
// are swapped; keep to the order given above the table.
constexpr bool kSecret = true;
// Both columns must hold this value before a command can be kept or restored. It is a statement
// about the content of the request or reply, so a new row needs each side considered separately.
constexpr bool kPlain = false;

// name, effect, secret in request, secret in reply
// clang-format off
constexpr TCommandRow kCommands[] = {
    {"ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_ACCESS_POINTS_FOLDERS_SAVE", kChanges, kPlain, kPlain},
    {"ACCOUNT_ADD_FINANCIALS_OPERATORS", kChanges, kPlain, kPlain},
    {"ACCOUNT_ADS_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_ADS_LOAD", kReads, kPlain, kPlain},
    {"ACCOUNT_ADS_SAVE", kChanges, kPlain, kPlain},
    {"ACCOUNT_APFOLDERS_DELETE", kChanges, kPlain, kPlain},
    {"ACCOUNT_APFOLDER_LOAD", kReads, kPlain, kPlain},
    {"ACCOUNT_APP_ACTIVATION_DETAILS_LOAD", kReads, kPlain, kPlain},
    {"ACCOUNT_APP_ACTIVATION_DO", kChanges, kSecret, kPlain},
    {"ACCOUNT_APP_ACTIVATION_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_APP_VERSION_DETAILS_LOAD", kReads, kPlain, kPlain},
    {"ACCOUNT_APP_VERSION_SAVE", kChanges, kPlain, kPlain},
    {"ACCOUNT_BALANCE", kReads, kPlain, kPlain},
    {"ACCOUNT_BASIC_INFOS", kReads, kPlain, kPlain},
    {"ACCOUNT_BASIC_INFOS_ADDITIONNAL", kReads, kPlain, kPlain},
    {"ACCOUNT_BILLS_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_BILLS_PAYMENTS_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_BILLS_REFERENCE", kReads, kPlain, kPlain},
    {"ACCOUNT_BILLS_SETTLED_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_BILL_INFOS", kReads, kPlain, kPlain},
    {"ACCOUNT_CURRENCIES_EXCHANGES_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_DELETE_BILL", kChanges, kPlain, kPlain},
    {"ACCOUNT_DELETE_CERTICATION", kChanges, kPlain, kPlain},
    {"ACCOUNT_DELETE_PRODUCT", kChanges, kPlain, kPlain},
    {"ACCOUNT_DELETE_PUB", kChanges, kPlain, kPlain},
    {"ACCOUNT_DELETE_PUB_PRODUCT", kChanges, kPlain, kPlain},
    {"ACCOUNT_DELETE_PUB_PRODUCT_MULTI", kChanges, kPlain, kPlain},
    {"ACCOUNT_DELETE_USER", kChanges, kPlain, kPlain},
    {"ACCOUNT_GALLERY_REMOVE_ITEM", kChanges, kPlain, kPlain},
    {"ACCOUNT_GET_COMPILER_CODES_SNIPPED", kReads, kPlain, kPlain},
    {"ACCOUNT_GET_SMS_SETTINGS", kReads, kPlain, kPlain},
    {"ACCOUNT_GROUP_ACCEPT_MEMBER", kChanges, kPlain, kPlain},
    {"ACCOUNT_GROUP_INFOS", kReads, kPlain, kPlain},
    {"ACCOUNT_GROUP_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_GROUP_LOAD", kReads, kPlain, kPlain},
    {"ACCOUNT_GROUP_MEMBERS_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_GROUP_MEMBERS_LIST_HEADER", kReads, kPlain, kPlain},
    {"ACCOUNT_GROUP_MEMBERS_SAVE_DETAILS", kChanges, kPlain, kPlain},
    {"ACCOUNT_GROUP_MEMBER_ADD", kChanges, kPlain, kPlain},
    {"ACCOUNT_GROUP_SAVE", kChanges, kPlain, kPlain},
    {"ACCOUNT_IMAGE_ALBUMS_DETAILS", kReads, kPlain, kPlain},
    {"ACCOUNT_IMAGE_ALBUMS_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_IMAGE_ALBUMS_LIST_NOBLOCKS", kReads, kPlain, kPlain},
    {"ACCOUNT_IMAGE_ALBUMS_LOAD", kReads, kPlain, kPlain},
    {"ACCOUNT_IMAGE_ALBUMS_SAVE", kChanges, kPlain, kPlain},
    {"ACCOUNT_INSERT_PRODUCT_PUBLICATION", kChanges, kPlain, kPlain},
    {"ACCOUNT_LINKS_ADD", kChanges, kPlain, kPlain},
    {"ACCOUNT_LINKS_DELETE", kChanges, kPlain, kPlain},
    {"ACCOUNT_LINKS_LIST", kReads, kPlain, kSecret},
    {"ACCOUNT_LINKS_NOTIFS", kReads, kPlain, kPlain},
    {"ACCOUNT_LOAD_BILLS_OPERATORS", kReads, kPlain, kPlain},
    {"ACCOUNT_LOAD_CREDITS_TYPES", kReads, kPlain, kPlain},
    {"ACCOUNT_LOAD_DELIVERER_WEIGTH_PRICE", kReads, kPlain, kPlain},
    {"ACCOUNT_LOAD_DELIVERIES_OPERATORS", kReads, kPlain, kPlain},
    {"ACCOUNT_LOAD_FINANCIALS_OPERATORS", kReads, kPlain, kPlain},
    {"ACCOUNT_LOAD_OPERATORS_IDENTIFIERS", kReads, kPlain, kPlain},
    {"ACCOUNT_LOAD_ZR_SERVICES", kReads, kPlain, kPlain},
    {"ACCOUNT_NEW_PRODUCT", kChanges, kPlain, kPlain},
    {"ACCOUNT_NEW_PRODUCT_PUBLICATION", kChanges, kPlain, kPlain},
    {"ACCOUNT_NEW_USER", kChanges, kSecret, kPlain},
    {"ACCOUNT_PRIVILEGES_AND_ALERT", kReads, kPlain, kPlain},
    {"ACCOUNT_PRIV_ALERT_INFOS", kReads, kPlain, kPlain},
    {"ACCOUNT_PRIV_AND_ALERTS_UPDATE", kChanges, kPlain, kPlain},
    {"ACCOUNT_PRODUCTS", kReads, kPlain, kPlain},
    {"ACCOUNT_PRODUCTS_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_PRODUCTS_PUBLISHED", kReads, kPlain, kPlain},
    {"ACCOUNT_PRODUCTS_PUBLISHES_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_PRODUCT_INFOS", kReads, kPlain, kPlain},
    {"ACCOUNT_PRODUCT_PUBLICATION_INFOS", kReads, kPlain, kPlain},
    {"ACCOUNT_PRODUCT_SN_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_PRODUCT_SN_SAVE_FINAL", kChanges, kPlain, kPlain},
    {"ACCOUNT_PROD_GALLERY_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_PUBLISHED_PRODUCTS", kReads, kPlain, kPlain},
    {"ACCOUNT_PUBLISHED_PRODUCTS_SIMPLE", kReads, kPlain, kPlain},
    {"ACCOUNT_PUB_PRODUCTS_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_PURCHASES_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_PURCHASES_PENDING_INSERT", kChanges, kPlain, kPlain},
    {"ACCOUNT_PURCHASES_PENDING_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_PURCHASES_PENDING_LIST_COUNT", kReads, kPlain, kPlain},
    {"ACCOUNT_PURCHASES_PENDING_LIST_REMOVE", kChanges, kPlain, kPlain},
    {"ACCOUNT_PURCHASES_PENDING_LIST_SAVE", kChanges, kPlain, kPlain},
    {"ACCOUNT_RECHARGES", kReads, kPlain, kPlain},
    {"ACCOUNT_RECHARGE_PLACE_REQUEST", kChanges, kPlain, kPlain},
    {"ACCOUNT_RECHARGE_ZR", kChanges, kSecret, kPlain},
    {"ACCOUNT_REGISTRATION", kChanges, kSecret, kPlain},
    {"ACCOUNT_REMOVE_FINANCIALS_OPERATORS_IDENTIFIER", kChanges, kPlain, kPlain},
    {"ACCOUNT_SALES_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_SAVE_DELIVERER_WEIGTH_PRICE", kChanges, kPlain, kPlain},
    {"ACCOUNT_SAVE_FINANCIALS_OPERATORS_IDENTIFIER", kChanges, kPlain, kPlain},
    {"ACCOUNT_SAVE_SMS_SETTINGS", kChanges, kPlain, kPlain},
    {"ACCOUNT_SEARCH", kReads, kPlain, kPlain},
    {"ACCOUNT_SMSSMSMONEY_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_SUBSCRIPTIONS_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_TICKET_DETAILS_LOAD", kReads, kPlain, kPlain},
    {"ACCOUNT_TICKET_DETAILS_SAVE", kChanges, kPlain, kPlain},
    {"ACCOUNT_TRANSFERS_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_TRANSFER_FINAL", kChanges, kSecret, kPlain},
    {"ACCOUNT_TRANSFER_NEW", kChanges, kSecret, kPlain},
    {"ACCOUNT_TRANSFER_SPONSORING_FINAL", kChanges, kSecret, kPlain},
    {"ACCOUNT_UPDATE_PRODUCT", kChanges, kPlain, kPlain},
    {"ACCOUNT_UPDATE_PRODUCT_PUBLICATION_LINE", kChanges, kPlain, kPlain},
    {"ACCOUNT_UPDATE_PRODUCT_PUBLISH", kChanges, kPlain, kPlain},
    {"ACCOUNT_USERS_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_USER_INFOS", kReads, kPlain, kSecret},
    {"ACCOUNT_USER_UPDATE", kChanges, kSecret, kPlain},
    {"ACCOUNT_USSD_ACCESS_CODES_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_CODE_DELETE", kChanges, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_BILLING_DELETE", kChanges, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_BILLING_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_BILLING_LOAD", kReads, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_BILLING_SAVE", kChanges, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_CODE_REQUEST", kChanges, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_DELETE", kChanges, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_DUPLICATE_LINE", kChanges, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_LOAD", kReads, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITIONS", kReads, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES", kReads, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES_ODDS", kReads, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_SAVE", kChanges, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITIONS", kChanges, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITIONS_ODDS", kChanges, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITION_MATCHES", kChanges, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITION_MATCHES_ODDS", kChanges, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_SAVE_FINAL", kChanges, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_VISITORS_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_USSD_ACCESS_POINTS_VISITORS_LIST_BILLING", kReads, kPlain, kPlain},
    {"ACCOUNT_VIDEOS_ALBUMS_DETAILS", kReads, kPlain, kPlain},
    {"ACCOUNT_VOTE_MATCH_EVENTS", kReads, kPlain, kPlain},
    {"ACCOUNT_VOTE_TICKETS_DETAILS", kReads, kPlain, kPlain},
    {"ACCOUNT_VOTE_TICKETS_LIST", kReads, kPlain, kPlain},
    {"ACCOUNT_WITHDRAW", kReads, kPlain, kPlain},
    {"ACCOUNT_ZR_INQUIRY_STATISTICS_LOAD", kReads, kPlain, kPlain},
    {"ACCOUNT_ZR_SERVICES_ACTIVATE_REQUEST", kChanges, kSecret, kPlain},
    {"ACCOUNT_ZR_VOTES_STATISTICS_LOAD", kReads, kPlain, kPlain},
    {"BUSINESS_ACCOUNT_CERTIFICATION_LIST", kReads, kPlain, kPlain},
    {"COPY_PUB_PRODUCTS", kChanges, kPlain, kPlain},
    {"COUNTRIES_ZR", kReads, kPlain, kPlain},
    {"COUNTRY_CITIES", kReads, kPlain, kPlain},
    {"COUNTRY_CITIES_ZR", kReads, kPlain, kPlain},
    {"COUNTRY_REGIONS", kReads, kPlain, kPlain},
    {"DO_SOCIAL_SHARE_ITEM", kChanges, kPlain, kPlain},
    {"GET_ACCOUNT_SALES_ALERTS_COUNT", kReads, kPlain, kPlain},
    {"GET_CLIENT_REGIONAL_INFOS", kReads, kPlain, kPlain},
    {"GET_FAMILLY_PROD_CATEGORIES", kReads, kPlain, kPlain},
    {"GET_MESSENGER_ABSENCE_CHATS_ALERTS_LIST", kReads, kPlain, kPlain},
    {"GET_MESSENGER_MSG_RECEIVED", kReads, kPlain, kPlain},
    {"GET_PROD_SOCIAL_QUICK_INFOS", kReads, kPlain, kPlain},
    {"GET_RELATIONS_CONTACTS_LIST", kReads, kPlain, kPlain},
    {"GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION", kReads, kPlain, kPlain},
    {"GET_RELATIONS_GROUPS_SUGGESTION", kReads, kPlain, kPlain},
    {"GET_RELATIONS_PAGES_SUGGESTION", kReads, kPlain, kPlain},
    {"GET_RELATIONS_SHIP", kReads, kPlain, kPlain},
    {"GET_SEND_DOCUMENTS_ID", kReads, kPlain, kPlain},
    {"GET_SOCIAL_NOTIFICATIONS", kReads, kPlain, kPlain},
    {"GET_SOCIAL_PAGE_INFOS", kReads, kPlain, kPlain},
    {"GET_SOCIAL_SHARE_ITEM_INFOS", kReads, kPlain, kPlain},
    {"GET_ZRIMAGE_PROFILE_ID", kReads, kPlain, kPlain},
    {"JOIN_FANS", kChanges, kPlain, kPlain},
    {"LOAD_APPLET_FILES_ZR", kReads, kPlain, kPlain},
    {"OPERATOR_BILL_DIRECT_PAYMENT", kChanges, kSecret, kPlain},
    {"PROD_COMMENT_LIST", kReads, kPlain, kPlain},
    {"PUB_DETAILS_FULL", kReads, kPlain, kPlain},
    {"PURCHASE_GET_DELIVERY_COST", kReads, kPlain, kPlain},
    {"QR_USER_LOGOUT", kChanges, kPlain, kPlain},
    {"SALE_GET_DELIVERY_INFOS", kReads, kPlain, kPlain},
    {"SALE_SUMIT_DELIVERY_CODE", kChanges, kSecret, kPlain},
    {"SAVE_APPLET_FILES_ZR", kChanges, kPlain, kPlain},
    {"SAVE_MEDIA_ZR", kChanges, kPlain, kPlain},
    {"SAVE_PHOTO_ZR", kChanges, kPlain, kPlain},
    {"SELLER_PRODUCTS", kReads, kPlain, kPlain},
    {"UPDATE_ACCOUNT_BASIC_INFOS", kChanges, kSecret, kPlain},
    {"UPDATE_ACCOUNT_BASIC_INFOS_ADDITIONNAL", kChanges, kPlain, kPlain},
    {"UPDATE_PUB_PRODUCT_STATUS", kChanges, kPlain, kPlain},
    {"USER_CHANGE_PASSWORD", kChanges, kSecret, kPlain},
    {"USER_LOGIN", kChanges, kSecret, kSecret},
    {"ZR_ACCEPT_PHOTO_SUGGESTION", kChanges, kPlain, kPlain},
    {"ZR_ACCOUNT_APFOLDERS_ALL_FILES", kReads, kPlain, kPlain},
    {"ZR_ACCOUNT_CRM_ALL_FILES", kReads, kPlain, kPlain},
    {"ZR_ACCOUNT_USERS", kReads, kPlain, kPlain},
    {"ZR_ACTIVITIES_POST_PUBLISH", kChanges, kPlain, kPlain},
    {"ZR_BILL_PAYMENT_FINAL", kChanges, kSecret, kPlain},
    {"ZR_BUSINESSSECTORS", kReads, kPlain, kPlain},
    {"ZR_CHECK_CODE_ACCESS", kReads, kSecret, kPlain},
    {"ZR_COMMENT_STATUS", kReads, kPlain, kPlain},
    {"ZR_COUNTRIES", kReads, kPlain, kPlain},
    {"ZR_CURRNCIES", kReads, kPlain, kPlain},
    {"ZR_INSERT_COMMENT", kChanges, kPlain, kPlain},
    {"ZR_MARKET_GET_SPECIFIC_LINK", kReads, kPlain, kPlain},
    {"ZR_MARKET_PRODUCTS", kReads, kPlain, kPlain},
    {"ZR_MESSENGER_FRIEND_REQUEST", kChanges, kPlain, kPlain},
    {"ZR_MESSENGER_USERS_FRIEND_ACCEPT", kChanges, kPlain, kPlain},
    {"ZR_MESSENGER_USERS_FRIEND_REQUEST_CANCEL", kChanges, kPlain, kPlain},
    {"ZR_MESSENGER_USERS_FRIEND_STATUS_UPDATE", kChanges, kPlain, kPlain},
    {"ZR_PRODUCTS_CATEGORIES", kReads, kPlain, kPlain},
    {"ZR_PRODUCTS_FAMILLIES", kReads, kPlain, kPlain},
    {"ZR_PRODUCTS_SELECTION", kReads, kPlain, kPlain},
    {"ZR_PRODUCT_PURCHASE", kChanges, kSecret, kPlain},
    {"ZR_PROD_PUBLISH_ACTIVITY", kChanges, kPlain, kPlain},
    {"ZR_SOCIAL_ACTIVITIES_LIST", kReads, kPlain, kPlain},
    {"ZR_SOCIAL_ACTORS_LIST", kReads, kPlain, kPlain},
    {"ZR_SOCIAL_ADS_LIST", kReads, kPlain, kPlain},
    {"ZR_UPDATE_PHOTO_DESCRIPTION", kChanges, kPlain, kPlain},
    {"ZR_USERS_DETAILS_INFOS", kReads, kPlain, kPlain},
    {"ZR_USERS_SUGGESTIONS_FINAL", kReads, kPlain, kPlain},
    {"ZR_USER_TO_USER_RELATIONS_SUGGESTING", kChanges, kPlain, kPlain},
};
// clang-format on

void LogUndeclaredOnce(const QString& command) {
  // Function statics live until the program ends and are initialised once even when several
  // threads arrive together. The mutex guards the set below, since lookups may come from different
  // threads.
  static QMutex mutex;
  // Grows by one entry for each distinct undeclared name and is not emptied, so a name is reported
  // once per run of the program, however often it is looked up.
  static QSet<QString> logged;
  {
    // The inner block ends the lock before the log is written. A slow write then holds up no other
    // lookup, and a write that led back to this function would not deadlock on this non-recursive
    // mutex.
    QMutexLocker lock(&mutex);
    // Test and insertion share one lock; with a lock for each, two threads could both find the
    // name absent and both report it.
    if (logged.contains(command)) return;
    // Entered before the message is written, so a second caller arriving during the write already
    // stays silent.
    logged.insert(command);
  }
  // The wording follows from the null that FindCommand returns next: both CacheMayKeep and
  // RestoreMayAnswer turn it into false.
  log::Write(QStringLiteral("core.request"), command,
             QStringLiteral("undeclared command: neither cached nor replayed"));
}

}  // namespace

// A view of the static table without a copy, so it stays valid for the whole run and its rows
// cannot be changed through it. The rows come in the order of the table, sorted by name.
std::span<const TCommandRow> DeclaredCommands() {
  return kCommands;
}

// Finds the row by binary search, about eight comparisons for some two hundred rows. The match is
// exact and case-sensitive. The result points into the static table, so the caller does not free
// it and may hold on to it. An undeclared command gives null, with a log entry the first time, so
// a lookup is not free of side effects.
const TCommandRow* FindCommand(const QString& command) {
  // Converted once before the search, because the row names are plain char strings and strcmp
  // needs zero-terminated bytes on both sides.
  const QByteArray name = command.toLatin1();
  const auto* end = std::end(kCommands);
  // The search relies on the rows being in strcmp order; a row out of place may be missed and its
  // command then treated as undeclared. In that order the underscore comes after the capital
  // letters and digits: ACCOUNT_APFOLDERS_DELETE stands before ACCOUNT_APFOLDER_LOAD, since 'S'
  // (0x53) is less than '_' (0x5F). An editor's sort that ignores punctuation or follows a
  // language's rules can give another order.
  const auto* row = std::lower_bound(std::begin(kCommands), end, name,
                                     [](const TCommandRow& r, const QByteArray& n) {
                                       // Has to be strictly "less than", with the row on the left
                                       // and the wanted name on the right. Changing this
                                       // comparison means sorting the table again by the same
                                       // rule.
                                       return std::strcmp(r.Name, n.constData()) < 0;
                                     });
  // lower_bound yields the first row not less than the name, which need not be a match.
  // ACCOUNT_BALANCES would land on ACCOUNT_BASIC_INFOS, and a name after the last row lands on the
  // end, which must be ruled out before the row is read.
  if (row != end && name == row->Name) return row;
  // Every miss passes here, whichever function asked, so calling both questions below for one
  // undeclared command still leaves a single entry.
  LogUndeclaredOnce(command);
  return nullptr;
}

// Answers no unless the command is declared and neither its request nor its reply is secret.
// COUNTRIES_ZR gives true; ACCOUNT_USER_INFOS gives false although it only reads, because its
// reply is marked secret. A new command therefore stays out until it has a row.
bool CacheMayKeep(const QString& command) {
  const TCommandRow* row = FindCommand(command);
  // The null test must come first: && stops there for an undeclared command, before the flags are
  // read through the pointer.
  return row && !row->SecretInRequest && !row->SecretInReply;
}

// Adds the demand for a reading command to the conditions of CacheMayKeep, so a command accepted
// here is accepted there too, but not the reverse. JOIN_FANS has plain flags, yet gets false here
// because it changes something: a restored reply would report success without the action taking
// place.
bool RestoreMayAnswer(const QString& command) {
  const TCommandRow* row = FindCommand(command);
  // The secret flags are tested here again rather than through CacheMayKeep, so a new condition on
  // secrecy has to be added in both functions to keep their answers in step.
  return row && row->Effect == CommandEffect::Reads && !row->SecretInRequest && !row->SecretInReply;
}

}  // namespace zr::core
