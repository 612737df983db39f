// The vote editor's fill and save and the access points list's rows: they
// never fail, a filled vote always writes 132 slots once its choices are
// made, and every list row has one cell per column.
#include "apps/list/UssdListRequests.h"
#include "fuzz/FuzzSupport.h"
#include "votes/editor/VoteRecord.h"

using namespace zr;

namespace {

void FillAndSave(const core::Reply& reply) {
  votes::TVoteContext ctx;
  ctx.ID = 5301;
  ctx.AccountID = 1001;
  ctx.AppIDs = {"904"};
  ctx.Today = QDate(2026, 1, 1);
  ctx.Now = QTime(12, 0);
  ctx.Format = settings::FormatSettings::Invariant();
  votes::TVoteRecord record;
  record.Currency.Entries = {"XAF"};
  votes::FillVoteRecord(record, reply, ctx);
  votes::NormaliseRate(record);
  ZR_FUZZ_CHECK(apps::IsInt32(record.Texts.value(QStringLiteral("EditRate"))));
  ZR_FUZZ_CHECK(record.Shares.IDs.size() == record.Shares.Names.size());
  record.Application = 0;
  record.AccessCode = {{QStringLiteral("*805#")}, 0};
  const std::optional<QStringList> slotList = votes::VoteSaveSlots(record, ctx);
  ZR_FUZZ_CHECK(slotList && slotList->size() == 132);
  ZR_FUZZ_CHECK(slotList->value(15) == QStringLiteral("3"));
}

void ReadList(const core::Reply& reply) {
  const apps::TUssdListPage page =
      apps::ReadUssdList(reply, {{QStringLiteral("902")}, {QStringLiteral("Quiz")}, u'.'});
  ZR_FUZZ_CHECK(int(page.List.size()) == page.Rows);
  for (const apps::TGridRow& row : page.List)
    ZR_FUZZ_CHECK(row.Cells.size() == apps::UssdListHeaders().size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::Bytes(data, size);
  const QStringList slotList = QString::fromUtf8(bytes).split(QChar(u'\0'));
  FillAndSave(core::Reply(slotList));
  ReadList(core::Reply(slotList));
  for (const QString& line : votes::ImportedLines(bytes))
    ZR_FUZZ_CHECK(!line.isEmpty() && !line.contains(u'\n'));
  return 0;
}
