-- Accounts are the pages a person, shop or company runs; users sign in and
-- act for an account. Days are DATE, times DATETIME: the seed's are written
-- before its own "now" and move at start so that each keeps its age. A column
-- typed "DATE AHEAD" or "DATETIME AHEAD" may hold later ones (an expiry, a
-- scheduled match, an ad's run, a coming market day).
CREATE TABLE accounts (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  country TEXT NOT NULL DEFAULT '',
  city TEXT NOT NULL DEFAULT '',
  picture TEXT NOT NULL DEFAULT '',
  born TEXT  -- an ISO day that stays as written: a birth day does not move with the demo
);

CREATE TABLE users (
  id INTEGER PRIMARY KEY,
  account INTEGER REFERENCES accounts(id),
  name TEXT NOT NULL,
  country TEXT NOT NULL DEFAULT '',
  city TEXT NOT NULL DEFAULT '',
  picture TEXT NOT NULL DEFAULT ''
);
CREATE INDEX users_account ON users(account);
