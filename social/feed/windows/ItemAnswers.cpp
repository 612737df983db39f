// The stand-in is owned by the application object, so it outlives every item
// that reports to it.
#include "social/feed/windows/ItemAnswers.h"

#include <QCoreApplication>
#include <QPointer>

#include "social/feed/windows/ActivityItemServices.h"
#include "social/page/windows/AccountSocialForm.h"

namespace zr::social::feed {

void TItemAnswers::SocialRecordsDone(core::TSocialRecords* record, bool) {
  if (!record) return;
  // The record's AlertID picks the handler and its ID travels as text: a record with ID 7 arrives
  // as "7".
  dispatcher_.Dispatch(
      {record->AlertID, 0, QString::number(record->ID), QString(), record->ZRComponent.data()});
}

QObject* ItemAnswersForm() {
  // The guarded pointer turns null when the application object deletes the form. The application
  // object must exist before the first call, or the form has no owner.
  static QPointer<TItemAnswers> form;
  if (!form) form = new TItemAnswers(QCoreApplication::instance());
  return form.data();
}

QObject* SocialAnswersForm() {
  // Asked anew at each call, so answers move to the page once it is made.
  if (page::TAccountSocialForm* page = CreatedSocialPage()) return page;
  return ItemAnswersForm();
}

page::TSocialDispatcher* AnswersDispatcher(QObject* form) {
  if (auto* social = qobject_cast<page::TAccountSocialForm*>(form)) return &social->Dispatcher();
  if (auto* answers = qobject_cast<TItemAnswers*>(form)) return &answers->Dispatcher();
  return nullptr;
}

void Answer(QObject* form, const page::TPageMessage& message) {
  // A null form ends here too, since both casts give null.
  if (page::TSocialDispatcher* dispatcher = AnswersDispatcher(form)) dispatcher->Dispatch(message);
}

}  // namespace zr::social::feed
