// Session objects: named text values in groups, shared by every interpreter of the process.
#pragma once

#include <QMutex>
#include <QString>
#include <optional>
#include <vector>

namespace zr::runtime {

struct TCompilerMemorySessionObject {
  QString Name;
  QString Value;
  QString GroupID;
  bool Removed = false;
};

// Names and groups compare exactly. A removed object keeps its slot for the next new one.
class TSessionObjects {
 public:
  bool SessionObjectAdd(const QString& Name, const QString& Value, const QString& GroupID);
  // True when an object with this name and group existed; nothing is created.
  bool SessionObjectSet(const QString& Name, const QString& Value, const QString& GroupID);
  bool SessionObjectDel(const QString& Name, const QString& GroupID);
  int SessionObjectDelGroup(const QString& GroupID);

  std::optional<QString> Value(const QString& Name, const QString& GroupID) const;
  int Count() const;  // slots, removed ones included
  std::vector<TCompilerMemorySessionObject> Snapshot() const;
  void Clear();

 private:
  // The index of the live object, or -1; the caller holds the lock.
  int FindLocked(const QString& Name, const QString& GroupID) const;

  mutable QMutex mutex_;
  std::vector<TCompilerMemorySessionObject> objects_;
};

}  // namespace zr::runtime
