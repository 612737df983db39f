-- An account's own settings: its basic and additional details, its SMS
-- alerts and event scripts, and the lists of what it exchanged, sent by SMS
-- and certified.

-- Basic details beside the name, country, city and birth the accounts table
-- holds; `currency` is the account's default one (money it holds is in
-- balances); `time_zone` is the offset the client sends ("+01:00", "0" for UTC).
ALTER TABLE accounts ADD COLUMN region TEXT NOT NULL DEFAULT '';
ALTER TABLE accounts ADD COLUMN country_code TEXT NOT NULL DEFAULT '';
ALTER TABLE accounts ADD COLUMN currency TEXT NOT NULL DEFAULT 'XAF';
ALTER TABLE accounts ADD COLUMN time_zone TEXT NOT NULL DEFAULT '';
-- Additional details: one e-mail for the account, its address and phones.
ALTER TABLE accounts ADD COLUMN email TEXT NOT NULL DEFAULT '';
ALTER TABLE accounts ADD COLUMN po_box TEXT NOT NULL DEFAULT '';
ALTER TABLE accounts ADD COLUMN address TEXT NOT NULL DEFAULT '';
ALTER TABLE accounts ADD COLUMN address2 TEXT NOT NULL DEFAULT '';
ALTER TABLE accounts ADD COLUMN phone TEXT NOT NULL DEFAULT '';
ALTER TABLE accounts ADD COLUMN phone2 TEXT NOT NULL DEFAULT '';
ALTER TABLE accounts ADD COLUMN short_name TEXT NOT NULL DEFAULT '';
-- The account that registered this one as its business page (none: itself).
ALTER TABLE accounts ADD COLUMN owner INTEGER REFERENCES accounts(id);

-- SMS alerts and event scripts, one row per setting the account saved; the
-- setting is the name the alerts window gives it.
CREATE TABLE sms_settings (
  account INTEGER NOT NULL REFERENCES accounts(id),
  setting TEXT NOT NULL,
  value TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (account, setting)
);

-- Currencies an account's user exchanged.
CREATE TABLE currency_exchanges (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id),
  user_id INTEGER REFERENCES users(id),
  currency_from TEXT NOT NULL,
  amount_from REAL NOT NULL CHECK (amount_from > 0),
  currency_to TEXT NOT NULL,
  amount_to REAL NOT NULL CHECK (amount_to > 0),
  rate REAL NOT NULL,
  at DATETIME NOT NULL,
  info TEXT NOT NULL DEFAULT ''
);

-- Money an account sent to a phone by SMS, and the phone that took it.
CREATE TABLE sms_money (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id),
  user_id INTEGER REFERENCES users(id),
  phone TEXT NOT NULL,
  amount REAL NOT NULL CHECK (amount > 0),
  currency TEXT NOT NULL,
  used_by TEXT NOT NULL DEFAULT '',
  at DATETIME NOT NULL
);

-- Certifications an issuer account gave: of an account (kind 1, `user_id`
-- its root user) or of one user (kind 2).
CREATE TABLE certifications (
  id INTEGER PRIMARY KEY,
  kind INTEGER NOT NULL CHECK (kind IN (1, 2)),
  account INTEGER NOT NULL REFERENCES accounts(id),
  user_id INTEGER REFERENCES users(id),
  issuer_account INTEGER NOT NULL REFERENCES accounts(id),
  issuer_user INTEGER REFERENCES users(id),
  at DATETIME NOT NULL
);
