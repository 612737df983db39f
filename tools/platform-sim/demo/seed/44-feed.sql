-- A relation row's item account is the account of the user it names, as a
-- photo or page row's is the page it names: the feed words "you" by it and
-- lists the row on that page too.
UPDATE activities SET target_account = 1001 WHERE id IN (8002, 8004, 8006, 8007) AND item_user = 2001;

-- Activities are numbered in the order they happened: the old feed's times
-- are given back in that order, so the newest row is the latest.
UPDATE activities SET at = '2026-12-15 08:17:00' WHERE id = 7001;
UPDATE activities SET at = '2026-12-15 08:20:00' WHERE id = 8001;
UPDATE activities SET at = '2026-12-15 08:23:00' WHERE id = 8002;
UPDATE activities SET at = '2026-12-15 08:26:00' WHERE id = 8003;
UPDATE activities SET at = '2026-12-15 08:29:00' WHERE id = 8004;
UPDATE activities SET at = '2026-12-15 08:32:00' WHERE id = 8005;
UPDATE activities SET at = '2026-12-15 09:35:00' WHERE id = 8006;
UPDATE activities SET at = '2026-12-15 09:38:00' WHERE id = 8007;
UPDATE activities SET at = '2026-12-15 09:41:00' WHERE id = 8008;
UPDATE activities SET at = '2026-12-15 09:44:00' WHERE id = 8009;
UPDATE activities SET at = '2026-12-15 09:47:00' WHERE id = 8010;
UPDATE activities SET at = '2026-12-15 09:50:00' WHERE id = 8011;
UPDATE activities SET at = '2026-12-15 09:51:00' WHERE id = 8012;

-- Awa's feed says she subscribed to Demo Shop's page: she follows it in
-- place of Savanna Tea, so her page still follows eight.
DELETE FROM subscriptions WHERE user = 6006 AND account = 1208;
INSERT INTO subscriptions (user, account, at) VALUES (6006, 1001, '2026-12-15 08:26:00');
