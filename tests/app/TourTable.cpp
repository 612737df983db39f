// The rows follow the windows' entries as the user meets them: the home
// window's header and tabs, the Settings hub, the social page, the market.
#include "tests/app/TourTable.h"

namespace zr::tour {
namespace {

TTourRow Row(const char* group, const char* kind, std::vector<TStep> path) {
  TTourRow row;
  row.Group = QString::fromLatin1(group);
  row.Kind = QString::fromLatin1(kind);
  row.Path = std::move(path);
  return row;
}

TTourRow Large(TTourRow row) {
  row.Large = true;
  return row;
}

TTourRow Undraggable(TTourRow row) {
  row.NoBackground = true;
  return row;
}

TTourRow ClosedBy(TTourRow row, const char* control, const char* reason) {
  row.CloseControl = QString::fromLatin1(control);
  row.Reason = QString::fromLatin1(reason);
  return row;
}

const TStep Home(const char* control) {
  return {QStringLiteral("TZRNewHome"), QString::fromLatin1(control)};
}

const TStep Settings(const char* control) {
  return {QStringLiteral("TAccountSettings"), QString::fromLatin1(control)};
}

// A transfer to the first account the search finds for "Ali".
std::vector<TStep> TransferPath() {
  const QString to = QStringLiteral("TNewAccountTransfes");
  const QString search = QStringLiteral("TAccountSearch");
  return {Home("Text4"),          {"TAccountTransfers", "BNewTransfer"},
          {to, "BGetAccount"},    {search, "EditSearch=Ali"},
          {search, "BGo"},        {search, "ListBoxSearch#0"},
          {search, "BSelect"},    {to, "EditAmount=500"},
          {to, "EditCode=95273"}, {to, "BTransfer"}};
}

// The first bill the search finds, paid through its details.
std::vector<TStep> BillPaymentPath() {
  const QString search = QStringLiteral("TSearchBill");
  return {Home("Text6"),
          {"TAccountBillsPayments", "BNewPayBill"},
          {search, "EditSearchBill=CT-2024"},
          {search, "BSearch"},
          {search, "StringGridList#0"},
          {search, "BPayBill"},
          {"TBillPay", "PopupBoxOperator#0"},
          {"TBillPay", "BValidate"}};
}

// The home window itself, then its header, the applications tab (tiles)
// and the session menu tab.
std::vector<TTourRow> HomeRows() {
  TTourRow home = Row("home", "TZRNewHome", {});
  home.Start = true;
  return {
      home,
      Row("home", "TCommandsManager", {Home("Button2")}),
      Row("home", "TAccountSettingsDetails", {Home("ButtonAboutEdit")}),
      Row("home", "TUssdFolderForm", {Home("Layer")}),
      Row("home", "TPhoneUSSD", {Home("ImageAppletUssd")}),
      Row("home", "TUssdFolderForm", {Home("ImageAppletEdit")}),
      Row("home", "TAccountSearch",
          {Home("Text4"),
           {QStringLiteral("TAccountTransfers"), QStringLiteral("BNewTransfer")},
           {QStringLiteral("TNewAccountTransfes"), QStringLiteral("BGetAccount")}}),
      Large(Row("home", "TAccountBalance", {Home("TextBalances")})),
      Large(Row("home", "TAccountRecharges", {Home("Text3")})),
      Large(Row("home", "TAccountTransfers", {Home("Text4")})),
      Large(Row("home", "TPurshasesList", {Home("Text5")})),
      Large(Row("home", "TAccountBillsPayments", {Home("Text6")})),
      // The bills a search finds, in the grid whose selected row "Pay this" pays.
      Row("home", "TSearchBill",
          {Home("Text6"),
           {QStringLiteral("TAccountBillsPayments"), QStringLiteral("BNewPayBill")},
           {QStringLiteral("TSearchBill"), QStringLiteral("EditSearchBill=CT-2024")},
           {QStringLiteral("TSearchBill"), QStringLiteral("BSearch")}}),
      Large(Row("home", "TAccountSettings", {Home("LabelSettings")})),
      Large(Row("home", "TProductsSales", {Home("TextSales")})),
      Row("home", "TProductsSales", {Home("RoundRectSalesNotifs")}),
      Large(Row("home", "TPublishedBills", {Home("TextPublishedBills")})),
      Large(Row("home", "TProductsLit", {Home("TextProducts")})),
      Large(Row("home", "TProductPublishList", {Home("TextPublishedProducts")})),
      Large(Row("home", "TAccountAdvitisingsList", {Home("TextAds")})),
      Large(Row("home", "TZRDeliveries", {Home("TextDeliveries")})),
      Row("home", "QDialog", {Home("TextSMSGenerator")}),
      Large(Row("home", "TUssdFolders", {Home("TextUssd")})),
      Row("home", "QDialog", {Home("TextCRM")}),
      Row("home", "TUssdFolders", {Home("TextVotes")}),
      Row("home", "QDialog", {Home("TextActionsScheduler")}),
      Row("home", "TSMSSettings", {Home("Text8")}),
      Row("home", "QDialog", {Home("TextCustomers")}),
      // Money moved as the user moves it; the platform's answer shows.
      Row("home", "TMesssages", TransferPath()),
      Row("home", "TMesssages", BillPaymentPath()),
      // New Recharge: the terminal dials the recharge menu.
      ClosedBy(Row("home", "TPhoneUSSD", {Home("Text3"), {"TAccountRecharges", "BNewCode"}}),
               "BClose", "the terminal in a menu: Escape in its answer field goes back a screen"),
      // Last: it hides the program's windows until its picture brings them back.
      ClosedBy(Undraggable(Row("home", "TZRIcon", {Home("BMinimize")})), "ImageRestore",
               "the floating icon: its whole face a picture, its restore picture brings the "
               "program back"),
  };
}

// The Settings hub's entries, each over the modal hub.
std::vector<TTourRow> SettingsRows() {
  const TStep hub = Home("LabelSettings");
  return {
      Row("settings", "TAccountSettingsDetails", {hub, Settings("LabelAccountInfos")}),
      Row("settings", "TAccountPrivAndAlerts", {hub, Settings("Text2")}),
      Large(Row("settings", "TAccountPhotos", {hub, Settings("TextPhotos")})),
      // A picture of the first album, in the viewer's own window over the album.
      Row("settings", "TViewerDialog",
          {hub,
           Settings("TextPhotos"),
           {QStringLiteral("TAccountPhotos"), QStringLiteral("ImageGroupProto")},
           {QStringLiteral("TAccountPhotosGroupImages"), QStringLiteral("Image")}}),
      Row("settings", "QDialog", {hub, Settings("TextSendDocuments")}),
      Row("settings", "TFinancialOperatorsIdentifiers", {hub, Settings("TextFinancialOperators")}),
      Row("settings", "TSMSSettings", {hub, Settings("TextSMS")}),
      Large(Row("settings", "TUssdList", {hub, Settings("TextCashCollect")})),
      Row("settings", "TUssdListCodes", {hub, Settings("TextUssdCodes")}),
      Row("settings", "TUssdList", {hub, Settings("TextMarket")}),
      Row("settings", "TSettlementSettings", {hub, Settings("TextFinancialSettlement")}),
      Large(Row("settings", "TAccountUsersList", {hub, Settings("Text3")})),
      Large(Row("settings", "TAccountUsersRelations", {hub, Settings("TextRelations")})),
      Row("settings", "TChangePassword", {hub, Settings("TextChangeLoginPassword")}),
      Row("settings", "TChangePassword", {hub, Settings("TextChangeFinancialCode")}),
  };
}

const TStep Social(const char* control) {
  return {QStringLiteral("TAccountSocialForm"), QString::fromLatin1(control)};
}

// The social page, then the clicks given, then its basket.
std::vector<TStep> OpenFromPage(std::vector<TStep> clicks) {
  std::vector<TStep> path = {Home("BMinimize"),
                             {QStringLiteral("TZRIcon"), QStringLiteral("RoundRectSocialNotif")}};
  path.insert(path.end(), clicks.begin(), clicks.end());
  path.push_back(Social("ImageBasket"));
  return path;
}

// The social page, reached as the user reaches it: the floating icon's badge.
std::vector<TTourRow> SocialRows() {
  const TStep icon = Home("BMinimize");
  const TStep badge = {QStringLiteral("TZRIcon"), QStringLiteral("RoundRectSocialNotif")};
  return {
      Large(Row("social", "TAccountSocialForm", {icon, badge})),
      Large(Row("social", "TMarket", {icon, badge, Social("BMarket")})),
      Row("social", "TMarketBasket", {icon, badge, Social("ImageBasket")}),
      Row("social", "TZRPhotoDescriptorUpdate", {icon, badge, Social("BMessage")}),
      Row("social", "TNewSocialGroup", {icon, badge, Social("TextGroupItemNameProto")}),
      Row("social", "TAccountItemSelect", {icon, badge, Social("TextCurrentPublishGroup")}),
      // Rows of the page's lists open what they name: the first account the
      // header search finds, a suggested page and group; the basket after
      // each, as the platform's log is what these rows are for. A product of
      // the page opens the market on it.
      Row("social", "TMarketBasket",
          OpenFromPage({Social("EditSearch=Ama"), Social("EditSearch!"),
                        Social("ScrollBoxSearchContents/PanelContact")})),
      Row("social", "TMarketBasket", OpenFromPage({Social("ImagePSPhoto")})),
      Row("social", "TMarketBasket", OpenFromPage({Social("TextGSName")})),
      Row("social", "TMarketBasket",
          {icon,
           badge,
           Social("ExpanderProducts/Photo"),
           {QStringLiteral("TMarket"), QStringLiteral("ImageBasket")}}),
      // The next pages of the notifications and the invitations on the way,
      // for the platform's log.
      Row("social", "TMarketBasket",
          {icon, badge, Social("ImageZRFlow"), Social("BMoreAlerts"), Social("ImageInvitationNoif"),
           Social("BMoreAlerts"), Social("ImageBasket")}),
  };
}

std::vector<TStep> With(std::vector<TStep> path, TStep step) {
  path.push_back(std::move(step));
  return path;
}

// The market from the social page: its basket, and buying the first product.
std::vector<TTourRow> MarketRows() {
  const std::vector<TStep> market = {
      Home("BMinimize"),
      {QStringLiteral("TZRIcon"), QStringLiteral("RoundRectSocialNotif")},
      Social("BMarket")};
  const auto in = [&market](TStep step) {
    std::vector<TStep> path = market;
    path.push_back(std::move(step));
    return path;
  };
  std::vector<TStep> buy = in({QStringLiteral("TMarket"), QStringLiteral("EditSearch=Rice")});
  buy.push_back({QStringLiteral("TMarket"), QStringLiteral("BSearch")});
  buy.push_back({QStringLiteral("TMarket"), QStringLiteral("BuyProd")});
  // A product's publication from its row, in the viewer over the market
  // with its first page of comments; then the basket.
  const TStep basket = {QStringLiteral("TMarket"), QStringLiteral("ImageBasket")};
  std::vector<TStep> product = in({QStringLiteral("TMarket"), QStringLiteral("EditSearch=Rice")});
  product.push_back({QStringLiteral("TMarket"), QStringLiteral("BSearch")});
  product.push_back({QStringLiteral("TMarket"), QStringLiteral("ProdImage")});
  return {
      Row("market", "TMarketBasket", With(product, basket)),
      Row("market", "TMarketBasket",
          in({QStringLiteral("TMarket"), QStringLiteral("ImageBasket")})),
      Large(Row("market", "TPurchaseType", buy)),
      Large(Row("market", "TBuyProduct",
                With(buy, {QStringLiteral("TPurchaseType"), QStringLiteral("BDirectPurchase")}))),
  };
}

}  // namespace

const char* CheckName(TCheck check) {
  switch (check) {
    case TCheck::OnTop:
      return "on top";
    case TCheck::Keyboard:
      return "keyboard";
    case TCheck::NotBlocked:
      return "not blocked";
    case TCheck::Fits:
      return "fits";
    case TCheck::Stops:
      return "stops";
    case TCheck::Rows:
      return "rows";
    case TCheck::Drags:
      return "drags";
    case TCheck::Closes:
      return "closes";
    case TCheck::KeyboardBack:
      return "keyboard back";
    case TCheck::Leaves:
      return "leaves";
    case TCheck::Enter:
      return "enter";
  }
  return "?";
}

QString TTourRow::Name() const {
  return Kind + QLatin1Char('@') + (Path.empty() ? QStringLiteral("start") : Path.back().Control);
}

const std::vector<TTourRow>& TourRows() {
  static const std::vector<TTourRow> rows = [] {
    std::vector<TTourRow> all;
    for (auto part : {HomeRows, SettingsRows, SocialRows, MarketRows})
      for (TTourRow& row : part()) all.push_back(std::move(row));
    return all;
  }();
  return rows;
}

const std::map<QString, QString>& EnterButtons() {
  static const std::map<QString, QString> buttons = {
      {"TNewAccountTransfes", "BTransfer"},
      {"TAccountSettingsDetails", "BCreate"},
      {"TPurshasesList", "BActualise"},
      {"TPublishedBills", "BLoad"},
      {"TCurrencyExchangeList", "BActualise"},
      {"TNewWithdraw", "BWithdraw"},
      {"TBillPay", "BValidate"},
      {"TBillPayDirect", "BValidate"},
      {"TAccountsUsersForm", "BSave"},
      {"TNewAccount", "BCreate"},
      {"TUssdFolderForm", "BSave"},
      {"TZRServicesBilling", "BSave"},
      {"TZRGroupMembers", "BSearch"},
      {"TNewProduct", "BSave"},
      {"TProductPublishNew", "BValidate"},
      {"TAccountAdvitisingsNew", "BSave"},
      {"TBuyProduct", "BSave"},
      {"TPurchaseType", "BDirectPurchase"},
      // Lists whose fields only filter by dates and whose buttons each do
      // their own thing; Enter in a date does nothing.
      {"TAccountRecharges", ""},
      {"TAccountWithDraws", ""},
      {"TAccountTransfers", ""},
      {"TAccountBillsPayments", ""},
      {"TAccountBillsSettled", ""},
      {"TProductsSales", ""},
      {"TZRDeliveries", ""},
      {"TAccountSMSMoney", ""},
      {"TBusinessCertificationsList", ""},
      {"TAccountAdvitisingsList", ""},
      {"TProductPublishList", ""},
      // Its two fields show settings the user cannot change: nothing takes Enter.
      {"TSettlementSettings", ""},
  };
  return buttons;
}

const std::map<QString, TEnterSend>& EnterSends() {
  // Forms whose Enter loads or searches: the form's named button, or the
  // search field's own Enter.
  static const std::map<QString, TEnterSend> sends = {
      {"TAccountSearch", {"EditSearch", "ali", "ACCOUNT_SEARCH"}},
      {"TPurshasesList", {"EditSearch", "", "ACCOUNT_PURCHASES_LIST"}},
      {"TAccountTransfers", {"EditSearch", "", "ACCOUNT_TRANSFERS_LIST"}},
      {"TAccountRecharges", {"EditSearch", "", "ACCOUNT_RECHARGES"}},
      {"TAccountBillsPayments", {"EditSearch", "", "ACCOUNT_BILLS_PAYMENTS_LIST"}},
      {"TProductsSales", {"EditSearch", "", "ACCOUNT_SALES_LIST"}},
      {"TZRDeliveries", {"EditSearch", "", "ACCOUNT_SALES_LIST"}},
      {"TUssdFolders", {"EditSearch", "", "ACCOUNT_ACCESS_POINTS_FOLDERS_LIST"}},
      {"TMarket", {"EditSearch", "Rice", "ZR_MARKET_PRODUCTS"}},
      {"TMarketBasket", {"EditSearch", "", "ACCOUNT_PURCHASES_PENDING_LIST"}},
      {"TAccountUsersRelations", {"EditSearch", "an", "ZR_USERS_SUGGESTIONS_FINAL"}},
  };
  return sends;
}

// Faults found by the tour and reported, not yet mended on any branch.
const std::vector<TKnownFault>& OpenFaults() {
  static const std::vector<TKnownFault> open = {
      // Under openbox the codes list's close button once lay below its window.
      {"TUssdListCodes@TextUssdCodes", TCheck::Fits, "open", "openbox"},
  };
  return open;
}

std::optional<TKnownFault> FindKnownFault(const QString& row, TCheck check, const QString& run) {
  for (const TKnownFault& fault : OpenFaults())
    if ((fault.Row == row || fault.Row == QLatin1String("*")) && fault.Check == check &&
        (fault.Manager.isEmpty() || run.endsWith(QLatin1Char('.') + fault.Manager) ||
         run.contains(QLatin1Char('.') + fault.Manager + QLatin1Char('.'))))
      return fault;
  return std::nullopt;
}

}  // namespace zr::tour
