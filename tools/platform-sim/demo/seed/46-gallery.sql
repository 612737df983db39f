-- Galleries: a product's pictures are the pictures of kind 3 showing it, an
-- album's those it holds, an application's those marked with it, a user's
-- those of kind 2 showing them.

-- The shop application's gallery: its three pictures, of kind 4 on the
-- account as the application editor shows them (the survey application
-- showed the same three under its own id; they are the shop's only). The
-- gallery's Delete is tried on all three: "Counter at noon" is held after a
-- report, so its removal is refused; "Awaiting review" gives no entry.
UPDATE pictures SET application = 901, type = 4, item = 1001 WHERE id IN (9701, 9702, 9703);
UPDATE pictures SET review = 2 WHERE id = 9702;
UPDATE pictures SET review = 1 WHERE id = 9703;

-- Mama Ngo Foods' palm oil has nine views: the second page of its gallery
-- showed views 8 and 9, whose drawings are in the pictures folder.
INSERT INTO pictures (id, account, album, position, caption, type, item, pub_item, media) VALUES
  (9308, 1042, NULL, 0, 'Palm oil, view 8', 3, 3001, 4001, 'photo'),
  (9309, 1042, NULL, 0, 'Palm oil, view 9', 3, 3001, 4001, 'photo');

-- A user's profile picture is a picture of that user.
INSERT OR IGNORE INTO pictures (id, account, album, position, caption, type, item, media)
  SELECT CAST(u.picture AS INTEGER), u.account, NULL, 0, u.name, 2, u.id, 'photo' FROM users u
  WHERE u.picture NOT IN ('', '0') AND u.account IS NOT NULL
    AND NOT EXISTS (SELECT 1 FROM pictures p WHERE p.id = CAST(u.picture AS INTEGER));

-- The galleries showed every picture as added on the same morning.
UPDATE pictures SET added = '2024-03-05 09:15:00' WHERE added IS NULL;
