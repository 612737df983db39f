-- The social graph: relations between users, subscriptions of users to pages,
-- groups and their memberships, and the accounts a user links to sign in as.

-- 0 a person, 1 a shop or company page; gender 1 or 2 picks the placeholder.
ALTER TABLE accounts ADD COLUMN kind INTEGER NOT NULL DEFAULT 1;
ALTER TABLE users ADD COLUMN gender INTEGER NOT NULL DEFAULT 1;
-- 1 while the user is signed in to the messenger: the relations list's green dot.
ALTER TABLE users ADD COLUMN online INTEGER NOT NULL DEFAULT 0;

-- One edge per pair of users, asked by from_user. 'pending' waits for
-- to_user; 'refused' keeps the pair from being suggested again.
CREATE TABLE relations (
  id INTEGER PRIMARY KEY,
  from_user INTEGER NOT NULL REFERENCES users(id),
  to_user INTEGER NOT NULL REFERENCES users(id),
  status TEXT NOT NULL CHECK (status IN ('related', 'pending', 'refused')),
  text TEXT NOT NULL DEFAULT '',
  from_disabled INTEGER NOT NULL DEFAULT 0,
  to_disabled INTEGER NOT NULL DEFAULT 0,
  seen INTEGER NOT NULL DEFAULT 0,
  at DATETIME NOT NULL
);
CREATE INDEX relations_from ON relations(from_user);
CREATE INDEX relations_to ON relations(to_user);

-- A user following a page.
CREATE TABLE subscriptions (
  user INTEGER NOT NULL REFERENCES users(id),
  account INTEGER NOT NULL REFERENCES accounts(id),
  at DATETIME NOT NULL,
  PRIMARY KEY (user, account)
);
CREATE INDEX subscriptions_account ON subscriptions(account);

-- type: 0 open, 1 closed, 2 secret. ("groups" is a word of SQLite's own.)
CREATE TABLE social_groups (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  type INTEGER NOT NULL DEFAULT 0 CHECK (type IN (0, 1, 2)),
  description TEXT NOT NULL DEFAULT '',
  owner_user INTEGER NOT NULL REFERENCES users(id),
  block_access INTEGER NOT NULL DEFAULT 0,
  kind INTEGER NOT NULL DEFAULT 0,
  launched DATE NOT NULL
);

-- The titles a member may hold, by the index the members window stores.
CREATE TABLE member_titles (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL
);

-- status: 'admin' (founder), 'board', 'member' are in the group; 'pending'
-- asked to join and waits for an administrator; 'invited' was asked in. A
-- member's one title is its index; its text is the title's.
CREATE TABLE memberships (
  id INTEGER PRIMARY KEY,
  group_id INTEGER NOT NULL REFERENCES social_groups(id),
  user INTEGER NOT NULL REFERENCES users(id),
  status TEXT NOT NULL CHECK (status IN ('admin', 'board', 'member', 'pending', 'invited')),
  title_id INTEGER NOT NULL DEFAULT 0 REFERENCES member_titles(id),
  disabled INTEGER NOT NULL DEFAULT 0,
  at DATETIME NOT NULL,
  UNIQUE (group_id, user)
);
CREATE INDEX memberships_user ON memberships(user);

-- The accounts inside a group: those of its members (not the ones asking or
-- invited) and its founder's. A secret group shows its members and
-- publications to them alone.
CREATE VIEW group_insiders AS
SELECT m.group_id, u.account FROM memberships m JOIN users u ON u.id = m.user
 WHERE m.status IN ('admin', 'board', 'member')
UNION
SELECT g.id, u.account FROM social_groups g JOIN users u ON u.id = g.owner_user;

-- The accounts a user may switch to, with the sign-in it gave for each.
CREATE TABLE links (
  id INTEGER PRIMARY KEY,
  user INTEGER NOT NULL REFERENCES users(id),
  linked_user INTEGER NOT NULL REFERENCES users(id),
  login TEXT NOT NULL,
  secret TEXT NOT NULL DEFAULT '',
  UNIQUE (user, linked_user)
);

-- Who receives the documents sent to an account.
ALTER TABLE accounts ADD COLUMN documents_user INTEGER REFERENCES users(id);

-- A user's relations (kind 1) or pages' users (kind 2) suggested to another user.
CREATE TABLE recommendations (
  id INTEGER PRIMARY KEY,
  from_user INTEGER NOT NULL REFERENCES users(id),
  to_user INTEGER NOT NULL REFERENCES users(id),
  user INTEGER NOT NULL REFERENCES users(id),
  kind INTEGER NOT NULL CHECK (kind IN (1, 2)),
  at DATETIME NOT NULL
);
