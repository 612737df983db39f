// The relations window with its three lists and a search loaded through
// the real requests, the relation request dialog with its proposed text,
// the users list and the users multi-select.
#include "social/relations/windows/AccountUsersRelations.h"
#include "social/relations/windows/ZRMessengerFriendRequest.h"
#include "social/relations/windows/ZRSubscriptions.h"
#include "social/relations/windows/ZRUsersSelect.h"
#include "tools/window-shots/WindowTable.h"
#include "ui_AccountUsersRelations.h"

namespace zr::shots {
namespace {

using social::relations::TAccountUsersRelations;
using social::relations::TZRMessengerFriendRequest;
using social::relations::TZRSubscriptions;
using social::relations::TZRUsersSelect;

TShotWindow Relations() {
  return {QStringLiteral("relations"), [](std::function<void()> loaded) {
            auto window = std::make_unique<TAccountUsersRelations>();
            window->resize(1201, 884);
            window->show();
            window->Prepare(1001, 2001, 0, 0);
            window->Form().EditSearch->setText(QStringLiteral("a"));
            window->BSearchClick();
            return Polled<TAccountUsersRelations>(
                std::move(window), [](TAccountUsersRelations& w) { return !w.Busy(); },
                std::move(loaded));
          }};
}

TShotWindow RelationRequest() {
  return {QStringLiteral("relation-request"), [](std::function<void()> loaded) {
            auto dialog = std::make_unique<TZRMessengerFriendRequest>();
            dialog->Prepare(0, 2001, 2106, 1106,
                            QStringLiteral("Please, accept my zandorel friendship request.\n"
                                           "Yours Sincerely."));
            dialog->show();
            return Polled<TZRMessengerFriendRequest>(
                std::move(dialog), [](TZRMessengerFriendRequest& w) { return w.isVisible(); },
                std::move(loaded));
          }};
}

TShotWindow Subscriptions() {
  return {QStringLiteral("subscriptions"), [](std::function<void()> loaded) {
            auto window = std::make_unique<TZRSubscriptions>();
            window->show();
            window->Prepare(1001, 2001, social::relations::kUsersDirect,
                            QStringLiteral("2101,2102,2103"));
            return Polled<TZRSubscriptions>(
                std::move(window),
                [](TZRSubscriptions& w) { return !w.Busy() && !w.Rows().empty(); },
                std::move(loaded));
          }};
}

TShotWindow UsersSelect() {
  return {QStringLiteral("users-select"), [](std::function<void()> loaded) {
            auto window = std::make_unique<TZRUsersSelect>();
            window->show();
            window->Prepare(5005, 6006, social::relations::kSelectRelations);
            return Polled<TZRUsersSelect>(
                std::move(window), [](TZRUsersSelect& w) { return !w.Busy() && !w.Rows().empty(); },
                std::move(loaded));
          }};
}

}  // namespace

std::vector<TShotWindow> RelationWindows() {
  return {Relations(), RelationRequest(), Subscriptions(), UsersSelect()};
}

}  // namespace zr::shots
