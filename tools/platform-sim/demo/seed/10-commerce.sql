-- Products, publications and their items. Ids are the old data file's: the
-- client's tests and the pictures folder rely on them.

-- The families products are filed under.
INSERT INTO product_families (id, name) VALUES
  (31, 'Cereals and flour'),
  (32, 'Palm oil'),
  (33, 'Fresh fish'),
  (34, 'Plantains'),
  (35, 'Soft drinks'),
  (36, 'Phone credit');

-- The categories a product may be filed under.
INSERT INTO product_categories (id, name) VALUES
  (1, 'Wholesale'),
  (2, 'Retail pack'),
  (3, 'Bottled'),
  (4, 'Bulk'),
  (5, 'Refill');

-- Demo Shop's products (601-605), then the other sellers' (Mama Ngo Foods,
-- Bonaberi Traders, Akwa Market, Sahel Spices, Fresh Farm). Units are the
-- names the product editor offers: Palm oil 5 L is sold by the can, one
-- "Unit", whoever sells it. Phone credit is the one electronic one.
-- Palm oil 601 keeps its stock and sells serial numbers.
INSERT INTO products (id, account, name, code, family, category, kind, unit, price, currency, stock_kept, serials, weight, electronic, physical, description, picture, status, created) VALUES
  (601, 1001, 'Palm oil 5 L', 'PO-5L', 32, 'Retail pack', 'Physical', 'Unit', 6500, 'XAF', 1, 1, '5', 0, 1, 'Red palm oil, 5 litre can', '8601', 1, '2026-12-01 09:00:00'),
  (602, 1001, 'Plantains (bunch)', 'PL-B', 34, 'Bulk', 'Physical', 'Unit', 2500, 'XAF', 0, 0, '0', 0, 1, 'A bunch of ripe plantains', '8602', 1, '2026-12-01 09:00:00'),
  (603, 1001, 'Soft drinks crate 24', 'SD-24', 35, 'Bottled', 'Physical', 'Carton', 9000, 'XAF', 0, 0, '0', 0, 1, '24 bottles', '8603', 1, '2026-12-01 09:00:00'),
  (604, 1001, 'Phone credit 1000', 'PC-1000', 36, 'Retail pack', 'Electronic', 'Unit', 1000, 'XAF', 0, 0, '0', 1, 0, 'Airtime worth 1000 XAF', '8604', 1, '2026-12-01 09:00:00'),
  (605, 1001, 'Rice 25 kg', 'P-605', 31, 'Retail pack', 'Physical', 'Bag', 18000, 'XAF', 0, 0, '25', 0, 1, 'Long grain rice, 25 kg sack', '8605', 1, '2026-12-01 09:00:00'),
  (3001, 1042, 'Palm oil 5 L', 'P-3001', 32, 'Retail pack', 'Physical', 'Unit', 6500, 'XAF', 0, 0, '2', 0, 1, 'Red palm oil, 5 litre can', '99', 1, '2026-12-01 09:00:00'),
  (3002, 1042, 'Cassava flour 1 kg', 'P-3002', 31, 'Retail pack', 'Physical', 'Bag', 1200, 'XAF', 0, 0, '0', 0, 1, 'Fine cassava flour', '8102', 1, '2026-12-01 09:00:00'),
  (3003, 1043, 'Rice 25 kg', 'P-3003', 31, 'Retail pack', 'Physical', 'Bag', 18000, 'XAF', 0, 0, '25', 0, 1, 'Long grain rice, 25 kg sack', '9205', 1, '2026-12-01 09:00:00'),
  (3004, 1204, 'Smoked fish 1 kg', 'P-3004', 33, 'Retail pack', 'Physical', 'Kg', 4500, 'XAF', 0, 0, '0', 0, 1, 'Smoked at Deido', '8104', 1, '2026-12-01 09:00:00'),
  (3005, 1203, 'Pepper 250 g', 'P-3005', 31, 'Retail pack', 'Physical', 'Unit', 900, 'XAF', 0, 0, '0', 0, 1, 'Ground pepper from the Sahel', '8105', 1, '2026-12-01 09:00:00'),
  (3007, 1042, 'Groundnut oil 1 L', 'P-3007', 32, 'Retail pack', 'Physical', 'Unit', 1500.5, 'XAF', 0, 0, '1', 0, 1, 'Pressed at Akwa', '8107', 1, '2026-12-01 09:00:00'),
  (3101, 5010, 'Mango Juice', 'P-3101', 35, 'Retail pack', 'Physical', 'Unit', 800, 'XAF', 0, 0, '0', 0, 1, 'Fresh mango juice', '96301', 1, '2026-12-01 09:00:00'),
  (3102, 5010, 'Palm oil 5 L', 'P-3102', 32, 'Retail pack', 'Physical', 'Unit', 6200, 'XAF', 0, 0, '5', 0, 1, 'Red palm oil from Accra', '96302', 1, '2026-12-01 09:00:00'),
  (3103, 5010, 'Rice 25 kg', 'P-3103', 31, 'Retail pack', 'Physical', 'Bag', 17500, 'XAF', 0, 0, '25', 0, 1, 'Imported rice, 25 kg sack', '96303', 1, '2026-12-01 09:00:00'),
  (3104, 5010, 'Smoked fish', 'P-3104', 33, 'Retail pack', 'Physical', 'Kg', 4800, 'XAF', 0, 0, '0', 0, 1, 'Smoked fish from Tema', '96304', 1, '2026-12-01 09:00:00'),
  (3105, 5010, 'Pepper 250 g', 'P-3105', 31, 'Retail pack', 'Physical', 'Unit', 950, 'XAF', 0, 0, '0', 0, 1, 'Hot pepper', '96305', 1, '2026-12-01 09:00:00'),
  (3106, 5010, 'Beans 5 kg', 'P-3106', 31, 'Retail pack', 'Physical', 'Bag', 5200, 'XAF', 0, 0, '0', 0, 1, 'Red beans, 5 kg bag', '96306', 1, '2026-12-01 09:00:00'),
  (3107, 5010, 'Cassava flour', 'P-3107', 31, 'Retail pack', 'Physical', 'Bag', 1100, 'XAF', 0, 0, '0', 0, 1, 'Gari', '96307', 1, '2026-12-01 09:00:00'),
  (3108, 5010, 'Tea 100 g', 'P-3108', 35, 'Retail pack', 'Physical', 'Paquet', 1500, 'XAF', 0, 0, '0', 0, 1, 'Green tea leaves', '96308', 1, '2026-12-01 09:00:00');

-- Palm oil 601's record beyond the main columns: the custom request asked of
-- the buyer, the captions, the messages after an order.
INSERT INTO product_fields (product, slot, value) VALUES
  (601, 11, '0'),
  (601, 12, '1'),
  (601, 13, 'Bottle colour'),
  (601, 14, '0'),
  (601, 24, '0'),
  (601, 25, '0'),
  (601, 26, 'Pay:EN,Payer:FR'),
  (601, 27, '0'),
  (601, 29, '0'),
  (601, 30, 'Thank you, we received your order.'),
  (601, 31, '0'),
  (601, 34, '0'),
  (601, 35, '0'),
  (601, 36, '0'),
  (601, 37, 'Enjoy your oil.'),
  (601, 41, '0');

-- Publications: Demo Shop's markets (Saturday, Wednesday, and a soft drinks
-- one it has switched off), then the other sellers'. Hours are the market's.
INSERT INTO publications (id, account, name, description, start_day, stop_day, start_hour, stop_hour, start_minute, stop_minute, mon, tue, wed, thu, fri, sat, sun, disabled, status, created) VALUES
  (501, 1001, 'Saturday market', 'Fresh produce every Saturday', '2024-03-15', '2035-03-13', 6, 18, 0, 30, 0, 0, 0, 0, 0, 1, 0, 0, 1, '2024-03-15 08:00:00'),
  (502, 1001, 'Wednesday market', 'Plantains every Wednesday', '2024-03-15', '2035-03-13', 6, 18, 0, 30, 0, 0, 1, 0, 0, 0, 0, 0, 1, '2024-03-15 08:00:00'),
  (503, 1001, 'Soft drinks crate 24', '', '2024-03-15', '2035-03-13', 6, 18, 0, 30, 1, 1, 1, 1, 1, 1, 1, 1, 1, '2024-03-15 08:00:00'),
  (7, 1042, 'Akwa market week', 'Fresh produce every market day', '2024-03-01', '2026-12-31', 8, 18, 0, 0, 1, 1, 0, 1, 1, 0, 1, 0, 1, '2024-03-01 08:00:00'),
  (9, 1043, 'Bonaberi rice days', '', '2024-03-01', '2026-12-31', 7, 17, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, '2024-03-01 08:00:00'),
  (11, 1204, 'Deido fresh fish', '', '2024-03-01', '2026-12-31', 7, 17, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 1, '2024-03-01 08:00:00'),
  (12, 1203, 'Bonapriso spices', '', '2024-03-01', '2026-12-31', 7, 17, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, '2024-03-01 08:00:00'),
  (13, 5010, 'Accra wholesale', '', '2024-03-01', '2026-12-31', 7, 17, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, '2024-03-01 08:00:00'),
  (31, 1042, 'Palm oil from Mbanga', 'Shared by our fans', '2024-03-01', '2024-03-31', 8, 18, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, '2024-03-01 08:00:00');

-- The Saturday market's market-day tags (names, expiries, costs of the two
-- days) and booking limits, by their place in the record.
INSERT INTO publication_fields (publication, slot, value) VALUES
  (501, 15, '0'),
  (501, 16, 'Second day'),
  (501, 17, 'VIP,Std'),
  (501, 18, '09:45,09:45'),
  (501, 19, 'Market day'),
  (501, 20, '2500,1000'),
  (501, 21, 'Stall,Table'),
  (501, 22, '08:00,08:00'),
  (501, 23, '500,300'),
  (501, 24, '0'),
  (501, 25, '7'),
  (501, 26, '0'),
  (501, 27, '0'),
  (501, 28, '0');

-- Items: a product in a publication at the item's price. `quantity` is the one
-- stock the market and the seller's lists show (when `stock_kept`). Wednesday's
-- plantains (7011) keep a stock and have none left: "Qty : 0" everywhere, and a
-- purchase of them is refused. The soft drinks line (7021) is switched off.
INSERT INTO publication_items (id, publication, product, price, quantity, stock_kept, renew_daily, hide_cost, position, disabled, status, created) VALUES
  (7001, 501, 601, 6500, 0, 1, 1, 0, 1, 0, 1, '2024-03-15 08:00:00'),
  (7002, 501, 602, 2500, 12, 1, 0, 0, 2, 0, 1, '2024-03-15 08:00:00'),
  (7003, 501, 603, 9000, 0, 0, 0, 0, 3, 0, 1, '2024-03-15 08:00:00'),
  (7004, 501, 604, 1000, 0, 0, 1, 0, 4, 0, 1, '2024-03-15 08:00:00'),
  (7005, 501, 605, 18000, 4, 1, 0, 0, 5, 0, 1, '2024-03-15 08:00:00'),
  (7011, 502, 602, 2400, 0, 1, 0, 0, 1, 0, 1, '2024-03-15 08:00:00'),
  (7021, 503, 603, 9000, 30, 1, 1, 0, 1, 1, 1, '2024-03-15 08:00:00'),
  (4001, 7, 3001, 6500, 12, 1, 0, 0, 1, 0, 1, '2024-03-01 08:00:00'),
  (4002, 7, 3002, 1200, 0, 0, 0, 0, 2, 0, 1, '2024-03-02 08:00:00'),
  (4007, 7, 3007, 1500.5, 30, 1, 0, 0, 3, 0, 1, '2024-03-02 08:00:00'),
  (4003, 9, 3003, 18000, 20, 1, 0, 0, 1, 0, 1, '2024-03-01 08:00:00'),
  (4004, 11, 3004, 4500, 0, 0, 0, 0, 1, 0, 1, '2024-03-01 08:00:00'),
  (4005, 12, 3005, 900, 0, 0, 0, 0, 1, 0, 1, '2024-03-01 08:00:00'),
  (4010, 13, 3101, 1500, 0, 0, 0, 0, 1, 0, 1, '2024-03-01 08:00:00'),
  (4009, 13, 3102, 6200, 25, 1, 0, 0, 2, 0, 1, '2024-03-01 08:00:00'),
  (4008, 13, 3103, 17500, 40, 1, 0, 0, 3, 0, 1, '2024-03-01 08:00:00'),
  (4011, 13, 3104, 4200, 0, 0, 0, 0, 4, 0, 1, '2024-03-01 08:00:00'),
  (4012, 13, 3105, 850, 0, 0, 0, 0, 5, 0, 1, '2024-03-01 08:00:00'),
  (4013, 13, 3106, 5500, 0, 0, 0, 0, 6, 0, 1, '2024-03-01 08:00:00'),
  (4014, 13, 3107, 1100, 0, 0, 0, 0, 7, 0, 1, '2024-03-01 08:00:00');

-- Palm oil 601's serial numbers: two still to sell, one sold with the
-- Saturday market's line.
INSERT INTO serial_numbers (id, product, reference, number, expires, item, status) VALUES
  (501, 601, 'SN-REF-1', 'SN-0001', '2026-12-31', NULL, 1),
  (502, 601, 'SN-REF-2', 'SN-0002', '2026-12-31', NULL, 1),
  (503, 601, 'SN-REF-3', 'SN-0003', NULL, 7001, 1);

-- Demo Shop's and Fresh Farm's advertisements. 78 leads to Palm oil 5 L's
-- Saturday line, 79 to a web address, the others to the social page.
INSERT INTO ads (id, account, user, header, description, start_day, stop_day, countries, country_kind, cities, city_kind, category, gender, marital, age_min, age_max, cost, redirect, link_id, link_text, activity, terminal, text_colour, back_colour, status, created) VALUES
  (77, 1001, 2001, 'Demo Shop', 'Fresh fish every morning', '2026-12-01', '2026-12-31', 'Cameroon,Gabon', 0, 'Douala', 0, 2, 0, 0, '12', '60', 2500, '0', 0, 'My Social Page', '', '*141*5*9#', '$FF1A237E', '$FFFFF59D', 1, '2026-11-30 10:00:00'),
  (78, 1001, 2001, 'Demo Shop', 'Palm oil 5 L at 6500', '2026-12-10', '2027-01-15', 'Cameroon', 0, 'Douala,Yaounde', 0, 1, 0, 0, '18', '100', 1500, '3', 601, 'Palm oil 5 L', '', '*141*5*9#', '$FF1A237E', '$FFFFF59D', 1, '2026-12-09 10:00:00'),
  (79, 1001, 2001, 'Demo Shop', 'Visit our web shop', '2026-12-20', '2027-01-20', 'Gabon', 0, 'Libreville', 0, 3, 0, 0, '12', '100', 4000, '4', 0, 'https://shop.example.com', '', '*141*5*9#', '$FF1A237E', '$FFFFF59D', 1, '2026-12-14 10:00:00'),
  (81, 5010, 6010, 'Fresh Farm', 'Mangoes from the farm every week', '2026-12-05', '2026-12-31', 'Ghana', 0, 'Accra', 0, 2, 0, 0, '12', '80', 3000, '0', 0, 'My Social Page', '', '*141*5*9#', '$FF1B5E20', '$FFC8E6C9', 1, '2026-12-04 10:00:00'),
  (82, 5010, 6010, 'Fresh Farm', 'Wholesale rice at Accra', '2026-12-12', '2027-01-31', 'Ghana,Cameroon', 0, 'Accra,Douala', 0, 1, 0, 0, '18', '100', 2000, '0', 0, 'My Social Page', '', '*141*5*9#', '$FF1B5E20', '$FFC8E6C9', 1, '2026-12-11 10:00:00');

-- Where the ads are shown, newest first: Demo Shop's palm oil ad on social
-- pages with the product's picture; the Douala sellers' ads in the viewer, on
-- pages and in the market. Bonaberi's market ad (42) links to a market search
-- on it; its "0" picture is one the banner must skip. Its web ad (44) is shown
-- on pages. (The viewer once listed 41 and 43 again as 51 and 52, and the
-- pages listed the web ad as 42.)
UPDATE ads SET placements = '3', pictures = '8601', album = 701 WHERE id = 78;
INSERT INTO ads (id, account, user, header, description, start_day, stop_day, countries, cities, category, age_min, age_max, cost, redirect, link_id, link_text, pictures, album, placements, status, created) VALUES
  (41, 1042, 2042, 'Mama Ngo Foods', 'Fresh produce every market day', '2026-12-01', '2027-01-31', 'Cameroon', 'Douala', 2, '12', '100', 2500, '0', 1042, '', '9201,9202', 0, '2,4', 1, '2026-11-30 10:00:00'),
  (42, 1043, 2043, 'Bonaberi Traders', 'Rice and grains at fair prices', '2026-12-01', '2027-01-31', 'Cameroon', 'Douala', 1, '12', '100', 1500, '1', 1043, '', '9203,0,9204', 0, '4', 1, '2026-11-30 10:00:00'),
  (43, 1043, 2043, 'Bonaberi Traders', 'Rice 25 kg, this week only', '2026-12-01', '2027-01-31', 'Cameroon', 'Douala', 3, '12', '100', 4000, '3', 3003, '', '9205', 5, '2,3,4', 1, '2026-11-30 10:00:00'),
  (44, 1043, 2043, 'Bonaberi Traders', 'Deals of the week online', '2026-12-01', '2027-01-31', 'Cameroon', 'Douala', 1, '12', '100', 1500, '4', 1043, 'shop.example/deals', '9203,9204', 0, '3', 1, '2026-12-01 10:00:00');
