-- The market's buyers: baskets, purchases (each also its seller's sale),
-- deliveries and the deliverers. Ids are the old data file's.

-- Where the sellers' stalls are; Bonaberi Traders is not verified yet.
UPDATE accounts SET district = 'Akwa' WHERE id IN (1001, 1042);
UPDATE accounts SET district = 'Bonaberi', verified = 0 WHERE id = 1043;
UPDATE accounts SET district = 'Deido' WHERE id = 1204;
UPDATE accounts SET district = 'Osu' WHERE id = 5010;

-- Demo Shop's basket: palm oil for the next market day, rice for Saturday;
-- Fresh Farm's: three sacks of rice. What a line asks the buyer is its
-- product's requests.

INSERT INTO basket (id, account, user, item, market_day, quantity, answer1, answer2, added) VALUES
  (11, 1001, 2001, 4001, '2026-12-17', 2, '', '', '2026-12-14 09:15:00'),
  (12, 1001, 2001, 4003, '2026-12-19', 1, '', '', '2026-12-14 10:40:00'),
  (21, 5010, 6010, 4003, '2026-12-15', 3, '', '', '2026-12-15 08:05:00');

-- The deliverers: Douala Express (a page of its own) and a courier without one.
INSERT INTO delivery_operators (id, account, name, country, currency) VALUES
  (881, 1207, '', 'Cameroon', 'XAF'),
  (882, NULL, 'Moto Courier', 'Cameroon', 'XAF');

-- What they charge by weight. Moto Courier has no prices: it serves no city
-- of the demo yet. Demo Shop's users deliver too (its Deliveries' Prices):
-- the same bands, ids 1 to 3 as the client's tests pick them.
INSERT INTO delivery_prices (id, account, weight_from, weight_to, cost, currency, disabled) VALUES
  (1, 1001, 0, 5, 1500, 'XAF', 0),
  (2, 1001, 5.5, 20, 3000, 'XAF', 0),
  (3, 1001, 20, 50, 7000, 'XAF', 0),
  (4, 1207, 0, 5, 1500, 'XAF', 0),
  (5, 1207, 5.5, 20, 3000, 'XAF', 0),
  (6, 1207, 20, 50, 7000, 'XAF', 0);

-- Demo Shop's purchases from the other sellers (its Purchases list); the
-- rice of 1002 was delivered by Douala Express.
INSERT INTO purchases (id, buyer, buyer_user, item, quantity, amount, market_day, answer1, answer2, information, serials, at) VALUES
  (1006, 1001, 2001, 4001, 1, 6500, '2026-12-17', 'Blue gate', '', '', '', '2026-12-15 10:02:00'),
  (1005, 1001, 2001, 4008, 1, 17500, '2026-12-14', '', '', 'Call on arrival', '', '2026-12-14 08:40:00'),
  (1004, 1001, 2001, 4005, 3, 2700, '2026-12-07', '', '', '', '', '2026-12-06 16:30:00'),
  (1003, 1001, 2001, 4004, 2, 9000, '2026-11-27', '', '', '', 'SN-1', '2026-11-27 10:00:00'),
  (1001, 1001, 2001, 4001, 2, 13000, '2024-03-15', 'Gate code', '', '', '', '2024-03-15 09:15:00');
INSERT INTO purchases (id, buyer, buyer_user, item, quantity, amount, market_day, answer1, information, deliverer, delivery_cost, delivery_phone, delivery_address, delivery_country, delivery_city, weight, delivery_code, delivered, at) VALUES
  (1002, 1001, 2001, 4003, 1, 18000, '2024-03-15', '', 'Deliver before noon', 881, 0, '+237 699 00 11 22', 'Rue 12, Akwa', 'Cameroon', 'Douala', '25', '31337', 1, '2024-03-15 09:20:00');

-- Demo Shop's sales at its Saturday market (its Sales list), delivered by
-- Douala Express; the buyers' codes are on the parcels. 880006 waits for its code.
INSERT INTO purchases (id, buyer, buyer_user, item, quantity, amount, market_day, answer1, answer2, information, serials, payment, buyer_phone, payment_ext, deliverer, delivery_phone, delivery_address, delivery_country, delivery_city, weight, delivery_code, delivered, at) VALUES
  (880006, 1101, NULL, 7001, 3, 19500, '2026-12-19', 'Gate code 12', '', 'Fragile', 'SN-0001, SN-0002, SN-0003', 'PAY-77125', '+237 650 00 00 01', '', 881, '+237 699 00 11 22', 'Rue 12, Akwa', 'Cameroon', 'Douala', '5', '48213', 0, '2026-12-15 10:05:00'),
  (880005, 1301, NULL, 7004, 2, 2000, '2026-12-12', '', '', 'Send by SMS', '', 'PAY-77124', '+237 650 00 00 05', '', 881, '+237 699 00 11 22', 'Deido', 'Cameroon', 'Douala', '0', '51102', 0, '2026-12-10 18:25:00'),
  (880004, 1302, NULL, 7005, 1, 18000, '2026-12-05', '', '', '', '', 'PAY-77123', '+237 650 00 00 04', '', 881, '+237 699 00 11 22', 'Makepe', 'Cameroon', 'Douala', '25', '62877', 0, '2026-12-01 09:40:00'),
  (880001, 1101, NULL, 7001, 3, 19500, '2024-03-16', 'Gate code 12', '', 'Fragile', 'SN-0001, SN-0002, SN-0003', 'PAY-77120', '+237 650 00 00 01', 'EXT-5501', 881, '+237 699 00 11 22', 'Rue 12, Akwa', 'Cameroon', 'Douala', '5', '10442', 0, '2024-03-15 08:30:00'),
  (880002, 1103, NULL, 7003, 1, 9000, '2024-03-16', '', 'Cold please', '', 'SN-0410', 'PAY-77121', '+237 650 00 00 02', '', 881, '+237 699 00 11 22', 'Carrefour Ndokoti', 'Cameroon', 'Douala', '12', '20931', 1, '2024-03-15 16:10:00'),
  (880003, 1104, NULL, 7002, 2, 5000, '2024-03-16', '', 'Call first', '', '', 'PAY-77122', '+237 650 00 00 03', '', 881, '+237 699 00 11 22', 'Bonamoussadi', 'Cameroon', 'Douala', '6', '37754', 1, '2024-03-13 11:05:00');

-- Fresh Farm's order of two cans of palm oil: the one sale Demo Shop has not
-- seen yet, announced by its Sales pop-up and listed in its Sales.
INSERT INTO purchases (id, buyer, buyer_user, item, quantity, amount, market_day, seen, at) VALUES
  (880007, 5010, 6010, 7001, 2, 13000, '2026-12-19', 0, '2026-12-13 09:00:00');
