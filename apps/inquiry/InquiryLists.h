// The inquiry editor's list models: phone tags, static codes, shares, the
// billing number lists and the CRM fields with their labels and expressions.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace zr::apps::inquiry {

// Authorised phones or administrators: one tag per number. A hidden tag no
// longer counts; tags are never reused while the window lives.
class TPhoneTags final {
 public:
  struct TTag {
    QString Number;
    bool Visible = true;
  };

  // Nothing for an empty entry or the prefilled area code; nothing when a
  // visible tag holds the number. True when a tag was added.
  bool Add(const QString& entry, const QString& areaCode);
  // Every line becomes a tag unless a visible tag holds it; blank lines are
  // skipped. The number of tags added.
  int Import(const QStringList& lines);
  // Edited in place; an erased tag is hidden.
  void SetText(int tag, const QString& text);
  void Hide(int tag);
  void Clear();
  // Cleared, then one tag per entry (a load).
  void Replace(const QStringList& numbers);

  const std::vector<TTag>& Tags() const { return tags_; }
  QStringList Visible() const;
  bool Shows(const QString& number) const { return visibleCount_.value(number) > 0; }

 private:
  bool Append(const QString& number);

  std::vector<TTag> tags_;
  QHash<QString, int> visibleCount_;
};

// "Static Codes": a checked list, compared without regard to case.
class TStaticCodes final {
 public:
  // Appended checked unless empty or listed; true when appended.
  bool Add(const QString& code);
  int Import(const QStringList& lines);
  void SetChecked(int row, bool checked);
  void Clear();
  void Replace(const QStringList& codes);

  const QStringList& Codes() const { return codes_; }
  bool Checked(int row) const { return checked_.value(row); }
  QStringList CheckedCodes() const;

 private:
  QStringList codes_;
  QList<bool> checked_;
  QHash<QString, int> keys_;  // case-folded code -> count
};

// "Shares": account names shown, identifiers kept beside them.
struct TShares {
  QStringList IDs, Names;
  void Add(const QString& name, qint64 id);
  void Remove(int row);
  void Clear();
};

// "Bill Only These" and "Do not Bill These".
class TBillingNumbers final {
 public:
  enum class TOutcome { Ignored, Added, Updated, Exists };

  // The entry's number applied in the current mode; every outcome but
  // Exists leaves insert mode.
  TOutcome Apply(const QString& entry, const QString& areaCode);
  // Update mode on the row; its number, or nothing for no row.
  QString EditRow(int row);
  void Cancel() { mode_ = -1; }
  bool Remove(int row);
  void Clear();
  void Replace(const QStringList& numbers);

  const QStringList& Numbers() const { return numbers_; }
  int Mode() const { return mode_; }  // -1 insert, else the row updated

 private:
  void Count(const QString& number, int delta);

  QStringList numbers_;
  QHash<QString, int> counts_;
  int mode_ = -1;
};

// The CRM fields: names with check marks, the labels memo (one per line) and
// the expressions, kept parallel.
struct TCrmFields {
  QStringList Names;
  QList<bool> Checked;
  QStringList Labels;
  QStringList Expressions;  // expression entries: "{$}" for ",", "[$]" for a break

  // Selected names, labels and expressions, then the file's other fields
  // unchecked with their own name as label and expression.
  void Fill(const QStringList& names, const QStringList& labels, const QStringList& expressions,
            const QStringList& others);
  void Clear();
  // The field's new row; the row itself when it cannot move.
  int MoveUp(int row);
  int MoveDown(int row);
  void CheckAll(bool checked);
  // The checked fields' names, labels and expressions as a save sends them:
  // a " " label for a field without one, "," made ".".
  void SaveLists(QStringList& names, QStringList& labels, QStringList& expressions) const;

 private:
  void Swap(int a, int b);
};

}  // namespace zr::apps::inquiry
