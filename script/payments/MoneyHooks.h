// The accounts' money hook scripts of one movement: found in the hook settings of the payer, the
// receiver and the head office, each active one run in a child interpreter on the movement's
// connection.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::interp {
class IServiceObject;
}

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

// One hook point: its column pair, the reference it gives an empty one, and whether its runs
// are silenced.
struct THookPoint {
  const char* FlagColumn;
  const char* CodeColumn;
  const char* ReferenceDefault;
  bool Silent;
};

inline constexpr THookPoint kPinFailHooks{"OnCreditOutPinFail", "OnCreditOutPinFailCode",
                                          "Fast Transfer", true};
inline constexpr THookPoint kBeforeHooks{"OnBeforeCreditInOut", "OnBeforeCreditInOutCode",
                                         "Transfer", true};
inline constexpr THookPoint kAfterHooks{"OnCreditInOut", "OnCreditInOutCode", "Fast Transfer",
                                        false};
inline constexpr THookPoint kCollectBeforeHooks{"OnBeforeCreditInOut", "OnBeforeCreditInOutCode",
                                                "Credit Collect", true};
inline constexpr THookPoint kCollectAfterHooks{"OnCreditInOut", "OnCreditInOutCode",
                                               "Credit Collect", false};

// What a movement tells its hooks. Reference is the movement's own and takes a point's default.
struct TMovement {
  qint64 FromAccountID = 0, ToAccountID = 0;
  QString FromAccountName, ToAccountName;
  double Amount = 0;
  QString Currency;
  int CreditType = 0;
  QString Reference;
  qint64 FromUserID = 0;
  bool System = false;
  int QrID = 0;
  int CreditTypeOutput = -1;
  QString SystemReference;
  // The hook session's AccountID when the caller's is 0 (0: kept).
  qint64 SessionAccountID = 0;
};

// The hook's parameter text for the row of an account; empty for none.
using THookParameters = std::function<QString(qint64 HookAccountID)>;
// True when the answer ends the point (it is then the point's answer).
using THookAnswerEnds = std::function<bool(const QString& Answer)>;

class TMoneyHooks final {
 public:
  // One settings row: its account and the texts of the hook columns read.
  struct TSettingsRow {
    qint64 AccountID = 0;
    std::vector<std::pair<QString, QString>> Columns;
  };

  explicit TMoneyHooks(runtime::TServerObjectLight& Object);
  // Frees the interpreter and hands the pooled object back, whatever happened.
  ~TMoneyHooks();
  TMoneyHooks(const TMoneyHooks&) = delete;
  TMoneyHooks& operator=(const TMoneyHooks&) = delete;

  // Runs the point's active hooks in the order the database gives them; the first answer that
  // Ends accepts is returned. Database and run failures are raised.
  std::optional<QString> Run(const THookPoint& Point, TMovement& Movement,
                             const THookParameters& Parameters, const THookAnswerEnds& Ends);

  // Test seam: after each run, the variables it was given and its answer.
  using TRan = std::function<void(const THookPoint& Point,
                                  const std::vector<interp::TiVariableRecord>& Variables,
                                  const QString& Answer)>;
  TRan Ran;

  // The movement's settings rows read by the caller (all three hook points' columns), used by
  // every later point instead of a read of its own.
  void KnowSettings(std::vector<TSettingsRow> Rows) { settings_ = std::move(Rows); }
  // The hook columns a caller reads for KnowSettings.
  static QStringList SettingsColumns();

 private:
  void MakeObjects();
  std::vector<TSettingsRow> ReadSettings(const THookPoint& Point, const TMovement& Movement);
  void FillVariables(const TMovement& Movement, qint64 HookAccountID, const QString& Parameters);
  void CopySession(const TMovement& Movement, qint64 HookAccountID);
  QString RunOne(const THookPoint& Point, const QString& Code);

  runtime::TServerObjectLight& object_;
  std::unique_ptr<interp::TRunState> compiler_;
  std::unique_ptr<interp::TiCodeSource> code_;
  interp::IServiceObject* pooled_ = nullptr;
  std::unique_ptr<runtime::TServerObjectLight> own_;  // without a runtime layer
  std::optional<std::vector<TSettingsRow>> settings_;
};

}  // namespace zr::payments
