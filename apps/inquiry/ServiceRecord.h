// What the inquiry and vote editors hold alike: the control values by name,
// dates, requirement and display sets, margins, colours and the lists.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>

#include "apps/inquiry/InquiryLists.h"
#include "apps/record/AccessPointValues.h"

namespace zr::apps::inquiry {

// A chooser: its entries and the chosen position (-1 none).
struct TChoice {
  QStringList Entries;
  int Chosen = -1;
};

struct TServiceRecord {
  QHash<QString, QString> Texts;  // by control
  QHash<QString, bool> Flags;
  QHash<QString, int> Indexes;  // -1 none chosen
  QDate StartDate, StopDate;
  QTime StartTime, StopTime;
  TRequirements Requirements{};
  TDisplayOptions DisplayOptions{};
  TMargins MenuMargins, ActivityMargins;
  // The menu, border and text colour panels.
  std::array<qint32, 3> Colours{-1, -1, -1};
  TPhoneTags Phones;
  TStaticCodes Codes;
  TShares Shares;
  TBillingNumbers BillOnly, DoNotBill;
  int Application = -1;  // position in the application identifiers
  TChoice Currency, AccessCode;
};

}  // namespace zr::apps::inquiry
