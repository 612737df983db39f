// The inquiry fill, the alerts reply and imported lines: they never fail, a
// filled inquiry always writes 132 slots, an alerts load always writes 75,
// and imported lines hold no line breaks.
#include "apps/alerts/SmsSettingsRequests.h"
#include "apps/inquiry/InquiryForm.h"
#include "apps/inquiry/ScriptTexts.h"
#include "fuzz/FuzzSupport.h"

using namespace zr::apps;

namespace {

// Fills an inquiry form from the reply's slots under a fixed context, then saves it. Identifiers,
// date, time and format are constants, so the outcome depends on the reply alone and a failing
// input can be replayed.
void FillAndSave(const zr::core::Reply& reply) {
  inquiry::TInquiryContext ctx;
  ctx.ID = 5101;
  ctx.AppIDs = {"901"};
  ctx.CrmFileIDs = {"77"};
  ctx.Inquiries.InsertNone();
  ctx.Votes.InsertNone();
  ctx.Today = QDate(2026, 1, 1);
  ctx.Now = QTime(12, 0);
  ctx.Format = zr::settings::FormatSettings::Invariant();
  inquiry::TInquiryForm form;
  form.Currency.Entries = {"XAF"};
  inquiry::FillInquiryForm(form, reply, ctx);
  // Set after the fill, so the save sees index 0 whatever the reply put there.
  form.Application = 0;
  const std::optional<QStringList> slotList = inquiry::InquirySaveSlots(form, ctx);
  // An empty optional fails as well: the save must give slots for any reply.
  ZR_FUZZ_CHECK(slotList && slotList->size() == 132);
  ZR_FUZZ_CHECK(form.Crm.Names.size() == form.Crm.Labels.size());
  ZR_FUZZ_CHECK(form.Crm.Names.size() == form.Crm.Expressions.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = zr::fuzz::Bytes(data, size);
  QStringList slotList = QString::fromUtf8(bytes).split(QChar(u'\0'));
  FillAndSave(zr::core::Reply(slotList));
  // Splitting gives at least one item even for empty input, so index 0 exists. The forced "OK"
  // comes after FillAndSave, which needs the slot as the input gave it.
  slotList[0] = QStringLiteral("OK");
  if (const auto values = alerts::ReadSmsSettings(zr::core::Reply(slotList)))
    ZR_FUZZ_CHECK(alerts::SmsSaveSlots(1001, *values).size() == alerts::kSaveSlotCount);
  for (const QString& line : inquiry::DecodeImportLines(bytes))
    ZR_FUZZ_CHECK(!line.contains(u'\n'));
  inquiry::TPhoneTags tags;
  tags.Import(inquiry::DecodeImportLines(bytes));
  // A null QString equals an empty one, so this rules out blank visible tags.
  ZR_FUZZ_CHECK(!tags.Visible().contains(QString()));
  return 0;
}
