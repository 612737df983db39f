-- The wallet: money operations and the balances they keep, the operators and
-- credit types money moves through, bills, and the account's users with
-- their sign-in secrets (hashes only) and privileges.

-- Kinds of credit a balance or an operation is held in.
CREATE TABLE credit_types (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL
);

-- The operators money comes in and goes out through.
CREATE TABLE financial_operators (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  currency TEXT NOT NULL,
  country TEXT NOT NULL DEFAULT ''
);

-- The account's own identifiers at the operators it uses (a wallet number,
-- a phone), each switched off or on; an operator may hold several.
CREATE TABLE operator_identifiers (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id),
  operator INTEGER NOT NULL REFERENCES financial_operators(id),
  identifier TEXT NOT NULL DEFAULT '',
  disabled INTEGER NOT NULL DEFAULT 0
);

-- What an account holds per currency. Every money operation changes it in
-- the same write, so it always equals the opening amount plus the operations.
CREATE TABLE balances (
  account INTEGER NOT NULL REFERENCES accounts(id),
  currency TEXT NOT NULL,
  amount REAL NOT NULL DEFAULT 0,
  credit_type INTEGER REFERENCES credit_types(id),
  operator INTEGER REFERENCES financial_operators(id),
  PRIMARY KEY (account, currency)
);

-- Every movement of money, each with its one time. `account` is the account
-- whose list shows it; `party` the other side as the list names it (a bill
-- payment's payer), with its
-- account when it is one of the platform's (a bill paid by a payer off the
-- platform has no `account`). A transfer takes from `account`
-- and gives to `party_account`; a recharge gives to `account`; a withdrawal,
-- a bill payment, a purchase and a sponsoring take from it.
CREATE TABLE money_operations (
  id INTEGER PRIMARY KEY,
  kind TEXT NOT NULL CHECK (kind IN ('transfer', 'recharge', 'withdrawal', 'bill_payment',
                                     'purchase', 'sponsoring')),
  account INTEGER REFERENCES accounts(id),
  user_id INTEGER REFERENCES users(id),
  party TEXT NOT NULL DEFAULT '',
  party_account INTEGER REFERENCES accounts(id),
  amount REAL NOT NULL CHECK (amount > 0),
  currency TEXT NOT NULL,
  credit_type INTEGER REFERENCES credit_types(id),
  operator INTEGER REFERENCES financial_operators(id),
  at DATETIME NOT NULL,
  recipient TEXT NOT NULL DEFAULT '',    -- a withdrawal's phone or a payer's phone
  bill INTEGER,                          -- a bill payment's bill
  reference TEXT NOT NULL DEFAULT '',    -- the payment id the platform gave
  external_reference TEXT NOT NULL DEFAULT '',
  settlement REAL NOT NULL DEFAULT 0,
  category INTEGER NOT NULL DEFAULT 0,   -- a recharge's kind: credit, sponsor, sale/bill, collect
  designation TEXT NOT NULL DEFAULT '',
  description TEXT NOT NULL DEFAULT '',
  settled INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX money_operations_account ON money_operations(account, kind, at);
CREATE INDEX money_operations_party ON money_operations(party_account, kind);

-- Codes that recharge an account once.
CREATE TABLE recharge_codes (
  code TEXT PRIMARY KEY,
  amount REAL NOT NULL CHECK (amount > 0),
  used_by INTEGER REFERENCES accounts(id)
);

-- Who issues bills and how a payer names one.
CREATE TABLE bill_operators (
  id INTEGER PRIMARY KEY,
  code TEXT NOT NULL,
  short_name TEXT NOT NULL,
  name TEXT NOT NULL,
  help TEXT NOT NULL DEFAULT '',
  contract_label TEXT NOT NULL DEFAULT '',
  number_label TEXT NOT NULL DEFAULT '',
  account INTEGER REFERENCES accounts(id)
);

-- Bills an issuer (an account) sent to a payer; what is still due is the
-- amount less the payments booked against it.
CREATE TABLE bills (
  id INTEGER PRIMARY KEY,
  issuer_account INTEGER REFERENCES accounts(id),        -- an account of the platform
  issuer_operator INTEGER REFERENCES bill_operators(id), -- or a bill operator
  payer INTEGER REFERENCES accounts(id),
  payer_name TEXT NOT NULL,
  contract TEXT NOT NULL,
  number TEXT NOT NULL,
  amount REAL NOT NULL,
  issued DATE NOT NULL,
  due DATE AHEAD NOT NULL,
  minimum REAL NOT NULL DEFAULT 0,
  currency TEXT NOT NULL,
  status INTEGER NOT NULL DEFAULT 1,
  designation TEXT NOT NULL DEFAULT '',
  fee TEXT NOT NULL DEFAULT '',
  phone TEXT NOT NULL DEFAULT '',
  at DATETIME NOT NULL,
  deleted INTEGER NOT NULL DEFAULT 0
);

-- The account's users: login, secrets as SHA-256 hex, and what they may do.
-- `flags` holds one '0'/'1' per privilege and alert switch, in the order of
-- the user infos' slots 18-30, 32-43 and 50-52.
ALTER TABLE users ADD COLUMN login TEXT;
ALTER TABLE users ADD COLUMN password_hash TEXT;
ALTER TABLE users ADD COLUMN code_hash TEXT;
ALTER TABLE users ADD COLUMN given_names TEXT NOT NULL DEFAULT '';
ALTER TABLE users ADD COLUMN surnames TEXT NOT NULL DEFAULT '';
ALTER TABLE users ADD COLUMN birth TEXT;  -- an ISO day that stays as written
ALTER TABLE users ADD COLUMN birth_place TEXT NOT NULL DEFAULT '';
ALTER TABLE users ADD COLUMN email TEXT NOT NULL DEFAULT '';
ALTER TABLE users ADD COLUMN id_document TEXT NOT NULL DEFAULT '';
ALTER TABLE users ADD COLUMN id_number TEXT NOT NULL DEFAULT '';
ALTER TABLE users ADD COLUMN id_expiry TEXT;  -- an ISO day that stays as written
ALTER TABLE users ADD COLUMN travel_document TEXT NOT NULL DEFAULT '';
ALTER TABLE users ADD COLUMN travel_number TEXT NOT NULL DEFAULT '';
ALTER TABLE users ADD COLUMN travel_expiry TEXT;  -- an ISO day that stays as written
ALTER TABLE users ADD COLUMN card TEXT NOT NULL DEFAULT '';
ALTER TABLE users ADD COLUMN fingerprints TEXT NOT NULL DEFAULT '';  -- five templates joined by ','
ALTER TABLE users ADD COLUMN flags TEXT NOT NULL DEFAULT '';
ALTER TABLE users ADD COLUMN access_expiry TEXT;  -- an ISO day that stays as written
ALTER TABLE users ADD COLUMN sms_phone TEXT NOT NULL DEFAULT '';
ALTER TABLE users ADD COLUMN reset_password INTEGER NOT NULL DEFAULT 0;
ALTER TABLE users ADD COLUMN certified INTEGER NOT NULL DEFAULT 0;
ALTER TABLE users ADD COLUMN marital INTEGER NOT NULL DEFAULT 0;
ALTER TABLE users ADD COLUMN tel_code TEXT NOT NULL DEFAULT '';
ALTER TABLE users ADD COLUMN created DATETIME;
ALTER TABLE users ADD COLUMN removed INTEGER NOT NULL DEFAULT 0;  -- deleted, kept for the operations it made

-- The account's own privileges and alerts, in the same slot order as a user's.
ALTER TABLE accounts ADD COLUMN flags TEXT NOT NULL DEFAULT '';
-- What a sign-in tells of the account: its sector (its kind is the social page's), whether it is
-- certified, and the albums its pictures go to (0: none yet).
ALTER TABLE accounts ADD COLUMN sector INTEGER NOT NULL DEFAULT 3;
ALTER TABLE accounts ADD COLUMN certified INTEGER NOT NULL DEFAULT 1;
ALTER TABLE accounts ADD COLUMN profiles_album INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN activities_album INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN users_album INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN products_album INTEGER NOT NULL DEFAULT 0;
