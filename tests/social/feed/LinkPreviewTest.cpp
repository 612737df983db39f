// A linked page's title and picture candidates, and the first that loads.
#include <gtest/gtest.h>

#include "social/feed/LinkPreview.h"

namespace zr::social::feed {
namespace {

// Base for relative addresses. Its port and its "/pages/" folder both show up in the resolved
// candidates.
const QString kPage = QStringLiteral("http://127.0.0.1:8080/pages/link-demo.html");

TEST(LinkPreview, CandidatesOfTheDemoPage) {
  // Each picture tests one form: a path from the root, a src after another attribute with the
  // scheme left out, a parent folder with an upper-case extension, two names without a picture
  // extension, and a query. The query is dropped, so "f.jpg?x=1" becomes "/pages/f.jpg".
  const QString page = QStringLiteral(
      "<html><head><title>Demo Shop news</title></head><body>"
      "<img src=\"/p/a.png\"><img alt=\"b\" src=\"//127.0.0.1:8080/p/b.jpg\">"
      "<img src=\"../zandorel/Pictures/Accounts/Account_1001_Thumb4_77.JPG\">"
      "<img src=\"d.php\"><img src=\"e\"><img src=\"f.jpg?x=1\"></body></html>");
  const TLinkInfos infos = ReadLinkInfos(page, kPage);
  EXPECT_EQ(infos.Title, "Demo Shop news");
  EXPECT_EQ(infos.Candidates,
            (QStringList{"http://127.0.0.1:8080/p/a.png", "http://127.0.0.1:8080/p/b.jpg",
                         "http://127.0.0.1:8080/zandorel/Pictures/Accounts/"
                         "Account_1001_Thumb4_77.JPG",
                         "http://127.0.0.1:8080/pages/f.jpg"}));
}

TEST(LinkPreview, CandidatesTable) {
  struct Case {
    const char* base;
    const char* src;
    const char* candidate;  // empty: none
  };
  // Climbing above the root stops there: "../../../x.png" gives "/x.png". The extension is looked
  // for in the last part of the path, so the dot in "/folder.v2/x" does not count. The file, data
  // and qrc addresses end in ".png" and are still refused, because the scheme matters too.
  const Case cases[] = {
      {"https://shop.example/a/b.html", "/i/x.png", "https://shop.example/i/x.png"},
      {"http://shop.example:81/a/b.html", "x.gif", "http://shop.example:81/a/x.gif"},
      {"http://shop.example/a/b.html", "../../../x.png", "http://shop.example/x.png"},
      {"http://shop.example/a/b.html", "https://cdn.example/x.webp?v=2",
       "https://cdn.example/x.webp"},
      {"http://shop.example/a/b.html", "x.html", ""},
      {"http://shop.example/a/b.html", "x.php?id=3", ""},
      {"http://shop.example/a/b.html", "/folder.v2/x", ""},
      {"http://shop.example/a/b.html", "file:///etc/passwd.png", ""},
      {"http://shop.example/a/b.html", "data:image/png;base64,AAA.png", ""},
      {"http://shop.example/a/b.html", "qrc:/x.png", ""},
  };
  for (const Case& c : cases) {
    const QString html = QStringLiteral("<img src=\"%1\">").arg(QString::fromUtf8(c.src));
    const QStringList got = ReadLinkInfos(html, QString::fromUtf8(c.base)).Candidates;
    // Looks at the first character: an empty text means an empty list, not a list holding one
    // empty string.
    const QStringList want = *c.candidate ? QStringList{c.candidate} : QStringList();
    EXPECT_EQ(got, want) << c.src;
  }
}

TEST(LinkPreview, TitleNeedsBothMarkers) {
  // The first pair of markers decides, even when nothing stands between them, so "B" is not taken.
  // A start without an end gives no title rather than the rest of the page.
  EXPECT_EQ(ReadLinkInfos("<title></title><title>B</title>", kPage).Title, "");
  EXPECT_EQ(ReadLinkInfos("<title>Only start", kPage).Title, "");
  EXPECT_EQ(ReadLinkInfos("no title", kPage).Title, "");
}

TEST(LinkPreview, LocalAddressesAreNeverFetched) {
  // GetLinkInfos is handed an address, unlike ReadLinkInfos, which gets the page's text. Addresses
  // with these three schemes must yield no candidates.
  for (const char* address : {"file:///etc/passwd", "qrc:/page.html", "data:text/html,<title>x"})
    EXPECT_TRUE(GetLinkInfos(QString::fromUtf8(address)).Candidates.isEmpty()) << address;
}

TEST(LinkPreview, NextCandidateTriedWhenOneFails) {
  const QStringList candidates{"http://h/1.png", "http://h/2.png", "http://h/3.png"};
  QStringList tried;
  const auto thirdLoads = [&](const QString& url, QImage* picture) {
    tried.append(url);
    if (!url.endsWith("3.png")) return false;
    *picture = QImage(2, 2, QImage::Format_RGB32);
    return true;
  };
  const TLinkPicture loaded = LoadLinkPicture(candidates, 0, thirdLoads);
  // The index is the position in the whole list: 0 and 1 fail, 2 loads.
  EXPECT_EQ(loaded.Index, 2);
  EXPECT_FALSE(loaded.Picture.isNull());
  EXPECT_EQ(tried, candidates);

  tried.clear();
  // Starting at 1 skips the first address for good; the search does not wrap round to it. When the
  // rest fail, the index is -1 and the picture stays null.
  const TLinkPicture none = LoadLinkPicture(candidates, 1, [&](const QString& url, QImage*) {
    tried.append(url);
    return false;
  });
  EXPECT_EQ(none.Index, -1);
  EXPECT_TRUE(none.Picture.isNull());
  EXPECT_EQ(tried, (QStringList{"http://h/2.png", "http://h/3.png"}));
  EXPECT_EQ(LoadLinkPicture({}, 0, thirdLoads).Index, -1);
}

}  // namespace
}  // namespace zr::social::feed
