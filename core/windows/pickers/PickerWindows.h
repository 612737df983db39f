// The three pickers, created on first use and kept while the program runs;
// the dialog provider reaches the two modal ones through them.
#pragma once

#include <QObject>
#include <memory>

#include "core/windows/QtDialogProvider.h"

namespace zr::core::windows {

class TAccountSearch;
class TAccountItemImageSelect;
class TAccountItemSelect;

class TPickerWindows final : public QObject {
  Q_OBJECT

 public:
  // Main thread, after the application object; one at a time.
  explicit TPickerWindows(QObject* parent = nullptr);
  ~TPickerWindows() override;

  // The running program's pickers; none before one was made.
  static TPickerWindows* Current();

  TAccountSearch& AccountSearch();
  TAccountItemImageSelect& AccountItemImageSelect();
  TAccountItemSelect& AccountItemSelect();

  // The modal pickers as the Qt dialog provider shows them.
  TPickerDialogs Dialogs();

 private:
  std::unique_ptr<TAccountSearch> accountSearch_;
  std::unique_ptr<TAccountItemImageSelect> itemImageSelect_;
  std::unique_ptr<TAccountItemSelect> itemSelect_;
};

}  // namespace zr::core::windows
