// One row of the relations window: a relation, a pending request or a
// suggestion, with its buttons handed to the window's handlers.
#pragma once

#include <QFrame>
#include <functional>
#include <memory>
#include <optional>

#include "core/home/windows/HomePictures.h"
#include "social/page/neighbours/IFeedRows.h"
#include "social/relations/RelationRequests.h"
#include "social/relations/UsersSearchRequests.h"

namespace Ui {
class DataRepeaterContacts;
}

namespace zr::social::relations {

class TDataRepeaterContacts;

// What the row's controls run; the window fills them.
struct TRowHandlers {
  std::function<void(TDataRepeaterContacts&)> Action;
  std::function<void(TDataRepeaterContacts&)> Switched;
  std::function<void(TDataRepeaterContacts&)> Message;
  // A click on the row, its picture or its name.
  std::function<void(TDataRepeaterContacts&)> Open;
};

// What the user changed on a relation row; the list keeps it, so a row
// bound to the record again shows it.
struct TRowState {
  std::optional<bool> SwitchOn;  // the look's until the user switches
  bool SwitchHidden = false;
  bool ActionHidden = false;
  bool Pending = false;
};

class TDataRepeaterContacts final : public QFrame {
  Q_OBJECT

 public:
  TDataRepeaterContacts(TRelationList list, TRelationRecord record, const TRowHandlers& handlers,
                        QWidget* parent);
  ~TDataRepeaterContacts() override;

  Ui::DataRepeaterContacts& Form() { return *ui_; }
  const TRelationRecord& Record() const { return record_; }
  TRelationList List() const { return list_; }
  const TRowLook& Look() const { return look_; }
  bool SwitchOn() const;
  // The row's busy indicator; while it runs the started control stays hidden.
  void SetPending(bool on);
  // A pooled row takes another record of its list, as the user left it.
  void Bind(const TRelationRecord& record, const TRowState& state);
  void ApplyState(const TRowState& state);
  // Turns the row into a search result; search rows are reused by index.
  void ShowResult(TSearchResult result, const QString& actionText);
  bool IsResult() const { return isResult_; }
  const TSearchResult& Result() const { return result_; }
  // A result's tag strips (members or people published with, and photos),
  // shown under its texts; a reused row drops the previous result's.
  void SetStrips(std::unique_ptr<page::IDataRepeaterImagesTags> people,
                 std::unique_ptr<page::IDataRepeaterImagesTags> photos);
  page::IDataRepeaterImagesTags* PeopleStrip() const { return people_.get(); }
  page::IDataRepeaterImagesTags* PhotoStrip() const { return photos_.get(); }

  // The person's picture, as every list of the window asks it.
  core::home::TPictureAsk PictureAsk() const;

  int Index = 0;

  // A relation row keeps its hinted height: long lists then lay out without
  // measuring every wrapped text again. A search result's title and details
  // run over several lines, so its height follows the list's width.
  bool hasHeightForWidth() const override { return isResult_; }
  int heightForWidth(int width) const override;

 private:
  void ApplyLook();

  std::unique_ptr<Ui::DataRepeaterContacts> ui_;
  TRelationList list_;
  TRelationRecord record_;
  TRowLook look_;
  TSearchResult result_;
  bool isResult_ = false;
  std::unique_ptr<page::IDataRepeaterImagesTags> people_;
  std::unique_ptr<page::IDataRepeaterImagesTags> photos_;
};

}  // namespace zr::social::relations
