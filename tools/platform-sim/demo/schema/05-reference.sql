-- What the platform knows of the world: countries (those it runs in are
-- active), their regions and cities, currencies, business sectors and the
-- categories of applications.
CREATE TABLE countries (
  code TEXT PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  dial TEXT NOT NULL,
  currency TEXT NOT NULL,
  active INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE regions (
  country TEXT NOT NULL REFERENCES countries(code),
  name TEXT NOT NULL,
  PRIMARY KEY (country, name)
);

CREATE TABLE cities (
  country TEXT NOT NULL REFERENCES countries(code),
  name TEXT NOT NULL,
  PRIMARY KEY (country, name)
);

CREATE TABLE currencies (
  code TEXT PRIMARY KEY,
  position INTEGER NOT NULL
);

-- The currencies an account trades in besides its country's.
CREATE TABLE account_currencies (
  account INTEGER NOT NULL REFERENCES accounts(id),
  currency TEXT NOT NULL REFERENCES currencies(code),
  position INTEGER NOT NULL,
  PRIMARY KEY (account, currency)
);

CREATE TABLE business_sectors (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  position INTEGER NOT NULL,
  chosen INTEGER,  -- order among the sectors the platform puts first; NULL: not among them
  CHECK (chosen IS NULL OR chosen > 0)
);

CREATE TABLE app_categories (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL
);

-- Where the platform places the machine the client runs on, by its address.
CREATE TABLE client_location (
  ip TEXT PRIMARY KEY,
  country TEXT NOT NULL REFERENCES countries(code),
  region TEXT NOT NULL,
  city TEXT NOT NULL,
  latitude TEXT NOT NULL,
  longitude TEXT NOT NULL,
  zip TEXT NOT NULL DEFAULT '',
  time_zone TEXT NOT NULL,
  area_code TEXT NOT NULL
);
