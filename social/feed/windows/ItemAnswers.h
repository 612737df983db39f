// Where an activity item's answers land: the social page it sits on, or,
// for an item shown while no page was made, a stand-in that takes the same
// item codes.
#pragma once

#include <QObject>

#include "core/threads/SocialRecordsThread.h"
#include "social/page/PageCodes.h"
#include "social/page/windows/SocialDispatcher.h"

namespace zr::social::feed {

class TItemAnswers final : public QObject, public core::ISocialRecordsAlert {
  Q_OBJECT

 public:
  using QObject::QObject;
  page::TSocialDispatcher& Dispatcher() { return dispatcher_; }
  // As the page does: the record's code, with its display index.
  void SocialRecordsDone(core::TSocialRecords* record, bool completed) override;

 private:
  page::TSocialDispatcher dispatcher_;
};

// The stand-in, made on first use and kept by the application.
QObject* ItemAnswersForm();

// The dispatcher of a social page or of the stand-in; none for another form.
page::TSocialDispatcher* AnswersDispatcher(QObject* form);

// The social page once made, else the stand-in: where an item made for no
// window of its own answers.
QObject* SocialAnswersForm();

// One answer to `form`'s dispatcher; nothing for a form that takes none.
void Answer(QObject* form, const page::TPageMessage& message);

}  // namespace zr::social::feed
