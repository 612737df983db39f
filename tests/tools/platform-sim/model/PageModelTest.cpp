// The social page's header over the demo model.
#include "tests/tools/platform-sim/model/ModelChecks.h"

namespace zr::test::model::page {
namespace {

QStringList HeaderAsk(const QString& account, const QString& user, const QString& viewer) {
  return {account,
          user,
          QStringLiteral("1"),
          QStringLiteral("0"),
          viewer,
          QStringLiteral("0"),
          {},
          {},
          {},
          {},
          {},
          {}};
}

TEST(PageModel, EveryIdIsRead) {
  CheckIdsRead({
      {QStringLiteral("GET_SOCIAL_PAGE_INFOS"),
       HeaderAsk(QStringLiteral("{id}"), QStringLiteral("0"), QStringLiteral("2001")),
       QStringLiteral("1101"),
       QStringLiteral("5010"),
       {6, QString()}},
      {QStringLiteral("GET_SOCIAL_PAGE_INFOS"),
       HeaderAsk(QStringLiteral("0"), QStringLiteral("{id}"), QStringLiteral("2001")),
       QStringLiteral("2104"),
       QStringLiteral("6006"),
       {21, QString()}},
  });
}

// The header names the page from the accounts and users tables, whichever
// of the account or its user is asked.
TEST(PageModel, HeaderIsTheAccountsAndItsUsers) {
  DemoPlatform demo;
  const QStringList byAccount =
      demo.Ask(QStringLiteral("GET_SOCIAL_PAGE_INFOS"),
               HeaderAsk(QStringLiteral("5005"), QStringLiteral("0"), QStringLiteral("2001")))
          .reply;
  const QStringList byUser =
      demo.Ask(QStringLiteral("GET_SOCIAL_PAGE_INFOS"),
               HeaderAsk(QStringLiteral("0"), QStringLiteral("6006"), QStringLiteral("2001")))
          .reply;
  EXPECT_EQ(byAccount, byUser);
  const sim::ModelRows row = demo.Model().Rows(
      QStringLiteral("SELECT a.name, a.country, a.city, a.picture, u.picture FROM accounts a "
                     "JOIN users u ON u.account = a.id WHERE a.id = 5005 AND u.id = 6006"));
  ASSERT_EQ(row.size(), 1);
  EXPECT_EQ(byAccount.mid(0, 4), QStringList({row[0][0].toString(), row[0][1].toString(),
                                              row[0][2].toString(), row[0][3].toString()}));
  EXPECT_EQ(byAccount.value(7), row[0][4].toString());
  EXPECT_EQ(byAccount.value(6), "5005");
  EXPECT_EQ(byAccount.value(21), "6006");
  EXPECT_EQ(byAccount.size(), 30);
}

// Slot 26 is the viewer's relation to a person (its edge, either way round)
// or its subscription to a page; a relation asked and not yet taken is none.
TEST(PageModel, ViewersRelationFollowsTheEdges) {
  DemoPlatform demo;
  struct Case {
    const char *account, *viewer, *relation;
  } const cases[] = {
      {"1103", "2001", "1"},  // Demo Shop asked Ngozi, she took it
      {"1101", "2001", "1"},  // Ama asked Demo Shop
      {"1104", "2001", "0"},  // Fatou's request still waits
      {"1106", "2001", "0"},  // no edge
      {"1001", "2001", "0"},  // the viewer's own page
  };
  for (const Case& c : cases) {
    const QStringList reply =
        demo.Ask(QStringLiteral("GET_SOCIAL_PAGE_INFOS"),
                 HeaderAsk(QLatin1String(c.account), QStringLiteral("0"), QLatin1String(c.viewer)))
            .reply;
    EXPECT_EQ(reply.value(26), QLatin1String(c.relation)) << c.account;
  }
  // A page: subscribed or not.
  const sim::ModelRows followed = demo.Model().Rows(
      QStringLiteral("SELECT s.user, s.account FROM subscriptions s JOIN accounts a ON a.id = "
                     "s.account WHERE a.kind = 1 LIMIT 1"));
  ASSERT_EQ(followed.size(), 1);
  const QString user = followed[0][0].toString();
  const QString account = followed[0][1].toString();
  EXPECT_EQ(demo.Ask(QStringLiteral("GET_SOCIAL_PAGE_INFOS"),
                     HeaderAsk(account, QStringLiteral("0"), user))
                .reply.value(26),
            "1");
  demo.Model().Exec(QStringLiteral("DELETE FROM subscriptions WHERE user = ? AND account = ?"),
                    {user.toLongLong(), account.toLongLong()});
  EXPECT_EQ(demo.Ask(QStringLiteral("GET_SOCIAL_PAGE_INFOS"),
                     HeaderAsk(account, QStringLiteral("0"), user))
                .reply.value(26),
            "0");
}

// A saved media file is kept for its account and user; a save without a file
// or for a user of another account keeps nothing.
TEST(PageModel, SavedMediaIsKept) {
  DemoPlatform demo;
  const auto save = [&](const QString& account, const QString& user, const QString& file) {
    QStringList s(32);
    s[6] = account;
    s[10] = user;
    s[23] = file;
    return demo.Ask(QStringLiteral("SAVE_MEDIA_ZR"), s).reply;
  };
  const qint64 before = demo.Model().Count(QStringLiteral("SELECT COUNT(*) FROM media_saves"));
  EXPECT_EQ(save("1001", "2001", "").value(0), "NO");
  EXPECT_EQ(save("5005", "2001", "a.wav").value(0), "NO");
  EXPECT_EQ(demo.Model().Count(QStringLiteral("SELECT COUNT(*) FROM media_saves")), before);
  const QStringList saved = save("1001", "2001", "ZRAudio_g1.wav");
  ASSERT_EQ(saved.value(0), "OK");
  const sim::ModelRows row =
      demo.Model().Rows(QStringLiteral("SELECT account, user, name FROM media_saves WHERE id = ?"),
                        {saved.value(1).toLongLong()});
  ASSERT_EQ(row.size(), 1);
  EXPECT_EQ(row[0][0].toLongLong(), 1001);
  EXPECT_EQ(row[0][1].toLongLong(), 2001);
  EXPECT_EQ(row[0][2].toString(), "ZRAudio_g1.wav");
}

// An accepted proposal is the proposed page user's picture from then on, in
// the profile picture and the page's header; anything else is refused.
TEST(PageModel, AcceptedPictureProposalIsTheUsersPicture) {
  DemoPlatform demo;
  const auto accept = [&](const QString& item) {
    return demo.Ask(QStringLiteral("ZR_ACCEPT_PHOTO_SUGGESTION"), {item, {}, {}, {}, {}, {}, {}})
        .reply;
  };
  EXPECT_EQ(accept(QStringLiteral("8007")).value(0), "NO");  // a suggestion, no picture
  EXPECT_EQ(accept(QStringLiteral("999999")).value(0), "NO");
  const sim::ModelRows proposal = demo.Model().Rows(QStringLiteral(
      "SELECT a.id, a.pictures, u.id, a.target_account FROM activities a JOIN users u ON "
      "u.account = a.target_account WHERE a.type = 42 ORDER BY u.id LIMIT 1"));
  ASSERT_EQ(proposal.size(), 1);
  const QString picture = proposal[0][1].toString().section(u',', 0, 0);
  EXPECT_EQ(accept(proposal[0][0].toString()), QStringList({"OK", picture}));
  const QString user = proposal[0][2].toString();
  EXPECT_EQ(demo.Ask(QStringLiteral("GET_ZRIMAGE_PROFILE_ID"),
                     {user, QStringLiteral("2"), QStringLiteral("2"), {}, {}, {}, {}})
                .reply.value(1),
            picture);
  EXPECT_EQ(demo.Ask(QStringLiteral("GET_SOCIAL_PAGE_INFOS"),
                     HeaderAsk(proposal[0][3].toString(), QStringLiteral("0"), user))
                .reply.value(7),
            picture);
}

// Saved pictures are the album's from then on, each with its caption, and a
// feed item shows them; a save without files or for another account's user
// keeps nothing.
TEST(PageModel, SavedPicturesAreTheAlbums) {
  DemoPlatform demo;
  const auto save = [&](const QString& account, const QString& user, const QString& files) {
    QStringList s(36);
    s[1] = QStringLiteral("2");
    s[5] = QStringLiteral("first`second`");
    s[6] = account;
    s[8] = QStringLiteral("72");
    s[10] = user;
    s[23] = files;
    return demo.Ask(QStringLiteral("SAVE_PHOTO_ZR"), s).reply;
  };
  const QString pictures = QStringLiteral("SELECT COUNT(*) FROM pictures");
  const qint64 before = demo.Model().Count(pictures);
  EXPECT_EQ(save("1001", "2001", "a.jpg`").value(0), "No picture to save.");  // two asked, one
  EXPECT_EQ(save("5005", "2001", "a.jpg`b.jpg`").value(0), "Unknown account.");
  EXPECT_EQ(demo.Model().Count(pictures), before);
  const QStringList saved = save("1001", "2001", "a.jpg`b.jpg`");
  ASSERT_EQ(saved.value(0), "OK");
  EXPECT_EQ(saved.value(3), saved.value(1) + "," + saved.value(2));
  QStringList ask(12);
  ask[0] = QStringLiteral("72");
  ask[10] = QStringLiteral("-1");
  const QStringList album = demo.Ask(QStringLiteral("ACCOUNT_IMAGE_ALBUMS_DETAILS"), ask).reply;
  const QStringList ids = Cells(album.value(3));
  const QStringList captions = Cells(album.value(4));
  const qsizetype first = ids.indexOf(saved.value(1));
  ASSERT_GE(first, 0);
  EXPECT_EQ(captions.value(first), "first");
  EXPECT_EQ(captions.value(ids.indexOf(saved.value(2))), "second");
  EXPECT_EQ(demo.Model().Value(QStringLiteral("SELECT pictures FROM activities WHERE id = ?"),
                               {saved.value(4).toLongLong()}),
            saved.value(3));
}

}  // namespace
}  // namespace zr::test::model::page
