-- The social feed: albums and their pictures, activities (posts and the other
-- feed items), comments, and what people do to an item: fans, shares,
-- sponsorings. An item of the feed is named by a kind and an id:
-- 'picture' (a photo, a product's picture), 'activity', 'comment' (replies
-- and fans of a comment), 'account' (fans of a page).

-- A photo album of one account; kind 'photo' or 'video', or 'product' and
-- 'activity' for the albums products' and feed pictures go to; system albums
-- have no pencil.
CREATE TABLE albums (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL,
  name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  kind TEXT NOT NULL DEFAULT 'photo',
  system INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX albums_account ON albums(account);

-- A picture belongs to one account and at most one album. Its item is what
-- it shows: the account (type 1), a user (2) or a product (3, with the
-- publication item that sells it).
CREATE TABLE pictures (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL,
  album INTEGER,
  position INTEGER NOT NULL DEFAULT 0,  -- its place in its album
  caption TEXT NOT NULL DEFAULT '',
  type INTEGER NOT NULL DEFAULT 1,
  item INTEGER NOT NULL DEFAULT 0,
  pub_item INTEGER NOT NULL DEFAULT 0,
  media TEXT NOT NULL DEFAULT 'photo',
  added DATETIME
);
CREATE INDEX pictures_album ON pictures(album);
CREATE INDEX pictures_account ON pictures(account);

-- A feed item. Its account is its author's page; 'verb' is how the feed
-- words it ("posted", "added photos"); pictures is a comma list.
CREATE TABLE activities (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL,
  user INTEGER NOT NULL,
  verb TEXT NOT NULL DEFAULT 'posted',
  type INTEGER NOT NULL DEFAULT 4,
  target_account INTEGER NOT NULL DEFAULT 0,
  text TEXT NOT NULL DEFAULT '',
  pictures TEXT NOT NULL DEFAULT '',
  album INTEGER NOT NULL DEFAULT 0,
  product INTEGER NOT NULL DEFAULT 0,
  publication INTEGER NOT NULL DEFAULT 0,
  at DATETIME NOT NULL
);

-- A comment on an item; a reply is a comment on the kind 'comment'. A
-- sponsoring's words are a comment whose time is the sponsoring's. Status 0:
-- taken down. A comment may carry its writer's picture and a media kind (1 a
-- video, 2 a voice note).
CREATE TABLE comments (
  id INTEGER PRIMARY KEY,
  target_kind TEXT NOT NULL,
  target INTEGER NOT NULL,
  user INTEGER NOT NULL,
  account INTEGER NOT NULL,
  text TEXT NOT NULL DEFAULT '',
  status INTEGER NOT NULL DEFAULT 1,
  sponsoring INTEGER,
  picture INTEGER NOT NULL DEFAULT 0,
  media_type INTEGER NOT NULL DEFAULT 0,
  at DATETIME
);
CREATE INDEX comments_target ON comments(target_kind, target);

CREATE TABLE fans (
  id INTEGER PRIMARY KEY,
  target_kind TEXT NOT NULL,
  target INTEGER NOT NULL,
  user INTEGER NOT NULL,
  account INTEGER NOT NULL,
  at DATETIME NOT NULL,
  UNIQUE (target_kind, target, user)
);

-- Money given to an item's account; its one time is kept here.
CREATE TABLE sponsorings (
  id INTEGER PRIMARY KEY,
  target_kind TEXT NOT NULL,
  target INTEGER NOT NULL,
  user INTEGER NOT NULL,
  account INTEGER NOT NULL,
  item_account INTEGER NOT NULL,
  amount REAL NOT NULL CHECK (amount > 0),
  currency TEXT NOT NULL DEFAULT 'XAF',
  said TEXT NOT NULL DEFAULT '',
  hidden INTEGER NOT NULL DEFAULT 0,
  at DATETIME NOT NULL
);
CREATE INDEX sponsorings_target ON sponsorings(target_kind, target);

-- Media files saved for an account (uploads before they are posted).
CREATE TABLE media_saves (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL,
  user INTEGER NOT NULL,
  name TEXT NOT NULL DEFAULT '',
  at DATETIME NOT NULL
);
