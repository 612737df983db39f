// The inquiry editor's values as a model: filled from a load reply the way
// the window shows them, and turned into the 132 save slots from a snapshot
// taken on the main thread.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <optional>

#include "apps/common/ItemCatalogue.h"
#include "apps/inquiry/InquiryLists.h"
#include "apps/inquiry/ServiceRecord.h"
#include "apps/record/AccessPointValues.h"
#include "core/request/RequestResult.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::apps::inquiry {

// The inquiry's own besides what both editors hold.
struct TInquiryForm : TServiceRecord {
  TPhoneTags Admins;
  TCrmFields Crm;
  int TableName = -1;  // position in the CRM file identifiers
  int Restriction = 0;
  int ImportPassword = 0;  // positions in the catalogues, "None" first
  int EndPointInquiry = 0;
  int EndPointVote = 0;
};

// What filling and saving read besides the form.
struct TInquiryContext {
  qint64 ID = 0;
  qint64 AccountID = 0;
  QStringList CrmFileIDs;
  QStringList AppIDs;
  TItemCatalogue Inquiries;  // "None" first, as the menu loaded them
  TItemCatalogue Votes;
  QDate Today;
  QTime Now;
  settings::FormatSettings Format;
};

// The position of each reply slot named "Colours" in the form.
inline constexpr std::array<int, 3> kColourReplySlots{92, 93, 109};

// The steps of filling the window from an "OK" reply, but the menu.
void FillInquiryForm(TInquiryForm& form, const core::Reply& reply, const TInquiryContext& ctx);

// The refusal of a save before anything is sent: message and title.
struct TValidation {
  QString Message, Title;
};
std::optional<TValidation> ValidateInquiry(const TInquiryForm& form);

// The 132 slots but the menu's; none when no application is chosen.
std::optional<QStringList> InquirySaveSlots(const TInquiryForm& form, const TInquiryContext& ctx);

}  // namespace zr::apps::inquiry
