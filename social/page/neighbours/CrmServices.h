// What the CRM subsystem gives the social page: the mail contacts import.
#pragma once

#include <QString>

namespace zr::social::page {

class IMailContactsImport {
 public:
  virtual ~IMailContactsImport() = default;
  enum class TMailTab { Yahoo, Google };
  // Selects the tab, presets the prompt and address, shows it modally.
  virtual void ShowImport(TMailTab tab, const QString& PasswordPrompt, const QString& EMail) = 0;
};

}  // namespace zr::social::page
