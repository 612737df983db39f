// The replies the demo gave before its model answered them: a few window
// tests were written against their rows and keep them as their own fixture.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <initializer_list>
#include <optional>

#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/PlatformSim.h"

namespace zr::test {

// The earlier data file, kept beside the test support (needs ZR_SIM_DEMO_DATA).
inline const std::optional<sim::CommandTable>& DemoRepliesBefore() {
  static const std::optional<sim::CommandTable> table = sim::LoadCommandTable(
      QFileInfo(QStringLiteral(ZR_SIM_DEMO_DATA))
          .absoluteDir()
          .filePath(QStringLiteral("../../tests/support/demo-replies-before.json")));
  return table;
}

// `commands` answered by those earlier rules instead of the model.
inline void UseDemoRepliesBefore(sim::PlatformSim& sim,
                                 std::initializer_list<const char*> commands) {
  const auto& table = DemoRepliesBefore();
  if (!table) return;
  for (const char* command : commands)
    sim.SetRules(QString::fromLatin1(command), table->value(QString::fromLatin1(command)));
}

}  // namespace zr::test
