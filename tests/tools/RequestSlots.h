// A request's slot list for tests that ask the simulator directly.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

namespace zr::test {

// A request's slots: `count` empty ones with the given ones filled in.
inline QStringList SlotsWith(int count, std::initializer_list<std::pair<int, QString>> given) {
  QStringList slotList(count);
  for (const auto& [slot, text] : given) slotList[slot] = text;
  return slotList;
}

}  // namespace zr::test
