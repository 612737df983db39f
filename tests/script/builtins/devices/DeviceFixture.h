// The device family behind the frame executor, with settings arrays made directly in the
// interpreter's store and the process's connections emptied for each test.
#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "platform/settings/Settings.h"
#include "script/builtins/devices/ComPortRegistry.h"
#include "script/builtins/devices/DeviceBuiltins.h"
#include "script/builtins/frame/ArrayStore.h"
#include "tests/support/script/BuiltinsFixture.h"

namespace zr::builtins::test {

struct DeviceFixture : FamilyFixture<interp::test::FakeServiceObject> {
  DeviceFixture() : FamilyFixture(&RegisterDeviceBuiltins) { ComPortRegistry().Clear(); }
  ~DeviceFixture() {
    ComPortRegistry().Clear();
    ComPortRegistry().SetFactory(nullptr);
  }

  // A named array of key/value rows, as the array built-ins would leave it.
  void SettingsArray(const char* name, const std::vector<std::pair<QString, QString>>& rows) {
    const int array = FindOrCreateArray(*run.compiler, ArrayStoreName(QString::fromLatin1(name)));
    for (int d = 0; d < 3; ++d) ArrayDimension(*run.compiler, array, d).clear();
    for (const auto& [key, value] : rows) {
      ArrayDimension(*run.compiler, array, 0) << key;
      ArrayDimension(*run.compiler, array, 1) << value;
      ArrayDimension(*run.compiler, array, 2) << QString();
    }
  }

  QString LastLog() {
    std::lock_guard lock(run.layer.mutex);
    return run.layer.logs.isEmpty() ? QString() : run.layer.logs.last();
  }
};

}  // namespace zr::builtins::test
