// Posts, comments and replies: what is published shows in the feed and the
// comment threads that load next, and a reply raises its comment's count.
#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "tools/platform-sim/SessionRows.h"
#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class Publications final {
 public:
  explicit Publications(const CommandTable& demo);
  void Register(SessionHandlers& handlers);
  // The comments or replies added to a thread: "item:<id>" or "reply:<comment>".
  int AddedIn(const QString& thread) const;

 private:
  using Answer = std::optional<SessionAnswer>;
  Answer Publish(const QStringList& s, const DemoAnswer& demo);
  Answer Feed(const QStringList& s, const DemoAnswer& demo);
  Answer InsertComment(const QStringList& s, const DemoAnswer& demo);
  Answer Comments(const QStringList& s, const DemoAnswer& demo);
  Answer ShareTexts(const QStringList& s, const DemoAnswer& demo);

  struct Post {
    QString account;
    QString group;
    Row row;
  };
  void KeepNews(const QStringList& s, const DemoAnswer& demo);
  std::optional<QStringList> FeedWithPosts(const QStringList& s, const DemoAnswer& demo) const;
  // The posts on the feed a request asks for, newest first.
  std::vector<Row> PostsFor(const QStringList& s) const;

  QHash<QString, Row> postTemplates_;          // account -> a post of theirs in the demo feed
  QHash<QString, QString> names_;              // account -> its holder's name
  std::vector<Post> posts_;                    // newest first
  QHash<QString, std::vector<Row>> comments_;  // thread -> newest first
  QHash<QString, int> replies_;                // comment -> replies added
  qint64 nextPost_ = 8101;
  qint64 nextComment_ = 9001;
};

}  // namespace zr::sim
