// The road to every modal dialog: windows and scripts ask the provider, tests
// install one that answers without showing anything.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/records/ClientRecords.h"

namespace zr::core::windows {

// One line of the column-totals window.
struct TGridTotalRow {
  QString Column;
  QString Total;
};

struct TGridTotals {
  QString Caption;
  std::vector<TGridTotalRow> Rows;
};

class IDialogProvider {
 public:
  virtual ~IDialogProvider() = default;

  // The program-wide message box; an empty text shows nothing.
  virtual records::TAllResultType ShowMessage(const QString& Texte, const QString& Header,
                                              int FontSize, int DisCount, int MessageBip) = 0;
  // The yes/no dialog: true only for "Yes".
  virtual bool SelectAction(const QString& Texte, const QString& Header, int FontSize) = 0;
  // The date picker: the chosen date as short date text, or the fallback.
  virtual QString GetDdate(const QString& GotoDate, const QString& MinDate, const QString& MaxDate,
                           const QString& Info) = 0;
  // The picture crop: the cut's file, the file unchanged, or empty.
  virtual QString ResizeImage(const QString& FileName) = 0;
  // The column-totals window.
  virtual void ShowGridTotal(const TGridTotals& totals) = 0;
  // A save-file dialog; empty when cancelled.
  virtual QString SaveFileName(const QString& suggestedName) = 0;
  // An open-file dialog for one existing file, no filter; empty when cancelled.
  virtual QString OpenFileName() { return {}; }
  // An open-file dialog for several existing files of the filter given (none
  // when empty, else Qt's "Name (*.a *.b)"); empty when cancelled.
  virtual QStringList OpenFileNames(const QString&, const QString&) { return {}; }
  // An open-file dialog for one existing file of the filter given, with its
  // title; empty when cancelled.
  virtual QString OpenFileNameFiltered(const QString&, const QString&) { return {}; }
  // A save-file dialog with its title, the proposed name and a filter;
  // empty when cancelled.
  virtual QString SaveFileNameFiltered(const QString&, const QString&, const QString&) {
    return {};
  }
  // The platform's plain message box: the text and OK, no title.
  virtual void ShowPlainMessage(const QString&) {}

  // The pickers.
  // The account search: ResultBoolean tells whether one was picked; then
  // ResultString the name, ResultInteger the account, ResultInteger1 the
  // user, Indexe the country and Comment the city.
  virtual records::TAllResultType GetAccountName(const QString& Initials) = 0;
  // The item picker: the pick's caption and identifier, or nothing. The
  // caller's lists, when given, replace the loaded ones.
  virtual QStringList GetItemID(int ItemType, const QString& TextInfosStr,
                                const QStringList* ItemsList, const QStringList* ItemsIDsList) = 0;
};

// Answers every dialog as a user who closes it at once: no message result,
// "No", the fallback date, the picture left as it is, no file, no pick.
class TCancelDialogProvider : public IDialogProvider {
 public:
  records::TAllResultType ShowMessage(const QString& Texte, const QString& Header, int FontSize,
                                      int DisCount, int MessageBip) override;
  bool SelectAction(const QString& Texte, const QString& Header, int FontSize) override;
  QString GetDdate(const QString& GotoDate, const QString& MinDate, const QString& MaxDate,
                   const QString& Info) override;
  QString ResizeImage(const QString& FileName) override;
  void ShowGridTotal(const TGridTotals& totals) override;
  QString SaveFileName(const QString& suggestedName) override;
  records::TAllResultType GetAccountName(const QString& Initials) override;
  QStringList GetItemID(int ItemType, const QString& TextInfosStr, const QStringList* ItemsList,
                        const QStringList* ItemsIDsList) override;
};

// The process's provider (any thread). Until one is set, the cancelling one.
std::shared_ptr<IDialogProvider> DialogProvider();
// An empty pointer restores the cancelling provider.
void SetDialogProvider(std::shared_ptr<IDialogProvider> provider);

// Installs a provider for a scope and puts the previous one back.
class TScopedDialogProvider final {
 public:
  explicit TScopedDialogProvider(std::shared_ptr<IDialogProvider> provider);
  ~TScopedDialogProvider();
  TScopedDialogProvider(const TScopedDialogProvider&) = delete;
  TScopedDialogProvider& operator=(const TScopedDialogProvider&) = delete;

 private:
  std::shared_ptr<IDialogProvider> previous_;
};

}  // namespace zr::core::windows
