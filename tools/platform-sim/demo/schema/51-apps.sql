-- More of the applications' data: a code reserved for an access point is
-- no longer offered as free.
ALTER TABLE access_codes ADD COLUMN reserved INTEGER NOT NULL DEFAULT 0;

-- The people who reach the account's access points, by phone.
CREATE TABLE visitors (
  phone TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  country TEXT NOT NULL DEFAULT '',
  city TEXT NOT NULL DEFAULT ''
);

-- Each visit of an access point; kind 0 visit, 1 actor; media 0 native, 1 virtual.
CREATE TABLE access_point_visits (
  id INTEGER PRIMARY KEY,
  access_point INTEGER NOT NULL,
  phone TEXT NOT NULL REFERENCES visitors(phone),
  kind INTEGER NOT NULL DEFAULT 0,
  media INTEGER NOT NULL DEFAULT 0,
  visited DATETIME NOT NULL
);
CREATE INDEX access_point_visits_visited ON access_point_visits(access_point, visited);

-- What a visit was charged: in platform credit, in GSM credit, or neither
-- (a free access); amounts are text as charged.
CREATE TABLE visit_charges (
  visit INTEGER PRIMARY KEY REFERENCES access_point_visits(id),
  currency TEXT NOT NULL DEFAULT 'XAF',
  credit TEXT NOT NULL DEFAULT '0',
  gsm_credit TEXT NOT NULL DEFAULT '0',
  expires DATE AHEAD,
  selection TEXT NOT NULL DEFAULT '',
  duration TEXT NOT NULL DEFAULT '',
  credit_type TEXT NOT NULL DEFAULT ''
);

-- The external files an application carries, uploaded then registered.
CREATE TABLE applet_files (
  id INTEGER PRIMARY KEY,
  application INTEGER NOT NULL REFERENCES applications(id),
  description TEXT NOT NULL DEFAULT '',
  file_name TEXT NOT NULL,
  note TEXT NOT NULL DEFAULT '',
  extension TEXT NOT NULL DEFAULT '',
  size INTEGER NOT NULL DEFAULT 0,
  registered DATETIME NOT NULL
);
CREATE INDEX applet_files_application ON applet_files(application);

-- The script editor's examples, and the functions accounts publish for
-- other scripts to call (keyed by their script).
CREATE TABLE code_snippets (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  code TEXT NOT NULL
);
CREATE TABLE published_functions (
  script INTEGER PRIMARY KEY,
  account INTEGER NOT NULL,
  name TEXT NOT NULL,
  parameters TEXT NOT NULL DEFAULT '',
  returns TEXT NOT NULL DEFAULT '',
  description TEXT NOT NULL DEFAULT ''
);

-- What activating an application costs, by currency, and each activation
-- paid: from its payment day to its expiry.
CREATE TABLE activation_prices (
  currency TEXT PRIMARY KEY,
  amount TEXT NOT NULL
);
CREATE TABLE app_activations (
  id INTEGER PRIMARY KEY,
  application INTEGER NOT NULL REFERENCES applications(id),
  paid DATE NOT NULL,
  amount TEXT NOT NULL,
  currency TEXT NOT NULL,
  expires DATE AHEAD NOT NULL,
  disabled INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX app_activations_application ON app_activations(application, paid);

-- The platform's service prices: by duration, and by number of distinct
-- accesses; and each service an account activated with them.
CREATE TABLE service_prices (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  period TEXT NOT NULL,
  amount TEXT NOT NULL,
  days INTEGER NOT NULL,
  currency TEXT NOT NULL DEFAULT 'XAF'
);
CREATE TABLE service_access_prices (
  id INTEGER PRIMARY KEY,
  accesses INTEGER NOT NULL,
  amount TEXT NOT NULL,
  currency TEXT NOT NULL DEFAULT 'XAF'
);
CREATE TABLE service_activations (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL,
  service INTEGER NOT NULL,
  service_type INTEGER NOT NULL,
  days INTEGER NOT NULL,
  accesses INTEGER NOT NULL DEFAULT 0,
  amount TEXT NOT NULL,
  currency TEXT NOT NULL,
  activated DATETIME NOT NULL
);
