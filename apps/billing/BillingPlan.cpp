// Billing plan record: save slots, load reply, section rules.
#include "apps/billing/BillingPlan.h"

#include "apps/record/AccessPointValues.h"
#include "core/wire/FieldLists.h"

namespace zr::apps {
namespace {

// The highest slot filled below is 32; that one and the others left unassigned, such as 16 and 17,
// keep what InitializeDataBuffer put there.
constexpr int kSaveSlotCount = 42;

// Slots of the load reply only; the save request has its own order, for example Disabled is 20
// here and 3 there. Monday starts a run of seven days, 5 to 11. Links have identifiers before
// names, operators the other way round.
enum TPlanReply : int {
  Status = 0,
  AllDates = 1,
  DateFrom = 2,
  DateTo = 3,
  AllDays = 4,
  Monday = 5,
  Expiry = 12,
  XValue = 13,
  FirstAccessOnly = 14,
  EachAccess = 15,
  ZRCredit = 18,
  Currency = 19,
  Disabled = 20,
  StatusLock = 21,
  HourFrom = 22,
  HourTo = 23,
  AllTimes = 24,
  ExtCredit = 25,
  Channel = 26,
  DenyMultiple = 27,
  LinkIDs = 28,
  LinkNames = 29,
  LinkID = 30,
  OperatorNames = 31,
  OperatorIDs = 32,
  OperatorID = 33,
};

QString Flag(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Replaces empty text alone; anything else, even if not a number, passes unchanged.
QString ZeroWhenEmpty(const QString& text) {
  return text.isEmpty() ? QStringLiteral("0") : text;
}

// A chooser's lists from two comma-separated slots, "0" and an empty name
// first, names fitted to the identifiers so that both stay parallel.
void ReadChooser(const core::Reply& reply, int idsSlot, int namesSlot, QStringList& ids,
                 QStringList& names) {
  core::GetIDListDyn(reply.Text(idsSlot), ids, u",", true, false, false);
  core::GetIDListDyn(reply.Text(namesSlot), names, u",", true, false, false);
  while (names.size() < ids.size()) names.append(QString());
  // Fitting comes before the two prepends, so both lists grow by the same one entry. Identifiers
  // 5, 8, 9 with names A, B end as 0, 5, 8, 9 and empty, A, B, empty.
  names = names.mid(0, ids.size());
  ids.prepend(QStringLiteral("0"));
  names.prepend(QString());
}

// The index named by the slot's number, -1 when it is no index below `count`.
int IndexIn(const core::Reply& reply, int slot, int count) {
  return ReadIndex(reply.Text(slot), count).value_or(-1);
}

// The two comparisons give opposite defaults. A day or an "all" flag is off only for exactly "0",
// so an empty slot leaves the plan unrestricted; the other flags are on only for exactly "1", so
// an empty slot leaves them off.
void ReadFlags(const core::Reply& reply, TBillingPlan& plan) {
  plan.AllDates = reply.Text(AllDates) != QStringLiteral("0");
  plan.AllDays = reply.Text(AllDays) != QStringLiteral("0");
  for (int day = 0; day < 7; ++day)
    plan.Days[size_t(day)] = reply.Text(Monday + day) != QStringLiteral("0");
  plan.FirstAccessOnly = reply.Text(FirstAccessOnly) == QStringLiteral("1");
  plan.EachAccess = reply.Text(EachAccess) == QStringLiteral("1");
  plan.Disabled = reply.Text(Disabled) == QStringLiteral("1");
  plan.AllTimes = reply.Text(AllTimes) != QStringLiteral("0");
  plan.DenyMultiple = reply.Text(DenyMultiple) == QStringLiteral("1");
}

}  // namespace

// The position is the stored value: index 4, "After X Days", is sent as 4 and read back as 4.
// Reordering or inserting entries would change the meaning of saved plans.
const QStringList& ExpiryEntries() {
  static const QStringList entries{
      QStringLiteral("Never"),           QStringLiteral("After X Seconds"),
      QStringLiteral("After X Minutes"), QStringLiteral("After X Hours"),
      QStringLiteral("After X Days"),    QStringLiteral("After X Week"),
      QStringLiteral("After X Months"),  QStringLiteral("After X Year")};
  return entries;
}

QStringList BillingSaveSlots(const TBillingPlanKey& key, const TBillingPlan& plan) {
  QStringList s;
  core::InitializeDataBuffer(s, kSaveSlotCount);
  s[0] = QString::number(key.ID);
  s[1] = QString::number(key.AccountID);
  s[2] = QString::number(key.UserID);
  s[3] = Flag(plan.Disabled);
  s[4] = Flag(plan.AllDates);
  s[5] = DateText(plan.From);
  s[6] = DateText(plan.To);
  s[7] = Flag(plan.AllDays);
  // Fills slots 8 to 14, in the same day order that ReadFlags uses.
  for (int day = 0; day < 7; ++day) s[8 + day] = Flag(plan.Days[size_t(day)]);
  s[15] = ZeroWhenEmpty(plan.ZRCredit);
  // Keeps the first three characters, so "EUR - Euro" is sent as "EUR"; shorter text is sent as it
  // is.
  s[18] = plan.Currency.left(3);
  s[19] = QString::number(plan.Expiry);
  s[20] = ZeroWhenEmpty(plan.XValue);
  s[21] = Flag(plan.FirstAccessOnly);
  s[22] = Flag(plan.EachAccess);
  s[23] = ZeroWhenEmpty(plan.ExtCredit);
  s[24] = QString::number(key.AccessPointNEng);
  s[25] = QString::number(key.AccessPointType);
  s[26] = Flag(plan.AllTimes);
  s[27] = TimeText(plan.HourFrom);
  s[28] = TimeText(plan.HourTo);
  s[29] = QString::number(plan.Channel);
  // Link and operator are sent as identifiers, not as positions in their choosers.
  s[30] = Flag(plan.DenyMultiple);
  s[31] = plan.LinkID;
  s[32] = plan.OperatorID;
  return s;
}

// Today and now are passed in and replace dates and times that cannot be read. Currency, expiry,
// channel, link and operator are returned beside the plan, not inside it, so the caller must carry
// them over before saving.
std::optional<TLoadedBillingPlan> ReadBillingPlan(const core::Reply& reply, QDate today,
                                                  QTime now) {
  if (reply.Text(Status) != QStringLiteral("OK")) return std::nullopt;
  TLoadedBillingPlan loaded;
  TBillingPlan& plan = loaded.Plan;
  plan.ZRCredit = ZeroWhenEmpty(reply.Text(ZRCredit));
  plan.ExtCredit = ZeroWhenEmpty(reply.Text(ExtCredit));
  // An empty count loads as 1, while BillingSaveSlots writes an empty one as 0.
  plan.XValue = reply.Text(XValue).isEmpty() ? QStringLiteral("1") : reply.Text(XValue);
  plan.From = ReadDate(reply.Text(DateFrom)).value_or(today);
  plan.To = ReadDate(reply.Text(DateTo)).value_or(today);
  plan.HourFrom = ReadTime(reply.Text(HourFrom)).value_or(now);
  plan.HourTo = ReadTime(reply.Text(HourTo)).value_or(now);
  ReadFlags(reply, plan);
  loaded.Currency = reply.Text(Currency);
  loaded.StatusLock = reply.Text(StatusLock) == QStringLiteral("1");
  loaded.Expiry = IndexIn(reply, Expiry, int(ExpiryEntries().size()));
  // Accepts 0, 1 and 2; other text gives -1.
  loaded.Channel = IndexIn(reply, Channel, 3);
  ReadChooser(reply, LinkIDs, LinkNames, loaded.LinkIDs, loaded.LinkNames);
  // The search starts at 1 to pass over the added "0" entry, and a miss of -1 is raised to 0. With
  // 0, 5, 8 in the list, "8" gives 2 and "7" gives 0, the empty choice.
  loaded.Link = std::max(0, int(loaded.LinkIDs.indexOf(reply.Text(LinkID), 1)));
  ReadChooser(reply, OperatorIDs, OperatorNames, loaded.OperatorIDs, loaded.OperatorNames);
  loaded.Operator = std::max(0, int(loaded.OperatorIDs.indexOf(reply.Text(OperatorID), 1)));
  return loaded;
}

// Sets the three sections both ways, so an unlocked plan turns them on even if they were off
// before; Cost and Type keep their values.
TBillingSections ApplyStatusLock(TBillingSections sections, bool locked) {
  sections.Status = sections.Period = sections.WeekDays = !locked;
  return sections;
}

// Index 0 is the empty choice and -1 no choice, and both count as free. Period and WeekDays are
// also set by ApplyStatusLock, so when both rules are applied in turn the later call decides those
// two.
TBillingSections ApplyLinkRule(TBillingSections sections, int linkIndex) {
  const bool free = linkIndex < 1;
  sections.WeekDays = sections.Cost = sections.Type = sections.Period = free;
  return sections;
}

}  // namespace zr::apps
