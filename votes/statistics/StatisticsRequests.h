// The statistics of a vote or inquiry access point and its two visitors
// lists: request slots from the window's filters, replies read into records
// whose rows never outnumber what the reply's columns hold.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::core {
class TServerObject;
}

namespace zr::votes {

inline constexpr char kVoteStatisticsCommand[] = "ACCOUNT_ZR_VOTES_STATISTICS_LOAD";
inline constexpr char kInquiryStatisticsCommand[] = "ACCOUNT_ZR_INQUIRY_STATISTICS_LOAD";
inline constexpr char kVisitorsCommand[] = "ACCOUNT_USSD_ACCESS_POINTS_VISITORS_LIST";
inline constexpr char kBillingVisitorsCommand[] =
    "ACCOUNT_USSD_ACCESS_POINTS_VISITORS_LIST_BILLING";

// The period bar of both windows.
struct TStatisticsPeriod {
  bool All = false;
  QDate From, To;
  QTime FromTime, ToTime;
};

enum class TVoteMode { Votes = 1, Rates = 2 };

// The filter of a visitors list; ShowDetails is sent by the visitors list only.
struct TVisitorsFilter {
  bool Limit = true;
  QString Min = QStringLiteral("0");
  QString Max = QStringLiteral("100");
  bool ShowDetails = true;
  QString Search;
  int Type = 0;
};

// Period dates by ZRDate, hours as hours:minutes:seconds, whatever the locale.
QStringList VoteStatisticsSlots(qint64 ID, qint64 AccountID, TVoteMode mode,
                                const TStatisticsPeriod& period);
QStringList InquiryStatisticsSlots(qint64 ID, qint64 AccountID, const TStatisticsPeriod& period);
QStringList VisitorsSlots(qint64 ID, qint64 AccountID, bool billing,
                          const TStatisticsPeriod& period, const TVisitorsFilter& filter);

struct TVoteItem {
  QString Name, Alias, Vote, Rate, ID;
};
struct TTrafficDay {
  QString Count, Visits, Visitors, IDDate, Day;  // Count: votes or inquiries
};
struct TBillingDay {
  QString Credit, Billings, IDDate, Day, GSM;
};

struct TVoteStatisticsReply {
  QString TotalVotes, MaxRate, Visits, Visitors, ZRCredit, GSMCredit, FreeAccess;
  std::vector<TVoteItem> Items;
  std::vector<TTrafficDay> Traffic;
  std::vector<TBillingDay> Billing;
};

struct TInquiryStatisticsReply {
  QString ZRCredit, Header, Visits, Visitors, GSMCredit, FreeAccess;
  std::vector<TTrafficDay> Traffic;
  std::vector<TBillingDay> Billing;
};

// One row per visitor; the fields of the visitors list that the billing list
// does not fill stay empty, and the other way round.
struct TVisitorRow {
  QString Name, Country, City, Currency, Phone, TypeOrCredit, TimeStamp, Kept8, Expiry, Kept9,
      MediaOrGSM, Selection, Duration, Media, CreditType;
};

// None: the load is not done (a count that is no integer, a short reply).
std::optional<TVoteStatisticsReply> ReadVoteStatistics(const core::Reply& reply);
// Counts that are no integer read as 0; a short reply is not done.
std::optional<TInquiryStatisticsReply> ReadInquiryStatistics(const core::Reply& reply);
// A row count that is no integer reads as 0 rows; a short reply is not done.
std::optional<std::vector<TVisitorRow>> ReadVisitors(const core::Reply& reply, bool billing);

// What every statistics request asks: the access point, the account, the
// period of the window's bar.
struct TStatisticsAsk {
  qint64 ID = 0;
  qint64 AccountID = 0;
  TStatisticsPeriod Period;
};
// Delimiter filter on, cache level 0; a failed request or a reply that is
// not done reads as none.
std::optional<TVoteStatisticsReply> LoadVoteStatistics(core::TServerObject& server,
                                                       const TStatisticsAsk& ask, TVoteMode mode);
std::optional<TInquiryStatisticsReply> LoadInquiryStatistics(core::TServerObject& server,
                                                             const TStatisticsAsk& ask);
std::optional<std::vector<TVisitorRow>> LoadVisitors(core::TServerObject& server,
                                                     const TStatisticsAsk& ask, bool billing,
                                                     const TVisitorsFilter& filter);

// The column slots split into rows, as every list reader unpacks them.
std::vector<QStringList> SplitRows(const core::Reply& reply, int count,
                                   const std::vector<int>& columnSlots);

}  // namespace zr::votes
