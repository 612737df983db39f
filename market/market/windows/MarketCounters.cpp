// Market counters. Each load works on a record of its own, stamped with the
// display's list reference: a row gone or a display replaced meanwhile only
// makes the answer find nothing.
#include "market/market/windows/MarketCounters.h"

#include "core/images/SocialRecords.h"
#include "core/login/Login.h"
#include "core/threads/SocialRecordsThread.h"
#include "core/wire/Guid.h"
#include "market/market/windows/DataRepeaterProd.h"

namespace zr::market {
namespace {

// Asks for the social counts of product rows and writes the answers back into them. Load and
// ToggleFan both fill a record from the row, mark the row pending and hand the record to Start;
// Answered gets it back and tells a load from a fan change by AlertID. The row is found again by
// its creation index when the answer comes, so no row pointer is held during a request.
constexpr int kCountersLoaded = 1111;
constexpr int kFanChanged = 1211;

}  // namespace

TMarketCounters::TMarketCounters(std::function<std::vector<TDataRepeaterProd*>()> rows,
                                 QObject* parent)
    : QObject(parent), rows_(std::move(rows)) {
  NewDisplay();
}

void TMarketCounters::NewDisplay() {
  // A fresh GUID sets this display apart from the earlier ones. It must change before the new rows
  // ask for counters, or their answers would be dropped with the old.
  listReference_ = QStringLiteral("List_") + core::wire::CreateGuid();
}

core::TSocialRecords TMarketCounters::Record(const TDataRepeaterProd& row) const {
  const TMarketProduct& p = row.Product();
  core::TSocialRecords r(core::Login());
  r.ListReference = listReference_;
  r.ItemReference = row.CreationIndex();
  r.ItemProdPubID = p.PubID;
  r.ItemID = p.ProdID;
  r.ItemImageID = p.ProfileImageID;
  r.ZRImageID = p.ProfileImageID;
  r.AlbumID = p.AlbumID;
  r.ImageType = 3;
  r.NBImages = 1;
  r.FansCount = row.Counters().FansCount;
  r.YouAreFan = row.Counters().YouAreFan;
  return r;
}

void TMarketCounters::Load(TDataRepeaterProd& row, int SocialType) {
  core::TSocialRecords r = Record(row);
  r.SocialAction = 0;
  r.SocialType = SocialType;
  r.AlertID = kCountersLoaded;
  row.ShowCountersPending();
  Start(r);
}

void TMarketCounters::ToggleFan(TDataRepeaterProd& row) {
  core::TSocialRecords r = Record(row);
  const core::TSessionIdentity id = core::Login().Identity.Get();
  r.SocialAction = 1;
  r.AlertID = kFanChanged;
  r.UserLogin = id.UserLogin;
  r.UserAccountID = id.AccountID;
  r.ItemAccountID = row.Product().SellerAccountID;
  row.ShowCountersPending();
  Start(r);
}

void TMarketCounters::Start(const core::TSocialRecords& record) {
  core::LoadSocialRecordsThreaded(
      core::Login(), record, this,
      [this](const core::TSocialRecords& r, bool completed) { Answered(r, completed); });
}

void TMarketCounters::Answered(const core::TSocialRecords& record, bool completed) {
  // Checked first, so a fan change answered after its display was replaced starts no reload
  // either.
  if (record.ListReference != listReference_) return;
  if (record.AlertID == kFanChanged) {
    // Whether the change went through or not, the platform's counts show.
    core::TSocialRecords reload = record;
    // The copy keeps the list reference and row index, so the reload's answer finds the same row.
    // Its load code takes it past this branch, which ends the chain after one reload.
    reload.SocialAction = 0;
    reload.SocialType = 5;
    reload.AlertID = kCountersLoaded;
    return Start(reload);
  }
  if (!completed) return;
  const std::vector<TDataRepeaterProd*> rows = rows_();
  const TDataRepeaterProd* asked = nullptr;
  for (const TDataRepeaterProd* row : rows)
    if (row->CreationIndex() == record.ItemReference) asked = row;
  if (!asked) return;
  // Both IDs must match: an answer for product 40 in publication 12 updates each row of that pair,
  // but not product 40 in publication 13.
  const qint64 pub = asked->Product().PubID, prod = asked->Product().ProdID;
  for (TDataRepeaterProd* row : rows)
    if (row->Product().PubID == pub && row->Product().ProdID == prod)
      row->ShowCounters({record.FansCount, record.CommentsCount, record.YouAreFan});
}

}  // namespace zr::market
