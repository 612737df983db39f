// The table of list views and the owner terms and conditions they give for a run.
#include "script/builtins/listviews/ListViewTable.h"

#include <vector>

namespace zr::builtins {
namespace {

using O = TOwnerTerm;
using C = TViewCondition;

// Holds the list views as data and turns one of them into SQL parts for a given run. FindListView
// picks the entry by name, and ViewPartsFor fills in its table, owner term, owner test and view
// condition from the TViewRun values. TermFor and ConditionFor do the work, each with a switch
// over the entry's enum. The parts are plain SQL text with the account numbers written in, ready
// to be joined with AND.
QString Quoted(qint64 account) {
  return u'\'' + QString::number(account) + u'\'';
}

// Several conditions depend on the run as well as on the view. HeadOffice decides here and AllRows
// is not looked at, so a run with AllRows alone still gets the narrower form.
QString ConditionFor(TViewCondition condition, const TViewRun& run) {
  const QString owner = Quoted(run.Owner);
  const QString app = QString::number(run.App);
  switch (condition) {
    case C::Default:
      return AlwaysTrue();
    case C::NotReadOnly:
      return AlwaysTrue() + QStringLiteral(" AND SystemReadOnly=\"0\"");
    case C::Cash:
      // The head office sees all requests. For owner 42 the result is (Status IN ("1","11") AND
      // ReceiverAccountID='42').
      if (run.HeadOffice) return AlwaysTrue();
      return QStringLiteral("(Status IN (\"1\",\"11\") AND ReceiverAccountID=") + owner + u')';
    case C::PendingCash:
      // Unlike Cash, this has no exception for the head office, which gets the requests addressed
      // to its own account.
      return QStringLiteral("(Status IN (\"0\",\"12\") AND ReceiverAccountID=") + owner + u')';
    case C::SessionAccount:
      // Uses the session's account and not the owner's. The views with this condition have an
      // owner term that holds for every row, so this line is what narrows them.
      return QStringLiteral("AccountID=") + Quoted(run.SessionAccount);
    case C::SharedMedias:
      // Without an application only the Disabled test remains. With application 7 the result is
      // (Disabled="0" AND AppID IN ("0","7")), so rows with AppID 0 are listed as well.
      if (run.App == 0) return QStringLiteral("(Disabled=\"0\")");
      return QStringLiteral("(Disabled=\"0\" AND AppID IN (\"0\",\"") + app +
             QStringLiteral("\"))");
    case C::Enabled:
      return QStringLiteral("(Disabled=\"0\")");
    case C::InstalledApps:
      // An application number of 0 means that there is nothing to filter by, so all rows pass, as
      // for the head office.
      if (run.HeadOffice || run.App == 0) return AlwaysTrue();
      return QStringLiteral("(AppID=\"") + app + QStringLiteral("\")");
    case C::AppletMedias:
      return QStringLiteral("(ImageType=\"1\" AND Visibility=\"6\")");
  }
  // Every enumerator returns above. A new one without a case would land here and filter nothing.
  return AlwaysTrue();
}

// Gives the left side of the owner test, which ViewPartsFor compares with the quoted owner. For
// owner 42 a column gives AccountID='42', while Owner gives '42'='42', which leaves any narrowing
// to the view condition.
QString TermFor(const TListView& view, const TViewRun& run) {
  const QString column = QString::fromLatin1(view.OwnerColumn);
  switch (view.Owner) {
    case O::Column:
      return column;
    case O::Owner:
      return Quoted(run.Owner);
    case O::OwnerDigits:
      // The digits without quotes, so that the test reads 42='42'.
      return QString::number(run.Owner);
    case O::HeadOfficeOnly:
      // For another account, such as 42, the test becomes 0='42', which matches no row.
      return run.HeadOffice ? Quoted(run.Owner) : QStringLiteral("0");
    case O::ColumnOrDigits:
      // The head office gets its digits, which match every row; other accounts are held to the
      // column.
      return run.HeadOffice ? QString::number(run.Owner) : column;
  }
  return column;
}

}  // namespace

// Serves as the neutral condition: it can stand alone after WHERE, or be followed by AND without
// changing the result.
QString AlwaysTrue() {
  return QStringLiteral("\"1\"=\"1\"");
}

// The list is built on the first call and never changed, so pointers to its entries stay valid
// until the program ends.
const std::vector<TListView>& ListViews() {
  // Spelled as the platform's tables are, "competions" included. The members of a group are
  // anyone's: only the head office lists them.
  static const std::vector<TListView> views{
      {"MYSQL_SELECT", "", O::Column, "AccountID", C::Default},
      {"CRM_SELECT", "zrcrm", O::Column, "AccountID", C::Default},
      {"MYACCESSPOINTS_SELECT", "zrussdaccesspoints", O::Column, "AccountID", C::NotReadOnly},
      {"MYACCESSPOINTS_VISITS_SELECT", "zrussdaccesspointsvisitors", O::Column,
       "AccessPointAccountID", C::Default},
      {"MYACCESSPOINTS_BILLINGS_SELECT", "zrussdaccesspointsbillingsdetails", O::Column,
       "ServiceAccountID", C::Default},
      {"MYBILLS_SELECT", "zraccountbills", O::Column, "AccountID", C::Default},
      {"MYBILLS_PAYMENTS_SELECT", "zraccountbillspayments", O::Column, "BillAccountID", C::Default},
      {"MYSALES_SELECT", "zraccountproductssales", O::Column, "SellerAccountID", C::Default},
      {"MYSALESTEMP_SELECT", "zraccountproductssales_temp", O::Column, "SellerAccountID",
       C::Default},
      {"MYSALES_TARGETS_SELECT", "zrbusinesscustomers_targets", O::Column, "BusinessAccountID",
       C::Default},
      {"MYCUSTOMERS_SELECT", "zrbusinesscustomers", O::Column, "BusinessAccountID", C::Default},
      {"MYPRODUCTS_SELECT", "zraccountproducts", O::Column, "AccountID", C::Default},
      {"MYGAMESTICKETS_SELECT", "zrvotescompetionstickets", O::Column, "GameAccountID", C::Default},
      {"MYCASH_SELECT", "zrpaymentsrequests", O::Owner, "", C::Cash},
      {"MYEXTERNAL_PAYMENT_IN_SELECT", "zrpaymentsrequests", O::Owner, "", C::Cash},
      {"MY_PENDING_EXTERNAL_PAYMENT_REQUEST", "zrpaymentsrequests", O::Owner, "", C::PendingCash},
      {"MY_SOCIAL_NOTIFICATIONS_SELECT", "zrnotifications", O::Owner, "", C::SessionAccount},
      {"MY_APPLET_NOTIFICATIONS_SELECT", "zrussdaccesspointsappsnotifications", O::Owner, "",
       C::SessionAccount},
      {"MYSHAREDMEDIAS_SELECT", "zrussdaccesspointsappsusersmedias", O::Column, "AppAccountID",
       C::SharedMedias},
      {"MYSHAREDMEDIASFANS_SELECT", "zrussdaccesspointsappsusersmediasfans", O::Column,
       "AppAccountID", C::Enabled},
      {"MYSHAREDMEDIASCOMMENTS_SELECT", "zrussdaccesspointsappsusersmediascomments", O::Column,
       "AppAccountID", C::Enabled},
      {"MYINSTALLEDAPPS_SELECT", "zrussdaccesspointsfoldersinstalled", O::Column, "AppAccountID",
       C::InstalledApps},
      {"MYEXTERNAL_PAYMENT_OUT_SELECT", "zrpaymentsrequests_settlements", O::Column, "AccountID",
       C::Default},
      {"MYAPPSVERSION_SELECT", "zrussdaccesspointsfoldersversions", O::ColumnOrDigits, "AccountID",
       C::Default},
      {"MYGAMESMATCHES_SELECT", "zrvotescompetitionsmatches", O::OwnerDigits, "", C::Default},
      {"MYGAMESCOMPETITIONS_SELECT", "zrvotescompetionsselected", O::Column, "AccountID",
       C::Default},
      {"MYVOTES_SELECT", "zrvotes", O::Column, "OwnerAccountID", C::Default},
      {"MYGROUPS_SELECT", "zrgroups", O::Column, "AccountID", C::Default},
      {"MYGROUPSMEMBERS_SELECT", "zrgroupsmembers", O::HeadOfficeOnly, "", C::Default},
      {"MYGAMESMATCHESEVENTS_SELECT", "zrvotescompetitionsmatchesevents", O::Owner, "", C::Default},
      {"MYGAMESMATCHESVIDEOS_SELECT", "zrvotescompetitionsmatchesehighlights", O::Owner, "",
       C::Default},
      {"MYLIVENEWSFEEDS_SELECT", "zrnews_feed", O::Owner, "", C::Default},
      {"MYSOCIALACTIVITIES_SELECT", "zractivities", O::Column, "AccountID", C::Default},
      {"ZRACCOUNTS_STATS_SELECT", "zraccounts_stats", O::HeadOfficeOnly, "", C::Default},
      {"ZRNEWSMEMBERS_SELECT", "zrnewusersnotifications", O::HeadOfficeOnly, "", C::Default},
      {"MYCONTACTSIMPORTED_SELECT", "zrimportedemailscontacts", O::Column, "AccountID", C::Default},
      {"MY_PAYMENT_GATEWAYS_SELECT", "zrfinancialoperatorsmembers", O::Column, "AccountID",
       C::Default},
      {"MYSMS_SELECT", "zrsms", O::Column, "AccountID", C::Default},
      {"MYAIRTIME_TOPUP_SELECT", "zrairtimetopups", O::Column, "InitiatorAccountID", C::Default},
      {"MYAPPLETADDMEDIAS_SELECT", "zrimages", O::Column, "AccountID", C::AppletMedias},
  };
  return views;
}

// The comparison is exact, including upper and lower case, and the first match wins. A name that
// is not in the table gives a null pointer, which the caller must test.
const TListView* FindListView(const QString& Name) {
  for (const TListView& view : ListViews())
    if (Name == QLatin1StringView(view.Name)) return &view;
  return nullptr;
}

TViewParts ViewPartsFor(const TListView& View, const TViewRun& Run) {
  TViewParts parts;
  // Empty for MYSQL_SELECT; the caller then puts the script's own table name here.
  parts.Table = QString::fromLatin1(View.Table);
  parts.OwnerTerm = TermFor(View, Run);
  // AllRows replaces the test only. OwnerTerm keeps its normal value, and the view condition still
  // applies to the rows.
  parts.OwnerTest = Run.AllRows ? AlwaysTrue() : parts.OwnerTerm + u'=' + Quoted(Run.Owner);
  parts.Condition = ConditionFor(View.Condition, Run);
  return parts;
}

}  // namespace zr::builtins
