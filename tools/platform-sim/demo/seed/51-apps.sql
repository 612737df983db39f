-- Customer care's (5101) visitors, one visit a day over the three weeks before the demo's day.
INSERT INTO visitors (phone, name, country, city) VALUES
  ('+23769901000', 'Ada Mbarga', 'Cameroon', 'Douala'),
  ('+23769901037', 'Boris Eto', 'Cameroon', 'Yaounde'),
  ('+23769901074', 'Chantal Nji', 'Cameroon', 'Buea'),
  ('+23769901111', 'Didier Fon', 'Cameroon', 'Bamenda'),
  ('+23769901148', 'Esther Ngo', 'Cameroon', 'Douala'),
  ('+23769901185', 'Felix Tchami', 'Cameroon', 'Yaounde'),
  ('+23769901222', 'Grace Abena', 'Cameroon', 'Buea'),
  ('+23769901259', 'Hugo Kamga', 'Cameroon', 'Bamenda'),
  ('+23769901296', 'Ines Bella', 'Cameroon', 'Douala'),
  ('+23769901333', 'Jules Manga', 'Cameroon', 'Yaounde'),
  ('+23769901370', 'Karine Owona', 'Cameroon', 'Buea'),
  ('+23769901407', 'Luc Ndzi', 'Cameroon', 'Bamenda');

-- Visitors and actors alternate; Luc's visit has a kind the client shows as
-- it comes (7), for its test of unknown kinds.
INSERT INTO access_point_visits (id, access_point, phone, kind, media, visited) VALUES
  (8801, 5101, '+23769901000', 0, 1, '2026-11-25 08:00:00'),
  (8802, 5101, '+23769901037', 1, 0, '2026-11-26 09:07:00'),
  (8803, 5101, '+23769901074', 0, 0, '2026-11-27 10:14:00'),
  (8804, 5101, '+23769901111', 1, 1, '2026-11-28 11:21:00'),
  (8805, 5101, '+23769901148', 0, 0, '2026-11-29 12:28:00'),
  (8806, 5101, '+23769901185', 1, 0, '2026-11-30 13:35:00'),
  (8807, 5101, '+23769901222', 0, 1, '2026-12-01 14:42:00'),
  (8808, 5101, '+23769901259', 1, 0, '2026-12-02 15:49:00'),
  (8809, 5101, '+23769901296', 0, 0, '2026-12-03 16:56:00'),
  (8810, 5101, '+23769901333', 1, 1, '2026-12-04 17:03:00'),
  (8811, 5101, '+23769901370', 0, 0, '2026-12-05 08:10:00'),
  (8812, 5101, '+23769901407', 7, 0, '2026-12-06 09:17:00');

-- The vote Best product (5301) had the same visitors at the same times.
INSERT INTO access_point_visits (id, access_point, phone, kind, media, visited)
  SELECT id + 100, 5301, phone, kind, media, visited FROM access_point_visits WHERE access_point = 5101;

-- Customer care's charges: some in platform credit, some in GSM credit,
-- the rest free accesses.
INSERT INTO visit_charges (visit, currency, credit, gsm_credit, expires, selection, duration, credit_type) VALUES
  (8801, 'XAF', '0', '0.5', '2026-12-31', 'Green tea', '1 day', 'Postpaid'),
  (8802, 'XAF', '0.5', '0', '2026-12-31', 'Black coffee', '7 days', 'Prepaid'),
  (8803, 'XAF', '25', '0', '2026-12-31', 'Mango juice', '30 days', 'Postpaid'),
  (8804, 'XAF', '0', '25', '2026-12-31', 'Green tea', '1 day', 'Prepaid'),
  (8805, 'XAF', '50', '0', '2026-12-31', 'Black coffee', '7 days', 'Postpaid'),
  (8806, 'XAF', '0', '0', '2026-12-31', 'Mango juice', '30 days', 'Prepaid'),
  (8807, 'XAF', '25', '0', '2026-12-31', 'Green tea', '1 day', 'Postpaid'),
  (8808, 'XAF', '0', '10', '2026-12-31', 'Black coffee', '7 days', 'Prepaid'),
  (8809, 'XAF', '100', '0', '2026-12-31', 'Mango juice', '30 days', 'Postpaid'),
  (8810, 'XAF', '0', '0', '2026-12-31', 'Green tea', '1 day', 'Prepaid'),
  (8811, 'XAF', '50', '0', '2026-12-31', 'Black coffee', '7 days', 'Postpaid'),
  (8812, 'XAF', '0', '5', '2026-12-31', 'Mango juice', '30 days', 'Prepaid');

-- And the vote's the same.
INSERT INTO visit_charges (visit, currency, credit, gsm_credit, expires, selection, duration, credit_type)
  SELECT visit + 100, currency, credit, gsm_credit, expires, selection, duration, credit_type FROM visit_charges WHERE visit BETWEEN 8801 AND 8812;

-- The shop application's files: two pictures and a report (no picture).
INSERT INTO applet_files (id, application, description, file_name, note, extension, size, registered) VALUES
  (7001, 901, 'Shop front', 'photo.JPG', 'Main picture', '.JPG', 2048, '2026-12-01 10:00:00'),
  (7002, 901, 'Our logo', 'logo.png', 'Header logo', '.png', 4096, '2026-12-01 10:05:00'),
  (7003, 901, 'Monthly report', 'report.PDF', 'January', '.PDF', 10240, '2026-12-01 10:10:00');

-- The editor's examples; the loop keeps its line breaks.
INSERT INTO code_snippets (id, name, code) VALUES
  (1, 'Hello world', 'WriteLogs("Hello " + USER_Name);'),
  (2, 'Loop over a list', 'VAR i;' || char(13, 10) || 'FOR i:=0 TO 2 DO' || char(13, 10) || ' (' || char(13, 10) || '  ArrayItemAdd("L", i);' || char(13, 10) || ');'),
  (3, 'Build a JSON object', 'JSONItemBuild("OBJ", "name", USER_Name);');

-- Demo Shop's two published functions.
INSERT INTO published_functions (script, account, name, parameters, returns, description) VALUES
  (228801, 1001, 'GetShopBalance', 'ShopID : String', 'String', 'Balance of the shop''s main account'),
  (228802, 1001, 'SendReceipt', 'Phone : String, Amount : Double', 'String', 'Sends the sale receipt by SMS');

-- An activation is paid in XAF.
INSERT INTO activation_prices (currency, amount) VALUES
  ('XAF', '25000');

-- The shop application's three activations, newest first two to a page:
-- the first two are over and switched off.
INSERT INTO app_activations (id, application, paid, amount, currency, expires, disabled) VALUES
  (80, 901, '2023-02-01', '20000', 'XAF', '2024-02-01', 1),
  (81, 901, '2024-02-01', '25000', 'XAF', '2025-02-01', 1),
  (82, 901, '2025-02-01', '25000', 'XAF', '2026-02-01', 0);

-- A service runs a month or a year, and may add a hundred distinct accesses.
INSERT INTO service_prices (id, name, description, period, amount, days, currency) VALUES
  (1, 'Monthly', 'One month of service.', '1 Month', '500', 30, 'XAF'),
  (2, 'Yearly', 'One year of service, two months free.', '1 Year', '5000', 365, 'XAF');
INSERT INTO service_access_prices (id, accesses, amount, currency) VALUES
  (1, 100, '50', 'XAF');
