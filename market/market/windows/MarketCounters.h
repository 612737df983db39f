// The fans and comments counters of the market's product rows: one load per
// row of a display, and the fan change that reloads them.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

namespace zr::core {
struct TSocialRecords;
}

namespace zr::market {

class TDataRepeaterProd;

class TMarketCounters final : public QObject {
 public:
  // `rows`: the product rows of the shown display, read at each answer.
  TMarketCounters(std::function<std::vector<TDataRepeaterProd*>()> rows, QObject* parent);

  // A new display: answers of the older ones are dropped.
  void NewDisplay();
  // The counters of one row; every row of the same product shows them.
  void Load(TDataRepeaterProd& row, int SocialType = 5);
  // Joins or leaves the row's fans, then reloads its counters.
  void ToggleFan(TDataRepeaterProd& row);
  const QString& ListReference() const { return listReference_; }

 private:
  core::TSocialRecords Record(const TDataRepeaterProd& row) const;
  void Start(const core::TSocialRecords& record);
  void Answered(const core::TSocialRecords& record, bool completed);

  std::function<std::vector<TDataRepeaterProd*>()> rows_;
  QString listReference_;
};

}  // namespace zr::market
