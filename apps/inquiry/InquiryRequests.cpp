// Laying out the inquiry save.
#include "apps/inquiry/InquiryRequests.h"

#include "apps/record/AccessPointRequests.h"
#include "platform/log/Log.h"

namespace zr::apps::inquiry {

// The form decides whether there is a save at all; the menu only adds to a list that exists.
std::optional<TAccessPointSave> PrepareInquirySave(const TInquiryForm& form,
                                                   const TInquiryContext& ctx,
                                                   const TInquiryMenu& menu) {
  std::optional<QStringList> slotList = InquirySaveSlots(form, ctx);
  if (!slotList) {
    log::Write(QStringLiteral("apps.inquiry"), QString::fromLatin1(kSaveFinalCommand),
               QStringLiteral("not sent: no application chosen"));
    return std::nullopt;
  }
  // The menu writes into the list the form has already laid out, so this has to come before the
  // list is moved into the save.
  menu.Write(*slotList);
  return TAccessPointSave(TServiceType::Inquiry, std::move(*slotList));
}

}  // namespace zr::apps::inquiry
