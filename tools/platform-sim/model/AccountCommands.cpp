// The accounts' commands: finding a page by its name.
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

constexpr int kSearchPageSize = 6;

// Request: 0 the text, 1 the page from 1. Reply: 0 the rows, 1 unused, then
// the columns name, country, city, account, user.
ModelAnswer AccountSearch(DemoModel& model, const QStringList& s) {
  const ModelRows found = model.Rows(
      QStringLiteral("SELECT a.name, a.country, a.city, a.id, "
                     "(SELECT MIN(u.id) FROM users u WHERE u.account = a.id) FROM accounts a "
                     ""
                     "WHERE instr(lower(a.name), lower(?)) > 0 ORDER BY a.name, a.id"),
      {s.value(0).trimmed()});
  const ModelRows page = PageOf(found, s.value(1).toInt(), kSearchPageSize);
  return {QStringList{QString::number(page.size()), QString()} + ListColumns(page, 5), {0, 1}};
}

}  // namespace

void RegisterAccountCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_SEARCH"), {AccountSearch, {0, 1}});
}

}  // namespace zr::sim
