-- "Mensah" finds a thing of each kind, all on the first page of the platform
-- search: the people Ama and Efua Mensah, the page Kofi Mensah Trading, and
-- the group, product and publication below. The relations window's search
-- tests read a result of every kind from one page. The group is secret: found
-- by its name, never suggested.
INSERT INTO social_groups (id, name, type, description, owner_user, launched) VALUES
  (121, 'Mensah stall friends', 2, 'Traders who buy from the Mensah stalls.', 2102, '2024-05-06');
INSERT INTO memberships (id, group_id, user, status, title_id, disabled, at) VALUES
  (1401, 121, 2102, 'admin', 1, 0, '2024-05-06 09:00:00'),
  (1402, 121, 2110, 'member', 0, 0, '2024-05-07 10:00:00'),
  (1403, 121, 2111, 'member', 0, 0, '2024-05-08 11:00:00');

-- The product, not published in a market yet, with its one picture.
INSERT INTO products (id, account, name, unit, price, currency, picture, status, created) VALUES
  (3121, 1102, 'Mensah cocoa powder 500 g', 'Bag', 2400, 'XAF', '9621', 1, '2026-11-20 08:00:00');
INSERT INTO pictures (id, account, album, position, caption, type, item, pub_item, media, added) VALUES
  (9621, 1102, NULL, 0, 'Mensah cocoa powder', 3, 3121, 0, 'photo', '2026-11-20 08:00:00');

-- The publication: two photos, published with Efua Mensah.
INSERT INTO pictures (id, account, album, position, caption, type, item, pub_item, media, added) VALUES
  (9622, 1102, NULL, 0, 'Cocoa sacks at stall 12', 1, 1102, 0, 'photo', '2026-12-12 07:30:00'),
  (9623, 1102, NULL, 1, 'Cocoa powder bags', 1, 1102, 0, 'photo', '2026-12-12 07:30:00');
INSERT INTO activities (id, account, user, verb, type, text, pictures, users, at) VALUES
  (8321, 1102, 2102, 'posted', 4, 'Mensah cocoa powder is back at stall 12.', '9622,9623', '2110', '2026-12-12 07:30:00');

-- Mama Ngo Foods' red palm oil, the first product the market finds for "oil",
-- has a thread long enough to push the viewer's column past its card.
INSERT INTO comments (id, target_kind, target, user, account, text, status, at) VALUES
  (7601, 'picture', 99, 2101, 1101, 'Is it from this week''s pressing?', 1, '2026-12-13 08:10:00'),
  (7602, 'picture', 99, 2103, 1103, 'Yes, and the colour shows it.', 1, '2026-12-13 08:25:00'),
  (7603, 'picture', 99, 6006, 5005, 'Do you deliver to Akwa on Saturday?', 1, '2026-12-14 09:40:00'),
  (7604, 'picture', 99, 2105, 1105, 'Bought two cans: very good oil.', 1, '2026-12-14 17:05:00');
