// The simulator's answers: per command, rules matching request slots.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace zr::sim {

struct CommandRule {
  std::vector<std::pair<int, QString>> match;  // slot index -> exact text; none = any
  QStringList reply;
};

using CommandTable = QHash<QString, std::vector<CommandRule>>;

// {"commands": {"CMD": [{"match": {"0": "57"}, "reply": ["OK", "..."]}, ...]}}
std::optional<CommandTable> ParseCommandTable(const QByteArray& json, QString* error = nullptr);
std::optional<CommandTable> LoadCommandTable(const QString& path, QString* error = nullptr);

// The reply slots of the first rule whose match holds; none when no rule does.
std::optional<QStringList> FindReply(const std::vector<CommandRule>& rules,
                                     const QStringList& slotList);

}  // namespace zr::sim
