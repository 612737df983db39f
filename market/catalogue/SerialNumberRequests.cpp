// Slots and readers of the serial-number requests.
#include "market/catalogue/SerialNumberRequests.h"

#include <algorithm>

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::market {
namespace {

// Builds the slots for loading and saving a product's serial numbers, sends them, and turns the
// replies into typed results. A load yields a page or a refusal, a save yields a flag with its
// message, and both readers return nothing when there is no reply. Lists travel as one text with a
// separator after every value, the last included: "A" and "B" become "A`B`".
QString Joined(const QStringList& values) {
  QString text;
  for (const QString& v : values) {
    text += v;
    text += QLatin1Char('`');
  }
  return text;
}

}  // namespace

QStringList SerialNumbersSlots(const core::TSessionIdentity& session, qint64 ProdID, int type,
                               int block) {
  QStringList s;
  // The buffer must have its 11 entries before the indexed writes below; slots 3 to 9 keep their
  // initial value.
  core::InitializeDataBuffer(s, 11);
  s[0] = QString::number(session.AccountID);
  s[1] = QString::number(ProdID);
  s[2] = QString::number(type);
  s[10] = QString::number(block);
  return s;
}

std::optional<TSerialNumbersReply> ReadSerialNumbers(const core::RequestResult& result) {
  if (!result) return std::nullopt;
  const core::Reply& r = *result;
  // The status is checked before the columns are touched; any other text is handed back as the
  // reason.
  if (r.Text(9) != QLatin1String("OK")) return TSerialNumbersRefused{r.Text(9)};
  TSerialNumberPage page;
  page.Pages = r.Int(10).value_or(0);
  std::vector<QStringList> columns;
  // A missing or negative row count is read as 0. The four slots listed here fix the order in
  // which the columns are moved out below.
  page.Count = apps::UnpackColumns(r, std::max(0, r.Int(0).value_or(0)), {1, 2, 3, 4}, columns);
  page.References = std::move(columns[0]);
  page.SerialNumbers = std::move(columns[1]);
  page.Expiries = std::move(columns[2]);
  page.ServerIDs = std::move(columns[3]);
  return page;
}

QStringList SaveSerialNumbersSlots(const core::TSessionIdentity& session, qint64 ProdID,
                                   const TSerialNumberChanges& c) {
  QStringList s;
  core::InitializeDataBuffer(s, 16);
  s[0] = QString::number(ProdID);
  s[1] = QString::number(session.UserID);
  s[2] = session.UserLogin;
  // Each group of lists is preceded by its count, taken from one list of the group. This relies on
  // Changes filling the lists of a group together, one entry in each per row.
  s[3] = QString::number(c.NewSerialNumbers.size());
  s[4] = Joined(c.NewReferences);
  s[5] = Joined(c.NewSerialNumbers);
  s[6] = Joined(c.NewExpiries);
  s[7] = QString::number(c.CorrectedIDs.size());
  s[8] = Joined(c.CorrectedReferences);
  s[9] = Joined(c.CorrectedSerialNumbers);
  s[10] = Joined(c.CorrectedExpiries);
  s[11] = Joined(c.CorrectedIDs);
  // Deletions need just the identifiers, so this group has a count and a single list.
  s[12] = QString::number(c.DeletedIDs.size());
  s[13] = Joined(c.DeletedIDs);
  return s;
}

std::optional<TSerialNumbersSaved> ReadSerialNumbersSaved(const core::RequestResult& result) {
  if (!result) return std::nullopt;
  const core::Reply& r = *result;
  TSerialNumbersSaved saved;
  saved.Ok = r.Text(0) == QLatin1String("OK");
  saved.Message = r.Text(1);
  std::vector<QStringList> detail;
  // The detail lines are read whatever the status, so a refused save also shows them. A missing or
  // negative count gives none.
  apps::UnpackColumns(r, std::max(0, r.Int(2).value_or(0)), {3}, detail);
  for (const QString& line : detail[0]) {
    saved.Message += line;
    saved.Message += QLatin1Char('\n');
  }
  return saved;
}

core::RequestResult RequestSerialNumbers(core::TServerObject& server,
                                         const core::TSessionIdentity& session, qint64 ProdID,
                                         int type, int block) {
  return core::SendLogged(server, kCatalogueCategory, kSerialNumbersCommand,
                          SerialNumbersSlots(session, ProdID, type, block));
}

core::RequestResult RequestSaveSerialNumbers(core::TServerObject& server,
                                             const core::TSessionIdentity& session, qint64 ProdID,
                                             const TSerialNumberChanges& changes) {
  // The values hold separators put there by Joined, hence the extra argument that the page request
  // does without.
  return core::SendLogged(server, kCatalogueCategory, kSaveSerialNumbersCommand,
                          SaveSerialNumbersSlots(session, ProdID, changes), core::kUnfilteredSlots);
}

}  // namespace zr::market
