-- The wallet's demo data: what Demo Shop (1001) and Mama Ngo Foods (1042)
-- hold, the money they moved, the bills they issued and paid, and their users.

-- Credit types a balance is kept in.
INSERT INTO credit_types (id, name) VALUES
  (3, 'Principal'),
  (4, 'Calls'),
  (5, 'SMS');

-- The operators money goes through: the platform's wallet and mobile money.
INSERT INTO financial_operators (id, name, currency, country) VALUES
  (71, 'ZR Wallet', 'XAF', 'Cameroon'),
  (72, 'Mobile Money', 'XAF', 'Cameroon');

-- Demo Shop's identifiers at both operators; the mobile money one is off.
INSERT INTO operator_identifiers (id, account, operator, identifier, disabled) VALUES
  (77, 1001, 71, 'CM-55', 0),
  (78, 1001, 72, '677-01', 1);

-- What the accounts hold now; later operations move these amounts.
INSERT INTO balances (account, currency, amount, credit_type, operator) VALUES
  (1001, 'XAF', 125000, NULL, NULL),
  (1001, 'EUR', 85.5, NULL, NULL),
  (1001, 'USD', 40, NULL, NULL),
  (1042, 'XAF', 1500, 3, 71),
  (1042, 'EUR', 20, 3, 72);

-- Demo Shop's transfers out, newest first, all made by its root user "demo".
INSERT INTO money_operations (id, kind, account, user_id, party, party_account, amount, currency, credit_type, operator, at) VALUES
  (101, 'transfer', 1001, 2001, 'Ali Shop', NULL, 600, 'XAF', 3, 71, '2026-12-14 18:05:00'),
  (102, 'transfer', 1001, 2001, 'Ada Fotso', NULL, 10000, 'XAF', 3, 71, '2026-12-12 08:20:00'),
  (103, 'transfer', 1001, 2001, 'Fatou Diop', 1104, 3000, 'XAF', 4, 71, '2026-12-05 12:00:00'),
  (104, 'transfer', 1001, 2001, 'Kofi Mbarga', 1302, 1500, 'XAF', 3, 71, '2026-11-28 17:45:00'),
  (105, 'transfer', 1001, 2001, 'Anna Market', NULL, 7000, 'XAF', 3, 71, '2026-11-20 09:10:00'),
  (106, 'transfer', 1001, 2001, 'Ali Shop', NULL, 2500, 'XAF', 3, 71, '2024-03-15 10:00:00'),
  (107, 'transfer', 1001, 2001, 'Kofi Market', NULL, 125000.5, 'XAF', 4, 71, '2024-03-13 11:30:00');

-- Money that came in to Demo Shop: sales, sponsoring, top-ups and a cash collect.
INSERT INTO money_operations (id, kind, account, user_id, party, party_account, amount, currency, credit_type, operator, at, reference, external_reference, settlement, category, designation, description, settled) VALUES
  (201, 'recharge', 1001, NULL, 'Ali Shop', NULL, 2500, 'XAF', 3, 71, '2026-12-14 09:05:00', '77007', 'EXT-7', 0, 4, 'Sale 880003', 'Plantains (bunch)', 1),
  (202, 'recharge', 1001, NULL, 'Fatou Diop', 1104, 15000, 'XAF', 4, 71, '2026-12-09 14:45:00', '77006', 'EXT-6', 0, 3, 'Sponsoring', 'Evening sale', 1),
  (203, 'recharge', 1001, NULL, 'Ama Mensah', 1301, 4800, 'XAF', 3, 71, '2026-12-02 11:00:00', '77005', 'EXT-5', 0, 0, 'Top-up', 'Mobile money', 0),
  (204, 'recharge', 1001, NULL, 'Kofi Mbarga', 1302, 3200, 'XAF', 3, 71, '2026-11-26 10:20:00', '77004', 'EXT-4', 0, 4, 'Sale 880001', 'Palm oil 5 L', 1),
  (205, 'recharge', 1001, NULL, 'Ali Shop', NULL, 1500, 'XAF', 3, 71, '2024-03-15 09:15:00', '77001', 'EXT-1', 3.14159, 3, 'Rice 25 kg', 'Sack of rice', 1),
  (206, 'recharge', 1001, NULL, 'Bob Stores', NULL, 25000.75, 'XAF', 4, 71, '2024-03-14 16:02:10', '77002', 'EXT-2', 12.5, 0, 'Bill INV-7', 'Water bill', 0),
  (207, 'recharge', 1001, NULL, 'Cash desk', NULL, 12500.5, 'XAF', 5, 71, '2024-03-01 08:00:00', '77003', 'EXT-3', 7, 6, 'Cash collect', 'Agent', 1);

-- Demo Shop's withdrawals to its wallet and to mobile money.
INSERT INTO money_operations (id, kind, account, user_id, party, party_account, amount, currency, operator, at, recipient) VALUES
  (301, 'withdrawal', 1001, 2001, 'Demo Shop', NULL, 7500, 'XAF', 71, '2026-12-15 10:09:00', '699001122'),
  (302, 'withdrawal', 1001, 2001, 'Demo Shop', NULL, 20000, 'XAF', 71, '2026-12-11 15:30:00', '699001122'),
  (303, 'withdrawal', 1001, 2001, 'Demo Shop', NULL, 5000, 'XAF', 72, '2026-11-30 10:00:00', '677665544'),
  (304, 'withdrawal', 1001, 2001, 'Demo Shop', NULL, 10000, 'XAF', 71, '2024-03-15 12:00:00', '699001122'),
  (305, 'withdrawal', 1001, 2001, 'Demo Shop', NULL, 2500.5, 'XAF', 72, '2024-03-12 08:45:00', '677665544');

-- The demo's recharge code: worth 5,000 in the account's first currency, once.
INSERT INTO recharge_codes (code, amount, used_by) VALUES
  ('95273', 5000, NULL);

-- The bill operators a payer picks from.
INSERT INTO bill_operators (id, code, short_name, name, help, contract_label, number_label) VALUES
  (1, 'ENEO-1', 'ENEO', 'Eneo Power', 'Pay your electricity bill: the contract number is on the top left of the bill.', 'Contract number', 'Bill number'),
  (2, 'CDE-2', 'CDE', 'Camwater', 'Pay your water bill with the meter reference.', 'Meter reference', 'Invoice number'),
  (3, 'CTV-3', 'CANAL', 'Canal TV', 'Pay your TV subscription with the decoder number.', 'Decoder number', 'Subscription month');

-- Bills to Demo Shop from the utilities, and bills Demo Shop sent its customers.
-- What is still due is the amount less the payments below.
INSERT INTO bills (id, issuer_account, issuer_operator, payer, payer_name, contract, number, amount, issued, due, minimum, currency, status, designation, fee, phone, at) VALUES
  (5000000001, NULL, 1, NULL, 'Ali Shop', 'CT-2024-01', 'INV-7', 12500.5, '2024-03-01', '2024-03-31', 5000, 'XAF', 1, 'March electricity', '250', '', '2024-03-01 08:00:00'),
  (5000000002, NULL, 1, 1001, 'Demo Shop', 'CT-2024-01', 'INV-5', 11800, '2024-02-01', '2024-02-29', 5000, 'XAF', 1, 'February electricity', '250', '', '2024-02-01 08:00:00'),
  (5000000025, NULL, 1, 1001, 'Demo Shop', 'CT-2026-10', 'INV-10', 8700, '2026-10-28', '2026-11-30', 3000, 'XAF', 1, 'October electricity', '250', '', '2026-10-28 10:00:00'),
  (5000000020, NULL, 2, 1001, 'Demo Shop', 'CT-2026-11', 'INV-12', 9500, '2026-11-28', '2026-12-31', 3000, 'XAF', 1, 'November water', '150', '', '2026-11-28 10:00:00'),
  (5000000030, NULL, 1, 1001, 'Demo Shop', 'CT-2026-12', 'INV-13', 15000, '2026-12-10', '2027-01-10', 5000, 'XAF', 1, 'December electricity', '250', '', '2026-12-10 08:00:00'),
  (8, 1001, NULL, NULL, 'Ali Shop', 'CT-2024-03', 'INV-9', 12500.5, '2024-03-01', '2024-03-31', 5000, 'XAF', 1, 'March stock', '250', '699001122', '2024-03-01 08:00:00'),
  (7, 1001, NULL, NULL, 'Kofi Market', 'CT-2024-02', 'INV-8', 8000, '2024-03-02', '2024-04-15', 8000, 'XAF', 1, 'Stock', 'n/a', '699001122', '2024-03-02 09:00:00'),
  (21, 1001, NULL, NULL, 'Ali Shop', 'CT-2026-21', 'INV-23', 6000, '2026-12-07', '2027-01-07', 2000, 'XAF', 1, 'Crates of drinks', '0', '699001122', '2026-12-07 15:00:00'),
  (20, 1001, NULL, NULL, 'Kofi Market', 'CT-2026-20', 'INV-22', 4000, '2026-12-02', '2027-01-31', 4000, 'XAF', 1, 'December stock', '0', '699001122', '2026-12-02 09:30:00');

-- Bill payments: Demo Shop paid two electricity bills; its customers paid
-- one bill whole and another in part (2,000 of INV-23 is still due).
INSERT INTO money_operations (id, kind, account, user_id, party, party_account, amount, currency, at, bill, reference, external_reference) VALUES
  (401, 'bill_payment', 1001, 2001, 'Demo Shop', NULL, 11800, 'XAF', '2024-03-15 08:00:00', 5000000002, '', ''),
  (402, 'bill_payment', 1001, 2001, 'Demo Shop', NULL, 8700, 'XAF', '2026-12-10 10:00:00', 5000000025, '', ''),
  (403, 'bill_payment', NULL, NULL, 'Kofi Market', NULL, 8000, 'XAF', '2024-03-14 09:00:00', 7, 'PAY-7', 'EXT-7'),
  (404, 'bill_payment', NULL, NULL, 'Ali Shop', NULL, 4000, 'XAF', '2026-12-10 15:00:00', 21, 'PAY-21', 'EXT-21');

-- Demo Shop's users: its root user "demo" (password "demo-pass") and the
-- cashier Awa; Mama Ngo Foods' two users. Secrets are SHA-256 hex: every
-- demo user's financial code is 95273.
INSERT INTO users (id, account, name, country, city, picture) VALUES
  (2002, 1001, 'Awa Ndiaye', 'Cameroon', 'Douala', '0'),
  (3001, 1042, 'Musa Ali', 'Cameroon', 'Douala', '0'),
  (3002, 1042, 'Sara Nde', 'Cameroon', 'Douala', '0');

UPDATE users SET code_hash = 'cfc8c4dedeedf5a97a321fd1f926aedc2f4a19955c546461dd6ff842b2a3a914';

-- The root user's switches are the sign-in's: it may publish bills and
-- exchange, and gets every sign-in alert (its details used to say otherwise).
UPDATE users SET login = 'demo', password_hash = '02ccf27105554b9a7fc512ba9f40b863ff974c35487512a7ea8b0e661f831b12',
  given_names = 'Jean', surnames = 'Mballa', birth = '1985-05-12', birth_place = 'Douala', email = 'demo@demo-shop.cm',
  id_document = 'National ID Card', id_number = 'CM1985123', id_expiry = '2030-06-01',
  travel_document = 'Passport ID Card', travel_number = 'PA778812', travel_expiry = '2029-02-03',
  flags = '0111110111100111111111000101', access_expiry = '2027-12-31', sms_phone = '677001122',
  certified = 1, gender = 1, marital = 3, tel_code = '237', created = '2024-01-02 09:00:00'
  WHERE id = 2001;

-- Awa's card and two fingerprint templates of 768 characters (A1..., B2...).
UPDATE users SET login = 'awa', given_names = 'Awa', surnames = 'Ndiaye', birth = '1996-11-04', birth_place = 'Douala',
  email = 'awa@demo-shop.cm', id_document = 'Driver ID Card', id_number = 'DL-44120', id_expiry = '2028-09-30',
  card = '04A1B2', fingerprints = replace(hex(zeroblob(384)), '00', 'A1') || ',' || replace(hex(zeroblob(384)), '00', 'B2') || ',,,',
  flags = '0011110011100101000000000001', access_expiry = '2027-12-31', sms_phone = '699334455',
  certified = 0, gender = 2, marital = 1, tel_code = '237', created = '2024-03-15 14:20:00'
  WHERE id = 2002;

UPDATE users SET login = 'ali', given_names = 'Musa', surnames = 'Ali', created = '2024-01-10 09:00:00' WHERE id = 3001;
UPDATE users SET login = 'sara', given_names = 'Sara', surnames = 'Nde', created = '2024-02-10 09:00:00' WHERE id = 3002;

-- The linked accounts' own users sign in by switching from Demo Shop, with
-- the root user's switches.
UPDATE users SET login = 'fresh.farm', email = 'farm@shop.example', sms_phone = '+237 6 99 00 11 22',
  gender = 1, flags = (SELECT flags FROM users WHERE id = 2001) WHERE id = 6010;
UPDATE users SET login = 'city.bakery', sms_phone = '+237 6 99 00 11 22',
  gender = 1, flags = (SELECT flags FROM users WHERE id = 2001) WHERE id = 6020;

-- The albums the signed-in accounts' pictures go to: logos, covers and
-- users' pictures to the profile album, the feed's and the products' to
-- albums of their own that the album lists leave out.
UPDATE accounts SET profiles_album = 71, activities_album = 703, users_album = 71, products_album = 702 WHERE id = 1001;
UPDATE accounts SET profiles_album = 811, activities_album = 811, users_album = 811, products_album = 813 WHERE id = 5010;

-- Demo Shop's own privileges and alerts. The sign-in's account privileges
-- and the settings window used to disagree on publishing bills, exchanges
-- and five alerts: the sign-in's values are kept, once, for both.
UPDATE accounts SET flags = '0011110111100111110111000101' WHERE id = 1001;
