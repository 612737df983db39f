// The access point record's enumerations: index values with the entry texts
// of their option lists.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::apps {

enum class TAccessPointEnum {
  ContentType,
  FileType,
  WebApi,
  ZrsExecute,
  ObfuscationLevel,
  PromptType,
  Gateway,
  BillingNotifications,
  MenuIconsType,
};

struct TEnumeration {
  QString Label;  // the option list's caption
  int SaveSlot;
  int ReplySlot;
  QStringList Entries;  // index i is entry i
};

const TEnumeration& Enumeration(TAccessPointEnum which);

// Service types as sent: 1 inquiry, 3 vote, 4 cash collect, 5 market.
enum class TServiceType : int { Inquiry = 1, Vote = 3, CashCollect = 4, Market = 5 };

}  // namespace zr::apps
