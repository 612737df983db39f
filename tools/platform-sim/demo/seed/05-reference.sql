-- The platform runs in the active countries; the others are known for searches and addresses.
INSERT INTO countries (code, name, dial, currency, active) VALUES
  ('CM', 'Cameroon', '237', 'XAF', 1),
  ('GA', 'Gabon', '241', 'XAF', 1),
  ('NG', 'Nigeria', '234', 'NGN', 0),
  ('GH', 'Ghana', '233', 'GHS', 0),
  ('KE', 'Kenya', '254', 'KES', 0),
  ('SN', 'Senegal', '221', 'XOF', 0),
  ('CI', 'Cote d''Ivoire', '225', 'XOF', 0),
  ('FR', 'France', '33', 'EUR', 0),
  ('CA', 'Canada', '1', 'CAD', 0),
  ('ML', 'Mali', '223', 'XOF', 0),
  ('NE', 'Niger', '227', 'XOF', 0);

-- The order the lists show: the platform's own listing order, not the alphabet.
CREATE TEMP TABLE country_order (code TEXT, position INTEGER);
INSERT INTO country_order VALUES ('CM', 1), ('GA', 2), ('NG', 3), ('GH', 4), ('KE', 5), ('SN', 6),
  ('CI', 7), ('FR', 8), ('CA', 9), ('ML', 10), ('NE', 11);
ALTER TABLE countries ADD COLUMN position INTEGER;
UPDATE countries SET position = (SELECT position FROM country_order o WHERE o.code = countries.code);
DROP TABLE country_order;

INSERT INTO regions (country, name) VALUES
  ('CM', 'Littoral'), ('CM', 'Centre'), ('CM', 'West'), ('CM', 'North');

INSERT INTO cities (country, name) VALUES
  ('CM', 'Douala'), ('CM', 'Dschang'), ('CM', 'Dizangue'), ('CM', 'Doume'), ('CM', 'Yaounde'),
  ('CM', 'Garoua'),
  ('GA', 'Libreville'),
  ('GH', 'Accra'), ('GH', 'Kumasi'),
  ('NG', 'Lagos'), ('NG', 'Abuja'), ('NG', 'Enugu'),
  ('SN', 'Dakar'),
  ('ML', 'Bamako'),
  ('NE', 'Niamey');

INSERT INTO currencies (code, position) VALUES
  ('XAF', 1), ('XOF', 2), ('NGN', 3), ('GHS', 4), ('KES', 5), ('EUR', 6), ('USD', 7);

-- Demo Shop sells abroad too.
INSERT INTO account_currencies (account, currency, position) VALUES
  (1001, 'EUR', 2), (1001, 'USD', 3);

INSERT INTO business_sectors (id, name, position, chosen) VALUES
  (1, 'Retail', 1, 2),
  (2, 'Agriculture', 2, NULL),
  (3, 'Food and drinks', 3, 1),
  (4, 'Transport', 4, NULL),
  (5, 'Telecoms', 5, NULL),
  (6, 'Education', 6, NULL);

INSERT INTO app_categories (id, name) VALUES
  (11, 'Payments'), (12, 'Votes and polls'), (13, 'Market selling'), (14, 'Cash collection');

INSERT INTO client_location (ip, country, region, city, latitude, longitude, zip, time_zone,
                             area_code) VALUES
  ('127.0.0.1', 'CM', 'Littoral', 'Douala', '4.0511', '9.7679', '', '+01:00', '233');
