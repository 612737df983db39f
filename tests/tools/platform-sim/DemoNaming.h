// A table row saying which request slot names what is asked, and the check
// that two values of it get two answers, each about its own value.
#pragma once

#include <gtest/gtest.h>

#include "tests/tools/platform-sim/DemoAsk.h"

namespace zr::test {

struct NamingCase {
  const char* command;
  QStringList slotList;  // the request, the naming slot left to the case
  int slot;              // the naming slot
  const char* a;
  const char* b;
  int marker;           // the reply slot telling whose answer it is
  const char* markerA;  // what that slot starts with for a
  const char* markerB;  // ... and for b
};

inline void ExpectNamed(DemoPlatform& demo, const NamingCase& c) {
  const QString command = QString::fromLatin1(c.command);
  const auto what = QStringLiteral("%1 slot %2").arg(command).arg(c.slot).toStdString();
  QStringList askA = c.slotList, askB = c.slotList;
  askA[c.slot] = QString::fromUtf8(c.a);
  askB[c.slot] = QString::fromUtf8(c.b);
  const sim::FoundReply a = demo.Ask(command, askA);
  const sim::FoundReply b = demo.Ask(command, askB);
  EXPECT_NE(a.rule, "catch-all") << what << " = " << c.a;
  EXPECT_NE(b.rule, "catch-all") << what << " = " << c.b;
  EXPECT_TRUE(a.keys.contains(c.slot)) << what << ": " << a.rule.toStdString();
  EXPECT_TRUE(b.keys.contains(c.slot)) << what << ": " << b.rule.toStdString();
  EXPECT_NE(a.reply, b.reply) << what;
  EXPECT_TRUE(a.reply.value(c.marker).startsWith(QString::fromUtf8(c.markerA)))
      << what << " = " << c.a << ": " << a.reply.value(c.marker).left(60).toStdString();
  EXPECT_TRUE(b.reply.value(c.marker).startsWith(QString::fromUtf8(c.markerB)))
      << what << " = " << c.b << ": " << b.reply.value(c.marker).left(60).toStdString();
}

}  // namespace zr::test
