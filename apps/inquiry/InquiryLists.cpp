// The inquiry list models; duplicates are found by hash, so long imports
// stay linear.
#include "apps/inquiry/InquiryLists.h"

#include "apps/menu/InquiryMenu.h"

namespace zr::apps::inquiry {
namespace {

// Holds the editor's lists of phones, codes, shares, billing numbers and CRM fields. Phones, codes
// and billing numbers keep a hash of counts beside the list, and a change to the list has to be
// matched in the counts or later duplicate checks go wrong. Codes, shares and CRM fields are
// spread over parallel lists where one index means one entry, so rows are added, removed and
// swapped in all of them together. Codes are compared without regard to case, the other numbers
// exactly.
QString CodeKey(const QString& code) {
  return code.toCaseFolded();
}

// A list too short for either row is left as it is. Only the upper bound is tested, so callers
// must not pass a negative row.
template <class List>
void SwapAt(List& list, int a, int b) {
  if (a < list.size() && b < list.size()) list.swapItemsAt(a, b);
}

}  // namespace

bool TPhoneTags::Append(const QString& number) {
  if (Shows(number)) return false;
  tags_.push_back({number, true});
  ++visibleCount_[number];
  return true;
}

bool TPhoneTags::Add(const QString& entry, const QString& areaCode) {
  // An entry equal to the area code has no number after it and is treated like an empty one.
  if (entry.isEmpty() || entry == areaCode) return false;
  return Append(entry);
}

int TPhoneTags::Import(const QStringList& lines) {
  int added = 0;
  for (const QString& line : lines)
    if (!line.trimmed().isEmpty() && Append(line)) ++added;
  // Counts only the lines that became tags; blank lines and numbers already shown are left out.
  return added;
}

// Editing does not look for duplicates, so two visible tags may hold the same number. That is why
// a count is kept: with "7" on two tags, hiding one still leaves a count of 1.
void TPhoneTags::SetText(int tag, const QString& text) {
  if (tag < 0 || tag >= int(tags_.size()) || !tags_[tag].Visible) return;
  if (text.isEmpty()) return Hide(tag);
  --visibleCount_[tags_[tag].Number];
  tags_[tag].Number = text;
  ++visibleCount_[text];
}

void TPhoneTags::Hide(int tag) {
  if (tag < 0 || tag >= int(tags_.size()) || !tags_[tag].Visible) return;
  // The tag stays in tags_ so that the positions of the tags after it do not shift.
  tags_[tag].Visible = false;
  --visibleCount_[tags_[tag].Number];
}

void TPhoneTags::Clear() {
  // Tags are hidden, not erased. Starting empty, a Replace with three different numbers and then
  // one with two leaves five tags, the first three hidden.
  for (TTag& tag : tags_) tag.Visible = false;
  visibleCount_.clear();
}

void TPhoneTags::Replace(const QStringList& numbers) {
  Clear();
  for (const QString& number : numbers) Append(number);
}

QStringList TPhoneTags::Visible() const {
  QStringList numbers;
  for (const TTag& tag : tags_)
    if (tag.Visible) numbers << tag.Number;
  return numbers;
}

bool TStaticCodes::Add(const QString& code) {
  // After "AB1" the code "ab1" is refused, and the list keeps the first spelling.
  if (code.isEmpty() || keys_.value(CodeKey(code)) > 0) return false;
  codes_ << code;
  checked_ << true;
  ++keys_[CodeKey(code)];
  return true;
}

int TStaticCodes::Import(const QStringList& lines) {
  int added = 0;
  for (const QString& line : lines)
    if (Add(line)) ++added;
  return added;
}

void TStaticCodes::SetChecked(int row, bool checked) {
  if (row >= 0 && row < checked_.size()) checked_[row] = checked;
}

void TStaticCodes::Clear() {
  codes_.clear();
  checked_.clear();
  keys_.clear();
}

void TStaticCodes::Replace(const QStringList& codes) {
  Clear();
  // Going through Add drops duplicates and empty codes and leaves the rest checked.
  for (const QString& code : codes) Add(code);
}

QStringList TStaticCodes::CheckedCodes() const {
  QStringList out;
  for (int i = 0; i < codes_.size(); ++i)
    if (checked_[i]) out << codes_[i];
  return out;
}

void TShares::Add(const QString& name, qint64 id) {
  Names << name;
  IDs << QString::number(id);
}

void TShares::Remove(int row) {
  if (row < 0 || row >= Names.size()) return;
  Names.removeAt(row);
  // Names and ids are filled from separate reply slots and may differ in length, so the ids have
  // their own bound.
  if (row < IDs.size()) IDs.removeAt(row);
}

void TShares::Clear() {
  IDs.clear();
  Names.clear();
}

void TBillingNumbers::Count(const QString& number, int delta) {
  // An entry is removed when it reaches zero, so that contains in Apply means the number is really
  // on the list.
  if ((counts_[number] += delta) <= 0) counts_.remove(number);
}

TBillingNumbers::TOutcome TBillingNumbers::Apply(const QString& entry, const QString& areaCode) {
  if (entry.isEmpty() || entry == areaCode) {
    // An empty entry or a bare area code also ends an update in progress, so the next entry is
    // added as a new row.
    mode_ = -1;
    return TOutcome::Ignored;
  }
  // mode_ is the row being updated, set by EditRow; a negative or outdated row means the entry is
  // added.
  if (mode_ < 0 || mode_ >= numbers_.size()) {
    mode_ = -1;
    if (counts_.contains(entry)) return TOutcome::Exists;
    numbers_ << entry;
    Count(entry, 1);
    return TOutcome::Added;
  }
  // The row's own number must not count as a duplicate. With "5" and "7" listed and row 0 in
  // update, "5" has count 1 against atRow 1 and is accepted, while "7" has count 1 against 0 and
  // exists. In that case mode_ stays, so the next entry still updates row 0.
  const int atRow = numbers_[mode_] == entry ? 1 : 0;
  if (counts_.value(entry) > atRow) return TOutcome::Exists;
  // The old number is uncounted before the next line overwrites it.
  Count(numbers_[mode_], -1);
  numbers_[mode_] = entry;
  Count(entry, 1);
  mode_ = -1;
  return TOutcome::Updated;
}

QString TBillingNumbers::EditRow(int row) {
  if (row < 0 || row >= numbers_.size()) return {};
  mode_ = row;
  return numbers_[row];
}

bool TBillingNumbers::Remove(int row) {
  if (row < 0 || row >= numbers_.size()) return false;
  Count(numbers_[row], -1);
  numbers_.removeAt(row);
  // The row being updated may have moved or gone.
  mode_ = -1;
  return true;
}

void TBillingNumbers::Clear() {
  numbers_.clear();
  counts_.clear();
  mode_ = -1;
}

void TBillingNumbers::Replace(const QStringList& numbers) {
  Clear();
  // The numbers are taken as given, duplicates included, so a count can be 2 and removing one row
  // leaves the other counted.
  numbers_ = numbers;
  for (const QString& number : numbers) Count(number, 1);
}

void TCrmFields::Fill(const QStringList& names, const QStringList& labels,
                      const QStringList& expressions, const QStringList& others) {
  Names = names;
  Checked = QList<bool>(names.size(), true);
  Labels = labels;
  Expressions = expressions;
  // Labels and expressions line up with the names before the others join.
  while (Labels.size() < Names.size()) Labels << QString();
  while (Expressions.size() < Names.size()) Expressions << QString();
  // Extra labels and expressions are cut off, or the others appended below would land on the wrong
  // rows. Names A and B with the single label x and the other field C give the labels x, empty and
  // C.
  Labels = Labels.mid(0, Names.size());
  Expressions = Expressions.mid(0, Names.size());
  for (const QString& other : others) {
    Names << other;
    Checked << false;
    Labels << other;
    Expressions << other;
  }
}

void TCrmFields::Clear() {
  Names.clear();
  Checked.clear();
  Labels.clear();
  Expressions.clear();
}

void TCrmFields::Swap(int a, int b) {
  SwapAt(Names, a, b);
  SwapAt(Checked, a, b);
  SwapAt(Labels, a, b);
  SwapAt(Expressions, a, b);
}

// Returns the row where the field now stands, so the caller can keep it selected; a row that
// cannot move comes back unchanged.
int TCrmFields::MoveUp(int row) {
  if (row <= 0 || row >= Names.size()) return row;
  Swap(row, row - 1);
  return row - 1;
}

int TCrmFields::MoveDown(int row) {
  // The last row has nothing below it; for an empty list the limit is -1, so no row passes.
  if (row < 0 || row >= Names.size() - 1) return row;
  Swap(row, row + 1);
  return row + 1;
}

void TCrmFields::CheckAll(bool checked) {
  Checked.fill(checked);
}

void TCrmFields::SaveLists(QStringList& names, QStringList& labels,
                           QStringList& expressions) const {
  names.clear();
  labels.clear();
  expressions.clear();
  for (int i = 0; i < Names.size(); ++i) {
    if (!Checked.value(i)) continue;
    names << Names[i];
    // An empty label goes out as a single space, while an empty expression stays empty.
    labels << (Labels.value(i).isEmpty() ? QStringLiteral(" ") : Labels.value(i));
    expressions << Expressions.value(i);
  }
  // Works on the copies gathered above, so the editor's own lists do not change.
  NormaliseCrmFields(names, labels, expressions);
}

}  // namespace zr::apps::inquiry
