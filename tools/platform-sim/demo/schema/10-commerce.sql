-- What sellers offer: products (with their families and categories), the
-- publications that put them on market days, and the items (a product in a
-- publication, with its own price and stock). Days are DATE and moved to the
-- demo's today at start; times of writes are DATETIME.

-- A family groups products across accounts ("Palm oil", "Soft drinks").
CREATE TABLE product_families (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL
);

-- The categories (packagings) a product may be filed under.
CREATE TABLE product_categories (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE
);

-- A seller's product. `unit` is what one sold quantity is ("can", "bunch");
-- `quantity` is the product's own stock, kept only when `stock_kept` is 1.
-- `status` 1 listed, 0 deleted.
CREATE TABLE products (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id),
  name TEXT NOT NULL,
  code TEXT NOT NULL DEFAULT '',
  family INTEGER REFERENCES product_families(id),
  category TEXT NOT NULL DEFAULT '',
  kind TEXT NOT NULL DEFAULT 'Physical',
  unit TEXT NOT NULL DEFAULT '',
  price REAL NOT NULL DEFAULT 0,
  currency TEXT NOT NULL DEFAULT 'XAF',
  stock_kept INTEGER NOT NULL DEFAULT 0,
  quantity INTEGER NOT NULL DEFAULT 0,
  serials INTEGER NOT NULL DEFAULT 0,
  weight TEXT NOT NULL DEFAULT '0',
  electronic INTEGER NOT NULL DEFAULT 0,
  physical INTEGER NOT NULL DEFAULT 1,
  description TEXT NOT NULL DEFAULT '',
  picture TEXT NOT NULL DEFAULT '',
  status INTEGER NOT NULL DEFAULT 1,
  created DATETIME
);
CREATE INDEX products_account ON products(account);

-- The product record's other fields (requests asked of the buyer, messages,
-- scripts), by their place in the product's record reply.
CREATE TABLE product_fields (
  product INTEGER NOT NULL REFERENCES products(id),
  slot INTEGER NOT NULL,
  value TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (product, slot)
);

-- A product's pictures beyond its main one (its gallery).
CREATE TABLE product_pictures (
  id INTEGER PRIMARY KEY,
  product INTEGER NOT NULL REFERENCES products(id),
  picture TEXT NOT NULL,
  position INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX product_pictures_product ON product_pictures(product);

-- Serial numbers a product's buyers receive; `item` the line that sold it.
CREATE TABLE serial_numbers (
  id INTEGER PRIMARY KEY,
  product INTEGER NOT NULL REFERENCES products(id),
  reference TEXT NOT NULL DEFAULT '',
  number TEXT NOT NULL,
  expires DATE AHEAD,
  item INTEGER,
  status INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX serial_numbers_product ON serial_numbers(product);

-- A publication runs from `start_day` to `stop_day`, on the weekdays set,
-- between the hours given. `disabled` 1 hides it from the market;
-- `status` 1 kept, 0 removed.
CREATE TABLE publications (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id),
  name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  start_day DATE,
  stop_day DATE AHEAD,
  start_hour INTEGER NOT NULL DEFAULT 0,
  stop_hour INTEGER NOT NULL DEFAULT 0,
  start_minute INTEGER NOT NULL DEFAULT 0,
  stop_minute INTEGER NOT NULL DEFAULT 0,
  mon INTEGER NOT NULL DEFAULT 0,
  tue INTEGER NOT NULL DEFAULT 0,
  wed INTEGER NOT NULL DEFAULT 0,
  thu INTEGER NOT NULL DEFAULT 0,
  fri INTEGER NOT NULL DEFAULT 0,
  sat INTEGER NOT NULL DEFAULT 0,
  sun INTEGER NOT NULL DEFAULT 0,
  disabled INTEGER NOT NULL DEFAULT 0,
  status INTEGER NOT NULL DEFAULT 1,
  created DATETIME
);
CREATE INDEX publications_account ON publications(account);

-- The publication record's market-day fields (tags, their costs and expiries,
-- booking days), by their place in the publication's record reply.
CREATE TABLE publication_fields (
  publication INTEGER NOT NULL REFERENCES publications(id),
  slot INTEGER NOT NULL,
  value TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (publication, slot)
);

-- A product offered in a publication. The item's `quantity` is THE stock the
-- market and the seller's lists show and a purchase takes from, when
-- `stock_kept` is 1 (else "Available"). `unit` NULL: the product's unit.
-- `renew_daily` puts the quantity back each day; `disabled` 1 hides the line;
-- `status` 1 kept, 0 removed.
CREATE TABLE publication_items (
  id INTEGER PRIMARY KEY,
  publication INTEGER NOT NULL REFERENCES publications(id),
  product INTEGER NOT NULL REFERENCES products(id),
  price REAL NOT NULL DEFAULT 0,
  unit TEXT,
  quantity INTEGER NOT NULL DEFAULT 0,
  stock_kept INTEGER NOT NULL DEFAULT 0,
  renew_daily INTEGER NOT NULL DEFAULT 0,
  hide_cost INTEGER NOT NULL DEFAULT 0,
  position INTEGER NOT NULL DEFAULT 0,
  disabled INTEGER NOT NULL DEFAULT 0,
  status INTEGER NOT NULL DEFAULT 1,
  created DATETIME
);
CREATE INDEX publication_items_publication ON publication_items(publication);
CREATE INDEX publication_items_product ON publication_items(product);

-- Each time a seller closes a publication's editor, its products are
-- published to the account's products album; the last time is kept.
CREATE TABLE publish_activity (
  id INTEGER PRIMARY KEY,
  publication INTEGER NOT NULL REFERENCES publications(id),
  user INTEGER,
  account INTEGER,
  album INTEGER,
  at DATETIME NOT NULL
);
CREATE INDEX publish_activity_publication ON publish_activity(publication);

-- An advertisement of an account: its text, its running days, its audience
-- (countries and cities joined with ",", category, gender, marital status,
-- ages) and where a click leads (`redirect` 0 social page, 1 market place,
-- 2 publication, 3 product, 4 web address; `link_id` the thing, `link_text`
-- its shown name). `cost` is the default cost of one showing.
CREATE TABLE ads (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id),
  user INTEGER,
  header TEXT NOT NULL DEFAULT '',
  description TEXT NOT NULL DEFAULT '',
  start_day DATE AHEAD,
  stop_day DATE AHEAD,
  countries TEXT NOT NULL DEFAULT '',
  country_kind INTEGER NOT NULL DEFAULT 0,
  cities TEXT NOT NULL DEFAULT '',
  city_kind INTEGER NOT NULL DEFAULT 0,
  category INTEGER NOT NULL DEFAULT 0,
  gender INTEGER NOT NULL DEFAULT 0,
  marital INTEGER NOT NULL DEFAULT 0,
  age_min TEXT NOT NULL DEFAULT '',
  age_max TEXT NOT NULL DEFAULT '',
  cost REAL NOT NULL DEFAULT 0,
  redirect TEXT NOT NULL DEFAULT '0',
  link_id INTEGER NOT NULL DEFAULT 0,
  link_text TEXT NOT NULL DEFAULT '',
  activity TEXT NOT NULL DEFAULT '',
  terminal TEXT NOT NULL DEFAULT '',
  text_colour TEXT NOT NULL DEFAULT '',
  back_colour TEXT NOT NULL DEFAULT '',
  status INTEGER NOT NULL DEFAULT 1,
  created DATETIME,
  -- The banner's pictures ("9201,9202"), the album of a product's pictures,
  -- and where the platform shows the ad ("2" the viewer, "3" social pages,
  -- "4" the market; "" nowhere yet).
  pictures TEXT NOT NULL DEFAULT '',
  album INTEGER NOT NULL DEFAULT 0,
  placements TEXT NOT NULL DEFAULT ''
);
CREATE INDEX ads_account ON ads(account);
