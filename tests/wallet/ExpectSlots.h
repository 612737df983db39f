// A request's slot list checked by position: the given slots hold their
// texts and every other slot is empty.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <map>

namespace zr::wallet::test {

inline void ExpectSlots(const QStringList& slotList, int size,
                        const std::map<int, QString>& filled) {
  ASSERT_EQ(slotList.size(), size);
  for (int i = 0; i < size; ++i) {
    const auto it = filled.find(i);
    EXPECT_EQ(slotList[i], it == filled.end() ? QString() : it->second) << "slot " << i;
  }
}

}  // namespace zr::wallet::test
