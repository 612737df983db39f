-- What buyers do in the market: the basket (purchases not made yet), the
-- purchases themselves (each one is also its seller's sale: one row, two
-- views), their deliveries, the delivery operators and their prices by weight.
-- Products, prices, units and stocks are read from the items they name.

-- A line of an account's basket: an item it means to buy on a market day,
-- with its answers to the product's two requests.
CREATE TABLE basket (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id),
  user INTEGER,
  item INTEGER NOT NULL REFERENCES publication_items(id),
  market_day DATE AHEAD,
  quantity INTEGER NOT NULL DEFAULT 1,
  answer1 TEXT NOT NULL DEFAULT '',
  answer2 TEXT NOT NULL DEFAULT '',
  added DATETIME NOT NULL
);
CREATE INDEX basket_account ON basket(account);

-- Who delivers: an operator is an account's delivery service (its name is
-- the account's), or a courier without a page of its own (`name`).
CREATE TABLE delivery_operators (
  id INTEGER PRIMARY KEY,
  account INTEGER REFERENCES accounts(id),
  name TEXT NOT NULL DEFAULT '',
  country TEXT NOT NULL DEFAULT '',
  currency TEXT NOT NULL DEFAULT 'XAF'
);

-- What a deliverer charges for a parcel of `weight_from` to `weight_to`
-- kilograms, both included; at a bound two bands share, the band starting there
-- prices.
CREATE TABLE delivery_prices (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id),
  weight_from REAL NOT NULL,
  weight_to REAL NOT NULL,
  cost REAL NOT NULL,
  currency TEXT NOT NULL,
  disabled INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX delivery_prices_account ON delivery_prices(account);

-- A purchase: the buyer's row in Purchases and the seller's row in Sales.
-- `amount` is what was paid (the item's price times the quantity, with the
-- delivery); `seen` 0 while the seller has not seen the sale's alert.
-- The delivery columns are empty for a purchase without delivery.
CREATE TABLE purchases (
  id INTEGER PRIMARY KEY,
  buyer INTEGER NOT NULL REFERENCES accounts(id),
  buyer_user INTEGER,
  item INTEGER NOT NULL REFERENCES publication_items(id),
  quantity INTEGER NOT NULL,
  amount REAL NOT NULL,
  market_day DATE AHEAD,
  answer1 TEXT NOT NULL DEFAULT '',
  answer2 TEXT NOT NULL DEFAULT '',
  information TEXT NOT NULL DEFAULT '',
  serials TEXT NOT NULL DEFAULT '',
  payment TEXT NOT NULL DEFAULT '',
  payment_ext TEXT NOT NULL DEFAULT '',
  buyer_phone TEXT NOT NULL DEFAULT '',
  -- The financial operator the buyer paid through (none: the buyer's balance).
  operator INTEGER REFERENCES financial_operators(id),
  note TEXT NOT NULL DEFAULT '',
  deliverer INTEGER REFERENCES delivery_operators(id),
  -- Who the delivery is for, as the buyer named them (empty: the buyer).
  delivery_name TEXT NOT NULL DEFAULT '',
  delivery_cost REAL NOT NULL DEFAULT 0,
  delivery_phone TEXT NOT NULL DEFAULT '',
  delivery_address TEXT NOT NULL DEFAULT '',
  delivery_country TEXT NOT NULL DEFAULT '',
  delivery_city TEXT NOT NULL DEFAULT '',
  weight TEXT NOT NULL DEFAULT '0',
  delivery_code TEXT NOT NULL DEFAULT '',
  delivered INTEGER NOT NULL DEFAULT 0,
  seen INTEGER NOT NULL DEFAULT 1,
  at DATETIME NOT NULL
);
CREATE INDEX purchases_buyer ON purchases(buyer);
CREATE INDEX purchases_item ON purchases(item);

-- Where a seller's stall is within its city, and whether the platform
-- verified the seller: the market shows both beside each publication.
ALTER TABLE accounts ADD COLUMN district TEXT NOT NULL DEFAULT '';
ALTER TABLE accounts ADD COLUMN verified INTEGER NOT NULL DEFAULT 1;
